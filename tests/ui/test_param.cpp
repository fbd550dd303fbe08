// The parameters window and the destination window it opens, on a settings file of the test's own.
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "Essai_Fenetre.h"
#include "Fenetres_Modales.h"
#include "Repondeur.h"
#include "Systeme_Essai.h"
#include "Volumes_Essai.h"
#include "base/Windows1252.h"
#include "platform/qt/Boite_Message_Qt.h"
#include "ui/Listes_Disque.h"
#include "ui/Param.h"
#include "ui/Repdest.h"

using namespace orvalis;

// Drives the parameters window and the destination window with simulated clicks and keys, then
// compares the screen, the settings in memory and the settings file byte for byte. Each test
// builds its own folder, loads an Etat_Programme from the settings text it is given and opens a
// window on it, so tests share no state beyond the constant Defauts. Where windows open one
// another, the steps are queued before exec(), which does not return until the chain has ended.
// Tests that build the destination window directly use show() instead and read back the messages
// it raised.
class Essai_Param : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test pairs a slot with its rows by name: affichage_data() runs first and affichage() then
  // runs once for each row. Both must stay private slots, and renaming one means renaming the
  // other.
  void affichage_data();
  void affichage();
  void dossier_long();
  void options_data();
  void options();
  void changer_dossier_data();
  void changer_dossier();
  void destination_fermee();
  void unite_indisponible();
  void dossier_sans_forme_1252();
  void dossier_trop_long_data();
  void dossier_trop_long();
};

namespace {

// The starting settings and also the expected file wherever nothing may be written. Files are
// compared as bytes, so line order, letter case and line ends all count.
const QByteArray Defauts = test::crlf({"[Orvalis]", "DEST=/q", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=N"});

template <class T>
T* controle(QWidget& fenetre, const char* nom) {
  // The search covers nested children and needs both the type and the object name to match. A miss
  // aborts the whole run through qFatal, so callers use the result without a null check.
  T* c = fenetre.findChild<T*>(nom);
  if (c == nullptr) qFatal("no control %s", nom);
  return c;
}

// The folder as the destination window stores it: in the system's form, and in upper case on
// Windows, where folder names ignore letter case.
QString stocke(const QString& dossier) {
#ifdef _WIN32
  return test::natif(dossier).toUpper();
#else
  return dossier;
#endif
}

// Names come out in the order of the list below whatever was clicked, so results compare directly
// with a literal list. Option1 and Option2 answer for CRCR, Option3 and Option4 for CRHD; two
// names are therefore expected, one from each pair.
QStringList coches(QWidget& fenetre) {
  QStringList r;
  for (const char* nom : {"Option1", "Option2", "Option3", "Option4"})
    if (controle<QRadioButton>(fenetre, nom)->isChecked()) r << nom;
  return r;
}

}  // namespace

void Essai_Param::affichage_data() {
  QTest::addColumn<QByteArray>("ini");
  QTest::addColumn<QStringList>("attendues");
  QTest::addColumn<QString>("label1");
  QTest::addColumn<QString>("label2");
  QTest::newRow("defaults") << Defauts << QStringList{"Option1", "Option3"} << "/q"
                            << "/cr";
  // The bytes are Windows-1252: C9 is É and E9 is é, so the labels must show decoded text. Each
  // hex escape ends at the next letter because t and s are not hex digits; a letter from a to f
  // there would be swallowed into the escape.
  QTest::newRow("N and N, accented folders")
      << test::crlf({"[Orvalis]", "DEST=/\xC9t\xE9", "CRCR=N", "CRHD=N", "DECR=/r\xE9sum\xE9s", "MELU=N"})
      << QStringList{"Option2", "Option4"} << QString::fromUtf8("/Été") << QString::fromUtf8("/résumés");
  // Only a capital N moves a choice to Non in these rows: the empty CRCR leaves Option1 checked
  // and the lower-case o of CRHD leaves Option3 checked.
  QTest::newRow("empty and odd values keep the design's Oui")
      << test::crlf({"[Orvalis]", "DEST=", "CRCR=", "CRHD=o", "DECR=/cr", "MELU=N"})
      << QStringList{"Option1", "Option3"} << ""
      << "/cr";
}

void Essai_Param::affichage() {
  QFETCH(QByteArray, ini);
  QFETCH(QStringList, attendues);
  QFETCH(QString, label1);
  QFETCH(QString, label2);
  test::Dossier_Essai d;
  test::Fichiers_Systeme fichiers;
  Etat_Programme p = test::etat_charge(d, fichiers, ini);
  Boite_Message_Qt boite;
  Param fenetre(p, fichiers, boite);
  fenetre.show();
  QCOMPARE(fenetre.windowTitle(), QString::fromUtf8("Paramètres"));
  QVERIFY(fenetre.isModal());
  QCOMPARE(coches(fenetre), attendues);
  QCOMPARE(controle<QLabel>(fenetre, "Label1")->text(), label1);
  QCOMPARE(controle<QLabel>(fenetre, "Label2")->text(), label2);
  // The layout faults are joined into one string so that a failure prints them instead of only a
  // count.
  QCOMPARE(test::defauts_disposition(fenetre).join("; "), QString());
  // Showing the settings writes nothing.
  QCOMPARE(d.lire(d.ini()), ini);
}

// A folder longer than its frame is shortened in the middle on screen and shown whole in the tooltip.
void Essai_Param::dossier_long() {
  test::Dossier_Essai d;
  test::Fichiers_Systeme fichiers;
  // 18 + 60 + 9 + 40 + 4 makes 131 characters. The runs of x and y sit on either side of the
  // middle, so the checks below can tell which part was cut out.
  const QByteArray long_dossier =
      "/home/utilisateur/" + QByteArray(60, 'x') + "/Comptes/" + QByteArray(40, 'y') + "/fin";
  Etat_Programme p = test::etat_charge(d, fichiers, Defauts);
  // Longer than the settings file keeps: such a value comes only from memory.
  p.DECR = long_dossier.toStdString();
  Boite_Message_Qt boite;
  Param fenetre(p, fichiers, boite);
  fenetre.show();
  const QLabel* Label2 = controle<QLabel>(fenetre, "Label2");
  QCOMPARE(Label2->toolTip(), QString(long_dossier));
  // Both ends must survive, with the ellipsis U+2026 between them: cutting at the right would lose
  // "/fin", cutting at the left would lose "/home".
  QVERIFY(Label2->text().startsWith("/home/utilisateur/x"));
  QVERIFY(Label2->text().endsWith("y/fin"));
  QVERIFY(Label2->text().contains(QChar(0x2026)));
  // The short /q fits its frame, so it gets no tooltip. An empty tooltip thus means the label is
  // whole, which changer_dossier relies on.
  QCOMPARE(controle<QLabel>(fenetre, "Label1")->toolTip(), QString());
  QCOMPARE(test::defauts_disposition(fenetre).join("; "), QString());
}

void Essai_Param::options_data() {
  QTest::addColumn<QByteArray>("avant");
  QTest::addColumn<QString>("option");
  QTest::addColumn<QByteArray>("apres");
  // The Oui rows start from N and N so that the click really changes a choice. The other key keeps
  // its N, which shows that one pair does not disturb the other.
  const QByteArray non_non = test::crlf({"[Orvalis]", "DEST=/q", "CRCR=N", "CRHD=N", "DECR=/cr", "MELU=N"});
  QTest::newRow("Option1 Oui") << non_non << "Option1"
                               << test::crlf({"[Orvalis]", "DEST=/q", "CRCR=O", "CRHD=N", "DECR=/cr", "MELU=N"});
  QTest::newRow("Option2 Non") << Defauts << "Option2"
                               << test::crlf({"[Orvalis]", "DEST=/q", "CRCR=N", "CRHD=O", "DECR=/cr", "MELU=N"});
  QTest::newRow("Option3 Oui") << non_non << "Option3"
                               << test::crlf({"[Orvalis]", "DEST=/q", "CRCR=N", "CRHD=O", "DECR=/cr", "MELU=N"});
  QTest::newRow("Option4 Non") << Defauts << "Option4"
                               << test::crlf({"[Orvalis]", "DEST=/q", "CRCR=O", "CRHD=N", "DECR=/cr", "MELU=N"});
  // Both lines are rewritten from memory: an empty CRHD is written empty, odd lines stay.
  QTest::newRow("Option2 with CRHD empty, a comment kept")
      << test::crlf({"[Orvalis]", "DEST=/q", "CRCR=O", "CRHD=", "; note", "MELU=N"}) << "Option2"
      << test::crlf({"[Orvalis]", "DEST=/q", "CRCR=N", "CRHD=", "; note", "MELU=N"});
}

void Essai_Param::options() {
  QFETCH(QByteArray, avant);
  QFETCH(QString, option);
  QFETCH(QByteArray, apres);
  test::Dossier_Essai d;
  test::Fichiers_Systeme fichiers;
  Etat_Programme p = test::etat_charge(d, fichiers, avant);
  Boite_Message_Qt boite;
  Param fenetre(p, fichiers, boite);
  fenetre.show();
  // The temporary from toLatin1() lives until the end of the whole statement, so the pointer stays
  // valid during the search. Storing constData() in a variable first would leave it dangling.
  QTest::mouseClick(controle<QRadioButton>(fenetre, option.toLatin1().constData()), Qt::LeftButton);
  // Written at the click, the window still open; its close box then keeps it.
  QVERIFY(fenetre.isVisible());
  QCOMPARE(d.lire(d.ini()), apres);
  fenetre.close();
  QCOMPARE(d.lire(d.ini()), apres);
  QVERIFY(!d.existe("config/orvalis/New_Orvalis.INI"));
}

void Essai_Param::changer_dossier_data() {
  QTest::addColumn<QString>("bouton");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("cle");
  QTest::newRow("QIF folder") << "Command1"
                              << "Label1"
                              << "DEST";
  QTest::newRow("report folder") << "Command2"
                                 << "Label2"
                                 << "DECR";
}

// "Changer le dossier" closes the window and opens the destination window; its OK writes the folder
// opened in the list, in its own letter case, and a fresh parameters window shows it.
void Essai_Param::changer_dossier() {
  QFETCH(QString, bouton);
  QFETCH(QString, label);
  QFETCH(QString, cle);
  test::Dossier_Essai d;
  // The subfolder Comptes gives the opened folder an entry below it; the stored value must still
  // be the open folder, Mes Documents.
  QDir().mkpath(d / "Mes Documents/Comptes");
  const QString choisi = QDir::cleanPath(d / "Mes Documents");
  test::Fichiers_Systeme fichiers;
  Etat_Programme p = test::etat_charge(d, fichiers, Defauts);
  Boite_Message_Qt boite;
  const std::unique_ptr<Volumes> volumes = Volumes_de_la_machine();
  // Kept to recognise the first window later. It points at fenetre, which lives until the test
  // ends, so its address cannot be reused by the second Param.
  const Param* premiere = nullptr;
  bool fermee_avant_destination = false;
  QString montre;
  // The steps are consumed in order, each by the window of the class named. The suite must exist
  // before exec(), which blocks. A failed check inside a lambda returns from that lambda only, so
  // findings needed later are kept in the variables above and compared after exec().
  test::Suite_Modale suite({
      {"Param",
       [&](QDialog& f) {
         premiere = qobject_cast<Param*>(&f);
         QTest::mouseClick(controle<QPushButton>(f, bouton.toLatin1()), Qt::LeftButton);
       }},
      {"Repdest",
       [&](QDialog& f) {
         fermee_avant_destination = !premiere->isVisible();
         QCOMPARE(f.windowTitle(), QString("Choix du dossier de destination"));
         QCOMPARE(test::defauts_disposition(f).join("; "), QString());
         auto* Dir2 = controle<Liste_Dossiers>(f, "Dir2");
         // The list starts at the current folder of the process, not at the /q held in DEST.
         QCOMPARE(Dir2->chemin(), QDir::currentPath());
         QVERIFY(Dir2->ouvrir(choisi));
         QTest::mouseClick(controle<QPushButton>(f, "OK_Rep_Dest"), Qt::LeftButton);
       }},
      {"Param",
       [&](QDialog& f) {
         QVERIFY(&f != premiere);
         // Shown whole, or shortened with the whole folder in its tooltip.
         const QLabel* l = controle<QLabel>(f, label.toLatin1());
         montre = l->toolTip().isEmpty() ? l->text() : l->toolTip();
         QTest::mouseClick(controle<QPushButton>(f, "Command3"), Qt::LeftButton);
       }},
  });
  // The window receives a plain pointer; volumes is declared earlier and so is destroyed after it.
  Param fenetre(p, fichiers, boite, nullptr, volumes.get());
  fenetre.exec();
  // An empty remainder proves that all three windows opened; without it, a chain that stopped
  // early would leave the later steps unchecked.
  QCOMPARE(suite.restantes(), QStringList{});
  QVERIFY(fermee_avant_destination);
  QCOMPARE(montre, stocke(choisi));
  QByteArray attendu = Defauts;
  // The key is part of the searched text so that only its own line changes: for DEST, "DEST=/q"
  // becomes "DEST=" and the chosen folder, and "DECR=/cr" stays.
  attendu.replace(cle.toLatin1() + "=" + (cle == "DEST" ? "/q" : "/cr"),
                  cle.toLatin1() + "=" + stocke(choisi).toUtf8());
  QCOMPARE(d.lire(d.ini()), attendu);
  QCOMPARE(QString::fromStdString(cle == "DEST" ? p.DEST : p.DECR), stocke(choisi));
}

// The destination window's close box writes nothing and leads back to the caller.
void Essai_Param::destination_fermee() {
  test::Dossier_Essai d;
  test::Fichiers_Systeme fichiers;
  Etat_Programme p = test::etat_charge(d, fichiers, Defauts);
  Boite_Message_Qt boite;
  const std::unique_ptr<Volumes> volumes = Volumes_de_la_machine();
  test::Suite_Modale suite({
      {"Param", [&](QDialog& f) { QTest::mouseClick(controle<QPushButton>(f, "Command1"), Qt::LeftButton); }},
      {"Repdest",
       [&](QDialog& f) {
         // Another folder is opened first, so closing has a pending choice to discard.
         QVERIFY(controle<Liste_Dossiers>(f, "Dir2")->ouvrir(d / "config"));
         f.close();
       }},
  });
  Param fenetre(p, fichiers, boite, nullptr, volumes.get());
  fenetre.exec();
  QCOMPARE(suite.restantes(), QStringList{});
  // No third step is queued, so a parameters window reopened here would show up as a modal window
  // still active.
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QCOMPARE(d.lire(d.ini()), Defauts);
  QCOMPARE(p.DEST, std::string("/q"));
}

// A volume whose top folder cannot be read: the message, and the folder list stays; a readable
// one then opens at its top folder.
void Essai_Param::unite_indisponible() {
  test::Dossier_Essai d;
  QDir().mkpath(d / "disque");
  const QString absent = d / "cdrom", disque = d / "disque";
  // The order matters to the keys below: from the root entry, one Down reaches cdrom, which is
  // never created, and a second reaches disque.
  test::Volumes_Essai volumes({QDir::rootPath(), absent, disque});
  test::Fichiers_Systeme fichiers;
  Etat_Programme p = test::etat_charge(d, fichiers, Defauts);
  Boite_Message_Qt boite;
  // The responder must be in place before the key press, since the message box would otherwise
  // wait for a user.
  test::Repondeur r;
  Repdest fenetre(p, fichiers, boite, "QIF", nullptr, &volumes);
  fenetre.show();
  auto* Drive2 = controle<Liste_Unites>(fenetre, "Drive2");
  auto* Dir2 = controle<Liste_Dossiers>(fenetre, "Dir2");
  const QString avant = Dir2->chemin();
  Drive2->setFocus();
  QTest::keyClick(Drive2, Qt::Key_Down);
  QCOMPARE(r.resume(), QStringList{"Choix du fichier | Unite " + test::natif(absent) + " non disponible !"});
  QCOMPARE(r.vues[0].icone, QMessageBox::Critical);
  QCOMPARE(r.vues[0].boutons, QStringList{"OK"});
  // After the failure the two lists disagree on purpose: Drive2 stays on the missing volume while
  // Dir2 keeps its folder. The next Down depends on this; had Drive2 gone back to the root, it
  // would land on cdrom again and raise a second message.
  QCOMPARE(Drive2->racine(), test::natif(absent));
  QCOMPARE(Dir2->chemin(), avant);
  QTest::keyClick(Drive2, Qt::Key_Down);
  QCOMPARE(r.vues.size(), size_t(1));
  QCOMPARE(Dir2->chemin(), disque);
  QCOMPARE(d.lire(d.ini()), Defauts);
}

// A folder whose name the settings file cannot hold: said so, nothing written, the window stays.
void Essai_Param::dossier_sans_forme_1252() {
  test::Dossier_Essai d;
  // These two characters have no Windows-1252 code, though the file system accepts them.
  const QString dossier = d / QString::fromUtf8("日本");
  QDir().mkpath(dossier);
  test::Fichiers_Systeme fichiers;
  Etat_Programme p = test::etat_charge(d, fichiers, Defauts);
  Boite_Message_Qt boite;
  const std::unique_ptr<Volumes> volumes = Volumes_de_la_machine();
  test::Repondeur r;
  Repdest fenetre(p, fichiers, boite, "QIF", nullptr, volumes.get());
  fenetre.show();
  QVERIFY(controle<Liste_Dossiers>(fenetre, "Dir2")->ouvrir(dossier));
  QTest::mouseClick(controle<QPushButton>(fenetre, "OK_Rep_Dest"), Qt::LeftButton);
  QCOMPARE(r.vues.size(), size_t(1));
  QCOMPARE(r.vues[0].titre, QString("Choix du dossier de destination"));
  QVERIFY(fenetre.isVisible());
  QCOMPARE(d.lire(d.ini()), Defauts);
  QCOMPARE(p.DEST, std::string("/q"));
}

void Essai_Param::dossier_trop_long_data() {
  QTest::addColumn<int>("longueur");
  QTest::newRow("80 characters: kept") << 80;
  QTest::newRow("81 characters: refused") << 81;
}

// The settings file keeps 80 characters of a folder: a longer one is refused with its length, the
// setting keeps its value and the window stays open.
void Essai_Param::dossier_trop_long() {
  QFETCH(int, longueur);
  test::Dossier_Essai d;
  const QString debut = d.chemin() + "/";
  // The temporary path must leave room for at least one x, or the exact length cannot be built.
  QVERIFY(debut.size() < longueur);
  // The name is padded to reach the total: with a 31-character start, slash included, it takes 49
  // x for 80 and 50 for 81.
  const QString dossier = debut + QString(longueur - debut.size(), 'x');
  QCOMPARE(dossier.size(), longueur);
  QVERIFY(QDir().mkpath(dossier));
  test::Fichiers_Systeme fichiers;
  Etat_Programme p = test::etat_charge(d, fichiers, Defauts);
  Boite_Message_Qt boite;
  const std::unique_ptr<Volumes> volumes = Volumes_de_la_machine();
  test::Repondeur r;
  Repdest fenetre(p, fichiers, boite, "QIF", nullptr, volumes.get());
  fenetre.show();
  QVERIFY(controle<Liste_Dossiers>(fenetre, "Dir2")->ouvrir(dossier));
  QTest::mouseClick(controle<QPushButton>(fenetre, "OK_Rep_Dest"), Qt::LeftButton);
  // The limit itself is accepted: at 80 there is no message, the setting changes and the window
  // closes. Everything after this block applies to the refused row.
  if (longueur <= 80) {
    QCOMPARE(r.vues.size(), size_t(0));
    QCOMPARE(QString::fromStdString(p.DEST), stocke(dossier));
    QVERIFY(!fenetre.isVisible());
    return;
  }
  // The 81 is written out in the expected text, so another refused length in the data would need
  // its own message.
  QCOMPARE(r.resume(), QStringList{QString::fromUtf8("Choix du dossier de destination | Le nom de ce dossier compte 81 "
                                                     "caractères : le fichier des paramètres n'en garde que 80.\n"
                                                     "Choisissez un dossier dont le nom est plus court.")});
  QCOMPARE(r.vues[0].icone, QMessageBox::Warning);
  QCOMPARE(r.vues[0].boutons, QStringList{"OK"});
  QVERIFY(fenetre.isVisible());
  QCOMPARE(d.lire(d.ini()), Defauts);
  QCOMPARE(p.DEST, std::string("/q"));
}

QTEST_MAIN(Essai_Param)
#include "test_param.moc"
