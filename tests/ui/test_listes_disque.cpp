// The drive, folder and file lists on a real folder tree.
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "Essai_Fenetre.h"
#include "Volumes_Essai.h"
#include "ui/Listes_Disque.h"

using namespace orvalis;

class Essai_Listes_Disque : public QObject {
  Q_OBJECT
 private slots:
  void motifs_data();
  void motifs();
  void fichier_choisi_et_relecture();
  void dossiers();
  void unites();
};

namespace {

QStringList noms(const QListWidget& liste) {
  QStringList r;
  for (int k = 0; k < liste.count(); ++k) r << liste.item(k)->text();
  return r;
}

void double_clic(QListWidget& liste, int ligne) {
  const QRect zone = liste.visualItemRect(liste.item(ligne));
  QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, zone.center());
  QTest::mouseDClick(liste.viewport(), Qt::LeftButton, {}, zone.center());
}

}  // namespace

void Essai_Listes_Disque::motifs_data() {
  QTest::addColumn<QString>("motif");
  QTest::addColumn<QStringList>("attendus");
  QTest::newRow("*.QIF, any case") << "*.QIF" << QStringList{"a.Qif", "Cpte01.QIF", "cpte02.qif"};
  QTest::newRow("*.qif") << "*.qif" << QStringList{"a.Qif", "Cpte01.QIF", "cpte02.qif"};
  QTest::newRow("*.TXT") << "*.TXT" << QStringList{"notes.txt"};
  QTest::newRow("*.*, files only") << "*.*" << QStringList{"a.Qif", "Cpte01.QIF", "cpte02.qif", "notes.txt"};
  QTest::newRow("C* typed") << "C*" << QStringList{"Cpte01.QIF", "cpte02.qif"};
  QTest::newRow("two patterns") << "*.txt;a*" << QStringList{"a.Qif", "notes.txt"};
  QTest::newRow("none matches") << "*.WRI" << QStringList{};
}

void Essai_Listes_Disque::motifs() {
  QFETCH(QString, motif);
  QFETCH(QStringList, attendus);
  test::Dossier_Essai d;
  for (const char* nom : {"in/Cpte01.QIF", "in/cpte02.qif", "in/a.Qif", "in/notes.txt", "in/.cache.qif"})
    d.ecrire(nom, "x");
  QDir().mkpath(d / "in/Comptes.qif");  // a folder is never listed
  Liste_Fichiers liste;
  liste.changer_chemin(d / "in");
  liste.changer_motif(motif);
  QCOMPARE(noms(liste), attendus);
}

void Essai_Listes_Disque::fichier_choisi_et_relecture() {
  test::Dossier_Essai d;
  d.ecrire("in/B.QIF", "x");
  Liste_Fichiers liste;
  liste.changer_motif("*.QIF");
  liste.changer_chemin(d / "in");
  QCOMPARE(liste.fichier(), QString());
  liste.show();
  QSignalSpy doubles(&liste, &Liste_Fichiers::fichierDoubleClique);
  double_clic(liste, 0);
  QCOMPARE(doubles.count(), 1);
  QCOMPARE(liste.fichier(), QString("B.QIF"));
  // A new file is listed once the folder is read again; the choice stays on its name.
  d.ecrire("in/A.QIF", "x");
  QCOMPARE(noms(liste), QStringList{"B.QIF"});
  liste.relire();
  QCOMPARE(noms(liste), (QStringList{"A.QIF", "B.QIF"}));
  QCOMPARE(liste.fichier(), QString("B.QIF"));
}

void Essai_Listes_Disque::dossiers() {
  test::Dossier_Essai d;
  QDir().mkpath(d / "racine/Beta");
  QDir().mkpath(d / "racine/alpha/sous");
  d.ecrire("racine/fichier.qif", "x");
  Liste_Dossiers liste;
  QSignalSpy changements(&liste, &Liste_Dossiers::cheminChange);
  QVERIFY(liste.ouvrir(d / "racine"));
  QCOMPARE(liste.chemin(), QDir::cleanPath(d / "racine"));
  QCOMPARE(changements.count(), 1);
  // The parents down to the open folder, then its subfolders in alphabetical order, no file.
  const QStringList vus = noms(liste);
  QCOMPARE(vus.first(), test::natif(QDir::rootPath()));
  QCOMPARE(vus.mid(vus.size() - 3).replaceInStrings(QRegularExpression("^ +"), ""),
           (QStringList{"racine", "alpha", "Beta"}));
  // A single click highlights a folder; a double-click opens it.
  liste.show();
  const int alpha = int(vus.size()) - 2;
  QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualItemRect(liste.item(alpha)).center());
  QCOMPARE(liste.chemin(), QDir::cleanPath(d / "racine"));
  QTest::mouseDClick(liste.viewport(), Qt::LeftButton, {}, liste.visualItemRect(liste.item(alpha)).center());
  QCOMPARE(liste.chemin(), QDir::cleanPath(d / "racine/alpha"));
  QCOMPARE(changements.count(), 2);
  QCOMPARE(changements.last().first().toString(), QDir::cleanPath(d / "racine/alpha"));
  // A parent opens with Enter too.
  const QStringList dans_alpha = noms(liste);
  liste.setCurrentRow(int(dans_alpha.indexOf(QRegularExpression(" *racine"))));
  QTest::keyClick(&liste, Qt::Key_Return);
  QCOMPARE(liste.chemin(), QDir::cleanPath(d / "racine"));
  // What is not a folder does not open.
  QVERIFY(!liste.ouvrir(d / "racine/fichier.qif"));
  QVERIFY(!liste.ouvrir(d / "absent"));
  QCOMPARE(liste.chemin(), QDir::cleanPath(d / "racine"));
  QCOMPARE(changements.count(), 3);
}

void Essai_Listes_Disque::unites() {
  test::Dossier_Essai d;
  QDir().mkpath(d / "disque");
  QDir().mkpath(d / "disque/sous");
  const QString disque = d / "disque", absent = d / "cdrom";
  test::Volumes_Essai volumes({QDir::rootPath(), absent, disque});
  Liste_Unites liste(volumes);
  QCOMPARE(liste.count(), 3);
  QCOMPARE(liste.itemText(0), test::natif(QDir::rootPath()));
  QCOMPARE(liste.itemText(1), test::natif(absent));
  QCOMPARE(liste.itemText(2), test::natif(disque));
  // The volume of a folder is the one whose top folder is the longest that holds it.
  liste.montrer_unite_de(disque + "/sous");
  QCOMPARE(liste.racine(), test::natif(disque));
  QCOMPARE(liste.ouvrir(), 0);
  liste.montrer_unite_de(d / "ailleurs");
  QCOMPARE(liste.racine(), test::natif(QDir::rootPath()));
  // A volume whose top folder cannot be read: fault 68, named for the message.
  QSignalSpy choix(&liste, &Liste_Unites::uniteChoisie);
  liste.show();
  liste.setFocus();
  QTest::keyClick(&liste, Qt::Key_Down);
  QCOMPARE(choix.count(), 1);
  QCOMPARE(liste.racine(), test::natif(absent));
  QCOMPARE(liste.ouvrir(), 68);
  QCOMPARE(QString::fromStdString(liste.nom()), test::natif(absent));
}

QTEST_MAIN(Essai_Listes_Disque)
#include "test_listes_disque.moc"
