// The user guide and the contact window.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "Essai_Fenetre.h"
#include "Fenetres_Modales.h"
#include "Systeme_Essai.h"
#include "base/Windows1252.h"
#include "ui/Contact_VEXA.h"
#include "ui/Guide.h"

using namespace orvalis;

// Runs the Guide and Contact_VEXA windows for real and checks their effects through widget texts,
// dialog results and the bytes of the ini file. The Guide tests build a fresh directory, file
// layer and loaded Etat_Programme each time, so no state passes from one test to the next. Modal
// runs queue a lambda in Suite_Modale before exec(), because exec() blocks and the lambda has to
// drive the dialog from inside it.
class Essai_Guide : public QObject {
  Q_OBJECT
 private slots:
  void case_a_cocher();
  void case_deja_cochee();
  void touches_data();
  void touches();
  void textes();
  void contact();
};

namespace {

// Takes the whole last line, key included, as in "MELU=N". The tests compare the full file with
// this result, so a save that disturbs another line or their order fails too.
QByteArray ini_melu(const char* melu) {
  return test::crlf({"[Orvalis]", "DEST=/q", "CRCR=O", "CRHD=O", "DECR=/cr", melu});
}

template <class T>
T* controle(QWidget& fenetre, const char* nom) {
  T* c = fenetre.findChild<T*>(nom);
  // qFatal ends the whole run, so the returned pointer is never null and callers use it unchecked.
  // A control of the right name but another type also ends here.
  if (c == nullptr) qFatal("no control %s", nom);
  return c;
}

}  // namespace

// Each click writes MELU at once, O when ticked and N when cleared.
void Essai_Guide::case_a_cocher() {
  test::Dossier_Essai d;
  test::Fichiers_Systeme fichiers;
  Etat_Programme p = test::etat_charge(d, fichiers, ini_melu("MELU=N"));
  Guide fenetre(p, fichiers);
  fenetre.show();
  auto* Check1 = controle<QCheckBox>(fenetre, "Check1");
  QVERIFY(!Check1->isChecked());
  QTest::mouseClick(Check1, Qt::LeftButton);
  // Read while the window is still open, so a save put off until closing would fail.
  QCOMPARE(d.lire(d.ini()), ini_melu("MELU=O"));
  QCOMPARE(p.MELU, std::string("O"));
  QTest::mouseClick(Check1, Qt::LeftButton);
  QCOMPARE(d.lire(d.ini()), ini_melu("MELU=N"));
  QCOMPARE(p.MELU, std::string("N"));
}

// A guide opened with MELU "O" shows the box ticked and writes nothing.
void Essai_Guide::case_deja_cochee() {
  test::Dossier_Essai d;
  test::Fichiers_Systeme fichiers;
  // MELU appears twice, so a save that rewrote or merged these lines would change the bytes
  // compared at the end.
  const QByteArray ini = test::crlf({"[Orvalis]", "DEST=/q", "CRCR=O", "CRHD=O", "MELU=O", "MELU=N"});
  Etat_Programme p = test::etat_charge(d, fichiers, ini);
  // Set by hand, so the expected tick does not depend on which of the two MELU lines the loading
  // keeps.
  p.MELU = "O";
  Guide fenetre(p, fichiers);
  fenetre.show();
  QVERIFY(controle<QCheckBox>(fenetre, "Check1")->isChecked());
  // Closing comes before the read, so that a write made on close is caught as well.
  fenetre.close();
  QCOMPARE(d.lire(d.ini()), ini);
}

void Essai_Guide::touches_data() {
  QTest::addColumn<int>("touche");
  QTest::newRow("Enter") << int(Qt::Key_Return);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
  QTest::newRow("Esc") << int(Qt::Key_Escape);
}

// Enter and Esc both press Guide_lu, wherever the focus is.
void Essai_Guide::touches() {
  QFETCH(int, touche);
  test::Dossier_Essai d;
  test::Fichiers_Systeme fichiers;
  Etat_Programme p = test::etat_charge(d, fichiers, ini_melu("MELU=N"));
  Guide fenetre(p, fichiers);
  auto* Guide_lu = controle<QPushButton>(fenetre, "Guide_lu");
  QVERIFY(Guide_lu->isDefault());
  QSignalSpy pressions(Guide_lu, &QPushButton::clicked);
  // Neither Accepted (1) nor Rejected (0), so a leftover -1 cannot pass for a dialog result.
  int resultat = -1;
  test::Suite_Modale suite({{"Guide", [&](QDialog& f) {
                               // Moves the focus off Guide_lu, so the key cannot work merely
                               // because the button has it.
                               controle<QCheckBox>(f, "Check1")->setFocus();
                               QTest::keyClick(&f, Qt::Key(touche));
                             }}});
  resultat = fenetre.exec();
  QCOMPARE(suite.restantes(), QStringList{});
  QCOMPARE(pressions.count(), 1);
  // QDialog by itself answers Esc with Rejected, so the Esc row passes only if the key is routed
  // to the button.
  QCOMPARE(resultat, int(QDialog::Accepted));
  QCOMPARE(d.lire(d.ini()), ini_melu("MELU=N"));
}

void Essai_Guide::textes() {
  test::Dossier_Essai d;
  test::Fichiers_Systeme fichiers;
  Etat_Programme p = test::etat_charge(d, fichiers, ini_melu("MELU=N"));
  Guide fenetre(p, fichiers);
  fenetre.show();
  QCOMPARE(fenetre.windowTitle(), QString("Mode d'emploi"));
  QVERIFY(fenetre.isModal());
  QCOMPARE(controle<QCheckBox>(fenetre, "Check1")->text(), QString("Ne plus me demander de lire le mode d'emploi"));
  QCOMPARE(controle<QPushButton>(fenetre, "Guide_lu")->text(), QString("OK"));
  // The match is exact: the spaces before some line breaks count, and the last two literals form
  // one line.
  QCOMPARE(controle<QLabel>(fenetre, "Contenu_Guide")->text(),
           QString::fromUtf8("\nRecherchez, puis sélectionnez par un double-clic le  \n"
                             "fichier à convertir. Le nom du fichier créé commencera\n"
                             "par 'New_'.\n"
                             "Exemple: 'Cpte01.QIF' deviendra 'New_Cpte01.QIF'.\n"
                             "\n"
                             "Ne pas oublier de bien préciser la version Quicken qui\n"
                             "a créé le fichier. \n"
                             "Dans la barre de Menus, le Choix Fichier/Paramètres vous permet de choisir le dossier "
                             "de destination du nouveau fichier, ainsi que de créer ou non un compte-rendu."));
  // The notice: seven pieces, the fourth and the sixth a single space.
  const QStringList avis = controle<QLabel>(fenetre, "Avertissement")->text().split('\n');
  // Checked first because a failed QCOMPARE leaves the function, which keeps the indexes 0 to 6
  // below in range.
  QCOMPARE(avis.size(), 7);
  QCOMPARE(avis[3], QString(" "));
  QCOMPARE(avis[5], QString(" "));
  QVERIFY(avis[2].contains(QString::fromUtf8("l'état")));
  // This piece has a typographic apostrophe, while avis[2] has a straight one; swapping them
  // breaks the match.
  QVERIFY(avis[4].contains(QString::fromUtf8("l’adéquation")));
  for (int k : {0, 1, 2, 4, 6}) QVERIFY(avis[k].trimmed().size() > 10);
  QVERIFY(!controle<QLabel>(fenetre, "EuroIcone")->pixmap().isNull());
  // Joining the list makes a failure print the defects themselves.
  QCOMPARE(test::defauts_disposition(fenetre).join("; "), QString());
}

void Essai_Guide::contact() {
  Etat_Programme p;
  // The state holds the address as Windows-1252 bytes, where "é" is one byte, not two as in UTF-8.
  // The label check below therefore also covers the decoding.
  p.Adresse_Contact = en_1252("écrire.à.nous@orvalis.example");
  Contact_VEXA fenetre(p);
  int resultat = -1;
  test::Suite_Modale suite({{"Contact_VEXA", [&](QDialog& f) {
                               QCOMPARE(f.windowTitle(), QString("Contactez nous !"));
                               auto* Label1 = controle<QLabel>(f, "Label1");
                               QCOMPARE(Label1->text(), QString::fromUtf8("écrire.à.nous@orvalis.example"));
                               QVERIFY(Label1->font().bold());
                               QCOMPARE(Label1->font().pointSizeF(), 13.5);
                               QCOMPARE(Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
                               QCOMPARE(test::defauts_disposition(f).join("; "), QString());
                               // Comes last because it ends exec(). A failed QCOMPARE above leaves
                               // only this lambda, and skips the click.
                               QTest::mouseClick(controle<QPushButton>(f, "Command1"), Qt::LeftButton);
                             }}});
  resultat = fenetre.exec();
  QCOMPARE(suite.restantes(), QStringList{});
  QCOMPARE(resultat, int(QDialog::Accepted));
}

QTEST_MAIN(Essai_Guide)
#include "test_guide.moc"
