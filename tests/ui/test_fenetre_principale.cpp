// The main window through its real widgets: the start-up, the versions, the file and the question,
// cancel, whole runs and their questions, the window as every run leaves it, the refused pairs, the
// drives, the file list read again.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "Essai_Principale.h"
#include "Fenetres_Modales.h"
#include "platform/Systeme.h"
#include "support/Fichiers_Relais.h"
#include "ui/Barre_Progression.h"
#include "ui/Listes_Disque.h"

using namespace orvalis;
using test::Essai_Principale;

namespace {

// Written in the "title | text" form that `Repondeur::resume` returns, so that it compares
// directly with what the start-up showed.
const QString Rappel = QString::fromUtf8("Rappel | Pensez à consulter le mode d'emploi !");
// Matches the options checked at the start, securities in euros to Quicken 2000. The two spaces
// after "version" belong to the caption and are compared as they stand.
const QString Phrase_Depart = QString::fromUtf8("créé en version  Q2000 avec Titres en Euros vers la version  Q2000 ?");
const QString Question = QString::fromUtf8("Souhaitez-vous convertir le fichier :");

// Reads without text mode, so CR LF line ends stay as they are. A file that cannot be opened
// throws with its path, rather than giving empty bytes that a comparison would report as a
// misleading difference.
QByteArray golden(const char* chemin) {
  QFile f(QStringLiteral(ORVALIS_SOURCE_DIR "/tests/golden/") + chemin);
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(chemin);
  return f.readAll();
}

// The system's files, whose new QIF file of the next run fails at its first write to the disk (its
// first 64 KiB), with the fault given: a fault in the middle of a run.
class Ecriture_En_Panne final : public test::Fichiers_Relais {
 public:
  int32_t faute = 0;  // 0 once it has failed
  std::unique_ptr<Fichier_Ecriture> ouvrir_ecriture(const std::string& c) override {
    // The real file is opened even when a fault is due, so a failing run leaves something on the
    // disk to deal with, as a real fault would.
    auto f = systeme.ouvrir_ecriture(c);
    // Only a path containing `~New_` receives the fault; other files written during the run, such
    // as the report, go straight to the system.
    if (faute == 0 || c.find("~New_") == std::string::npos) return f;
    // `exchange` resets `faute` at the opening, before the write that throws. The next file opened
    // is therefore a working one, which lets `fin_de_traitement` run a second conversion with the
    // same object.
    return std::make_unique<En_Panne>(std::move(f), std::exchange(faute, 0));
  }

 private:
  class En_Panne final : public Fichier_Ecriture {
   public:
    En_Panne(std::unique_ptr<Fichier_Ecriture> f, int32_t faute) : f_(std::move(f)), faute_(faute) {}
    void fermer() override { f_->fermer(); }
    void synchroniser() override { f_->synchroniser(); }

   protected:
    // Nothing reaches the real file: the first block the base class hands over raises the fault.
    // An input must be long enough to fill that block if the fault is to fall in the middle of the
    // run.
    void deverser(const char*, size_t) override { throw Faute(faute_, true); }

   private:
    std::unique_ptr<Fichier_Ecriture> f_;
    int32_t faute_;
  };
};

// PATH for the life of the object.
class Chemin_Pose {
 public:
  // The old value is saved in the initialiser, before the body changes it. The new folder goes in
  // front, so its programs are found first while the rest of the path stays usable: `/t/bin`
  // before `/usr/bin` gives `/t/bin:/usr/bin` on POSIX.
  explicit Chemin_Pose(const QString& devant) : ancien_(qgetenv("PATH")) {
    qputenv("PATH", (devant + QDir::listSeparator()).toLocal8Bit() + ancien_);
  }
  ~Chemin_Pose() { qputenv("PATH", ancien_); }
  // A copy would put the old path back when it is destroyed, while the first object still needs
  // its own.
  Chemin_Pose(const Chemin_Pose&) = delete;
  Chemin_Pose& operator=(const Chemin_Pose&) = delete;

 private:
  QByteArray ancien_;
};

// The report with its date and its folder as the golden cases write them.
QByteArray masquer(QByteArray compte_rendu, const QString& dossier) {
  // The input folder is replaced in the system's own form, so that a path written with backslashes
  // also becomes `WORK/in/`. The next line deals with the places where the folder is written with
  // forward slashes.
  compte_rendu.replace(test::natif(dossier + "/in/").toUtf8(), "WORK/in/");
  compte_rendu.replace(dossier.toUtf8(), "WORK");
  // Only this exact date is masked: a report dated otherwise keeps its date and differs from the
  // golden one.
  compte_rendu.replace("05/03/2001 - ", "DATE - ");
  return compte_rendu;
}

}  // namespace

// Each slot builds its own `Essai_Principale`, with its own folder, settings and message answers,
// so no slot depends on what an earlier one left. The order inside a slot matters: settings, input
// files and the script of answers come before `demarrer`, because the start-up reads the first two
// and may already show boxes.
class Essai_Fenetre_Principale : public QObject {
  Q_OBJECT
 private slots:
  void noms_et_legendes();
  void demarrage_data();
  void demarrage();
  void versions_data();
  void versions();
  void filtre_data();
  void filtre();
  void question_puis_annuler();
  void execution_data();
  void execution();
  void forme_des_montants();
  void fichier_de_la_question_data();
  void fichier_de_la_question();
  void fin_de_traitement_data();
  void fin_de_traitement();
  void relecture();
  void barre_de_progression();
  void liste_relue();
  void paire_refusee_data();
  void paire_refusee();
  void unite_non_disponible();
  void menus();
};

// Every control under its own name, with its caption as the window shows it.
void Essai_Fenetre_Principale::noms_et_legendes() {
  Essai_Principale e;
  // The third value is MELU: at O the start-up shows no reminder, so there is no box to answer.
  e.parametres("O", "O", "O");
  e.demarrer();
  const std::vector<std::pair<const char*, QString>> controles = {
      {"Infos_Créateurs", ""},
      {"Choix_version_source", "Version Quicken du fichier Source"},
      {"OptionSource_Q4_ou_6", "Quicken 4 ou 6"},
      {"OptionSource_Q98_ou_Q2000_Titres_Francs", "Quicken 98 ou 2000 - Titres en Francs"},
      {"OptionSource_Q2000_Titres_Euros", "Quicken 2000 - Titres en Euros"},
      {"Choix_version_cible", "Version Quicken du fichier Cible"},
      {"OptionCible_Q4_ou_6", "Quicken 4 ou 6"},
      {"OptionCible_Q2000", "Quicken 2000"},
      {"Drive1", ""},
      {"Dir1", ""},
      {"File1", ""},
      {"Type_Fichier", "Type de fichier:"},
      {"Extension_fichier", ""},
      {"Sélection", ""},
      {"Source_Cible", Phrase_Depart},
      {"Image1", ""},
      {"OK1", "OK"},
      {"Annuler1", "Annuler"},
      {"Commentaire", ""},
      {"ProgressBar1", ""},
      {"Menu_Fichier", "&Fichier"},
      {"Paramètres", "&Paramètres"},
      {"Quitter", "&Quitter"},
      {"Contenu_Guide", "&Mode d'emploi"},
      {"Contact", "&Contact"},
  };
  for (const auto& [nom, legende] : controles) {
    // Searched as a `QObject` because the menu entries are actions, which are not widgets. The
    // names hold accented letters in UTF-8, hence the explicit conversion.
    QObject* o = e.fenetre->findChild<QObject*>(QString::fromUtf8(nom));
    QVERIFY2(o != nullptr, nom);
    QString texte;
    // An object of none of these kinds leaves `texte` empty, which is what the table expects of
    // the lists, the drives and the progress bar. The captions of hidden controls are checked too.
    if (auto* l = qobject_cast<QLabel*>(o)) texte = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) texte = b->text();
    if (auto* c = qobject_cast<QGroupBox*>(o)) texte = c->title();
    if (auto* m = qobject_cast<QMenu*>(o)) texte = m->title();
    if (auto* a = qobject_cast<QAction*>(o)) texte = a->text();
    QCOMPARE(texte, legende);
  }
  // No caption cut off: a one-line label and every button as wide as their text needs.
  for (auto* l : e.fenetre->findChildren<QLabel*>())
    if (!l->wordWrap() && !l->text().isEmpty())
      QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(l->objectName()));
  for (auto* b : e.fenetre->findChildren<QAbstractButton*>())
    QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->objectName()));
  QImage bandeau = e.controle<QLabel>("Image1")->pixmap().toImage();
  // The picture must fill its label exactly, neither cut by it nor leaving a border.
  QCOMPARE(bandeau.size(), e.controle<QLabel>("Image1")->size());
}

void Essai_Fenetre_Principale::demarrage_data() {
  QTest::addColumn<QByteArray>("ini");  // empty: no settings file
  QTest::addColumn<char>("decimal");
  QTest::addColumn<QStringList>("messages");
  QTest::newRow("first start: reminder") << QByteArray() << ',' << QStringList{Rappel};
  QTest::newRow("MELU O: none") << QByteArray("O") << ',' << QStringList{};
  QTest::newRow("MELU N") << QByteArray("N") << ',' << QStringList{Rappel};
  QTest::newRow("six lines, no MELU: none") << QByteArray("-") << ',' << QStringList{};
  QTest::newRow("regional warning first")
      << QByteArray() << ';'
      << QStringList{QString::fromUtf8("Problème de configuration | Le symbole décimal utilisé dans votre "
                                       "configuration\nn'est pas supportée par cette version d'Orvalis.\nLa "
                                       "conversion risque donc d'être erronée !\n\nContacter VEXA Ruvezuda: "
                                       "contact@orvalis.example."),
                     Rappel};
}

void Essai_Fenetre_Principale::demarrage() {
  QFETCH(QByteArray, ini);
  QFETCH(char, decimal);
  QFETCH(QStringList, messages);
  Essai_Principale e;
  // The column `ini` has three forms: empty for no file at all, "-" for this file of six lines
  // with XXXX where MELU would be, and otherwise the value of MELU for a complete file.
  if (ini == "-")
    e.d.ecrire(e.d.ini(), "[Orvalis]\r\nDEST=/tmp\r\nCRCR=O\r\nCRHD=O\r\nDECR=/tmp\r\nXXXX=O\r\n");
  else if (!ini.isEmpty())
    e.parametres("O", "O", ini);
  // Set before `demarrer`, as the warning about the decimal symbol belongs to the start-up.
  e.regional.reglages.decimal = decimal;
  for (const char* nom : {"in/Cpte01.QIF", "in/b.qif", "in/notes.txt"}) e.d.ecrire(nom, "x");
  bool fenetre_visible = false;
  int decentrees = 0;
  // The boxes are answered and gone by the time `demarrer` returns, so the hook gathers what it
  // sees of each one: whether the main window was already visible, and how many boxes lay more
  // than 4 pixels off the centre.
  e.repondeur.regard = [&](QMessageBox& b) {
    fenetre_visible = fenetre_visible || e.fenetre->isVisible();
    if ((b.frameGeometry().center() - b.screen()->availableGeometry().center()).manhattanLength() > 4) ++decentrees;
  };
  e.demarrer();
  QCOMPARE(e.repondeur.resume(), messages);
  QVERIFY(!fenetre_visible);  // every message of the start-up comes before the window
  QCOMPARE(decentrees, 0);    // in the middle of the screen, as every other box
  if (!messages.isEmpty()) QCOMPARE(e.repondeur.vues.back().icone, QMessageBox::Information);
    // The first start's folders: the system's temporary folder ($TMPDIR, pinned by the test, on POSIX).
#ifdef _WIN32
  const QByteArray temporaire = "C:\\WINDOWS\\TEMP";
#else
  const QByteArray temporaire = (e.d / "tmp").toUtf8();
#endif
  // Without a settings file the start-up writes one with its defaults. MELU=N in it means that the
  // reminder will come back at the next start.
  if (ini.isEmpty())
    QCOMPARE(e.d.lire(e.d.ini()), QByteArray("[Orvalis]\r\nDEST=" + temporaire +
                                             "\r\nCRCR=O\r\nCRHD=O\r\nDECR=" + temporaire + "\r\nMELU=N\r\n"));
  // The window as its start-up leaves it.
  auto* filtre = e.controle<QComboBox>("Extension_fichier");
  QCOMPARE(filtre->currentText(), QString("*.QIF"));
  QCOMPARE(filtre->count(), 3);
  QCOMPARE((QStringList{filtre->itemText(0), filtre->itemText(1), filtre->itemText(2)}),
           (QStringList{"*.QIF", "*.TXT", "*.*"}));
  // The order ignores case: by character codes `Cpte01.QIF` would come first, as C is 67 and b is
  // 98. The filter ignores case too, since `*.QIF` lets `b.qif` through.
  QCOMPARE(e.fichiers_listes(), (QStringList{"b.qif", "Cpte01.QIF"}));
  QCOMPARE(e.legende("Source_Cible"), Phrase_Depart);
  // The question's controls exist from the start and already hold their captions; they are only
  // hidden until a file is chosen.
  for (const char* cache : {"Source_Cible", "OK1", "Annuler1", "ProgressBar1"})
    QVERIFY2(!e.controle<QWidget>(cache)->isVisible(), cache);
  QVERIFY(e.controle<QRadioButton>("OptionSource_Q2000_Titres_Euros")->isChecked());
  QVERIFY(e.controle<QRadioButton>("OptionCible_Q2000")->isChecked());
  QCOMPARE(
      e.fenetre->windowTitle(),
      QString("Orvalis - Conversion des montants en Francs vers Euros pour fichier QIF de QUICKEN 4, 6, 98 ou 2000"));
}

void Essai_Fenetre_Principale::versions_data() {
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<QString>("phrase");
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("cible");
  QTest::newRow("Q4/6 both") << QStringList{"OptionSource_Q4_ou_6", "OptionCible_Q4_ou_6"}
                             << "créé en version  Q4 ou Q6 vers la version  Q4 ou Q6 ?"
                             << "Q4_ou_6"
                             << "Q4_ou_6";
  // Only the source is clicked, so the target must keep its starting value, Q2000.
  QTest::newRow("Q98 securities in francs")
      << QStringList{"OptionSource_Q98_ou_Q2000_Titres_Francs"}
      << "créé en version  Q98 ou Q2000 avec Titres en Francs vers la version  Q2000 ?"
      << "Q98_ou_2000_Titres_Francs"
      << "Q2000";
  // Goes to the other pair and comes back, to show that the sentence follows the options now
  // checked and keeps nothing of those clicked before.
  QTest::newRow("back to the start") << QStringList{"OptionSource_Q4_ou_6", "OptionCible_Q4_ou_6",
                                                    "OptionSource_Q2000_Titres_Euros", "OptionCible_Q2000"}
                                     << Phrase_Depart << "Q2000_Titres_Euros"
                                     << "Q2000";
}

void Essai_Fenetre_Principale::versions() {
  QFETCH(QStringList, options);
  QFETCH(QString, phrase);
  QFETCH(QString, source);
  QFETCH(QString, cible);
  Essai_Principale e;
  e.parametres("O", "O", "O");
  e.demarrer();
  for (const QString& o : options) e.cliquer(o.toUtf8().constData());
  QCOMPARE(e.legende("Source_Cible"), phrase);
  QVERIFY(!e.controle<QWidget>("Source_Cible")->isVisible());  // the caption changes, hidden
  QCOMPARE(QString::fromStdString(e.fenetre->programme().Version_Source), source);
  QCOMPARE(QString::fromStdString(e.fenetre->programme().Version_Cible), cible);
  // One option per frame.
  for (const char* cadre : {"Choix_version_source", "Choix_version_cible"}) {
    int coches = 0;
    // The count must be exactly 1 in each frame: choosing a source must neither uncheck the target
    // nor leave two sources checked.
    for (auto* b : e.controle<QWidget>(cadre)->findChildren<QRadioButton*>()) coches += b->isChecked() ? 1 : 0;
    QCOMPARE(coches, 1);
  }
}

void Essai_Fenetre_Principale::filtre_data() {
  QTest::addColumn<int>("entree");  // picked in the list; -1 when typed
  QTest::addColumn<QString>("tape");
  QTest::addColumn<QStringList>("listes");
  QTest::newRow("*.TXT picked") << 1 << "" << QStringList{"notes.txt", "Z.TXT"};
  QTest::newRow("*.* picked") << 2 << "" << QStringList{"b.qif", "Compte.dat", "Cpte01.QIF", "notes.txt", "Z.TXT"};
  QTest::newRow("C* typed") << -1 << "C*" << QStringList{"Compte.dat", "Cpte01.QIF"};
  QTest::newRow("*.qif typed") << -1 << "*.qif" << QStringList{"b.qif", "Cpte01.QIF"};
  // If the field completed what is typed, "*" could turn into the first entry beginning with it,
  // `*.QIF`, and only two of the five files would be listed.
  QTest::newRow("* typed, not completed")
      << -1 << "*" << QStringList{"b.qif", "Compte.dat", "Cpte01.QIF", "notes.txt", "Z.TXT"};
}

void Essai_Fenetre_Principale::filtre() {
  QFETCH(int, entree);
  QFETCH(QString, tape);
  QFETCH(QStringList, listes);
  Essai_Principale e;
  e.parametres("O", "O", "O");
  for (const char* nom : {"in/Cpte01.QIF", "in/b.qif", "in/notes.txt", "in/Z.TXT", "in/Compte.dat"})
    e.d.ecrire(nom, "x");
  e.demarrer();
  auto* filtre = e.controle<QComboBox>("Extension_fichier");
  if (entree >= 0) {
    // The list is opened and given 50 ms to settle, because the click is aimed at the rectangle of
    // a row and that rectangle is reliable only once the popup has been laid out.
    filtre->showPopup();
    QListView* vue = filtre->findChild<QListView*>();
    QVERIFY(vue != nullptr);
    QTest::qWait(50);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(filtre->model()->index(entree, 0)).center());
  } else {
    // With the whole text selected, the first key replaces `*.QIF`; without this the typed
    // characters would be added to it. No Enter is sent, so the file list has to follow the typing
    // itself.
    filtre->lineEdit()->selectAll();
    QTest::keyClicks(filtre->lineEdit(), tape);
  }
  QCOMPARE(e.fichiers_listes(), listes);
}

// The folder list's entry of that name, its indentation aside: the test's own folder, whose name
// the system draws at random, may end with the same letters.
static QListWidgetItem* dossier_nomme(QListWidget* dossiers, const QString& nom) {
  for (int k = 0; k < dossiers->count(); ++k)
    if (dossiers->item(k)->text().trimmed() == nom) return dossiers->item(k);
  return nullptr;
}

// Follows one question from its double-click to its withdrawal. In between, the lists move to
// another folder and back, to show that the question does not depend on what they display.
void Essai_Fenetre_Principale::question_puis_annuler() {
  Essai_Principale e;
  e.parametres("N", "N", "O");
  e.d.ecrire("in/Cpte01.qif", "x");
  e.d.ecrire("in/sous/Autre.QIF", "x");
  e.demarrer();
  e.choisir_fichier("Cpte01.qif", true);
  // The question names the file in capitals, though the disk and the list have `Cpte01.qif`.
  QCOMPARE(e.legende("Sélection"), Question + "\nCPTE01.QIF");
  QCOMPARE(e.legende("Source_Cible"), Phrase_Depart);
  QCOMPARE(e.legende("Commentaire"), QString(" "));
  for (const char* vu : {"Source_Cible", "OK1", "Annuler1"}) QVERIFY2(e.controle<QWidget>(vu)->isVisible(), vu);
  // With the focus on OK1, Enter alone is enough to start the run, as `execution` does.
  QVERIFY(e.controle<QWidget>("OK1")->hasFocus());
  // Another folder opened: its files listed, the question still shown.
  auto* dossiers = e.controle<QListWidget>("Dir1");
  QListWidgetItem* const sous = dossier_nomme(dossiers, "sous");
  QVERIFY(sous != nullptr);
  const QPoint centre = dossiers->visualItemRect(sous).center();
  // A plain click comes first, as it would from a real mouse: it selects the folder, and the
  // double-click then opens it.
  QTest::mouseClick(dossiers->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(dossiers->viewport(), Qt::LeftButton, {}, centre);
  QCOMPARE(e.fichiers_listes(), QStringList{"Autre.QIF"});
  QVERIFY(e.controle<QWidget>("OK1")->isVisible());
  QCOMPARE(e.legende("Sélection"), Question + "\nCPTE01.QIF");
  // Goes back to the first folder by the keyboard, Enter opening the current entry. The list read
  // again after the cancel is then the one of `in`.
  dossiers->setCurrentItem(dossier_nomme(dossiers, "in"));
  QTest::keyClick(dossiers, Qt::Key_Return);
  // Cancel: the question withdrawn, the list read again.
  e.d.ecrire("in/Nouveau.QIF", "x");
  e.cliquer("Annuler1");
  QCOMPARE(e.legende("Sélection"), QString(" "));
  QCOMPARE(e.legende("Commentaire"), QString::fromUtf8("Traitement annulé."));
  for (const char* cache : {"Source_Cible", "OK1", "Annuler1"})
    QVERIFY2(!e.controle<QWidget>(cache)->isVisible(), cache);
  // `Nouveau.QIF` was written after the folder had been opened, so its presence shows that the
  // cancel read the disk again instead of showing the old list.
  QCOMPARE(e.fichiers_listes(), (QStringList{"Cpte01.qif", "Nouveau.QIF"}));
  // Cancelling asks nothing and writes nothing.
  QCOMPARE(e.repondeur.vues.size(), size_t(0));
  QVERIFY(!e.d.existe("out/New_Cpte01.qif"));
}

void Essai_Fenetre_Principale::execution_data() {
  QTest::addColumn<bool>("existant");       // a new file from an earlier run is there
  QTest::addColumn<QStringList>("script");  // the answers, in order: clicked, or typed ("[N]")
  QTest::addColumn<int>("lanceur");         // 0, a fault number, or -1 for an exception that is not a fault
  QTest::addColumn<int>("xdg_open");        // >= 0: the system's opener, an xdg-open that ends so
  QTest::addColumn<QStringList>("titres");
  QTest::addColumn<bool>("convertie");
  const QString termine = QString::fromUtf8("Traitement terminé"), lecture = "Lecture Compte rendu";
  const QString a_creer = QString::fromUtf8("Fichier à créer");
  // Each row gives one answer for each title it expects, in the same order. A box too many would
  // find the script empty and be marked `non_prevue`, which the test refuses.
  QTest::newRow("report read") << false << QStringList{"Oui"} << 0 << -1 << QStringList{termine} << true;
  // Answering Non to the reading brings one more box, which says where the report is.
  QTest::newRow("report not read") << false << QStringList{"Non", "OK"} << 0 << -1 << QStringList{termine, lecture}
                                   << true;
  QTest::newRow("replaced") << true << QStringList{"Oui", "Non", "OK"} << 0 << -1
                            << QStringList{a_creer, termine, lecture} << true;
  QTest::newRow("not replaced") << true << QStringList{"Non"} << 0 << -1 << QStringList{a_creer} << false;
  QTest::newRow("keys: N replaces not") << true << QStringList{"[N]"} << 0 << -1 << QStringList{a_creer} << false;
  QTest::newRow("keys: O, Alt+N") << true << QStringList{"[O]", "[Alt+N]", "OK"} << 0 << -1
                                  << QStringList{a_creer, termine, lecture} << true;
  QTest::newRow("keys: Enter, Alt+O") << true << QStringList{"[Return]", "[Alt+O]"} << 0 << -1
                                      << QStringList{a_creer, termine} << true;
  // Here the launcher reports a fault and the user is told where the report is; in the next row it
  // throws an exception of another kind, and the message is the one for unexpected errors.
  QTest::newRow("no opener") << false << QStringList{"Oui", "OK"} << 53 << -1 << QStringList{termine, lecture} << true;
  QTest::newRow("opener breaks") << false << QStringList{"Oui", "OK"} << -1 << -1 << QStringList{termine, "Erreur"}
                                 << true;
  QTest::newRow("xdg-open ends on 0") << false << QStringList{"Oui"} << 0 << 0 << QStringList{termine} << true;
  QTest::newRow("xdg-open ends on 4") << false << QStringList{"Oui", "OK"} << 0 << 4 << QStringList{termine, lecture}
                                      << true;
}

void Essai_Fenetre_Principale::execution() {
  QFETCH(bool, existant);
  QFETCH(QStringList, script);
  QFETCH(int, lanceur);
  QFETCH(int, xdg_open);
  QFETCH(QStringList, titres);
  QFETCH(bool, convertie);
  Essai_Principale e;
  // The desktop's opener of POSIX systems, xdg-open, as a script that ends with the status given.
  std::unique_ptr<Systeme> systeme;
  // Held by a pointer so that PATH changes only in the rows that need it. Its destructor puts PATH
  // back even when a failed check leaves the function early.
  std::unique_ptr<Chemin_Pose> chemin;
  if (xdg_open >= 0) {
#ifdef Q_OS_WIN
    QSKIP("xdg-open opens documents on POSIX desktops");
#endif
    e.d.ecrire("bin/xdg-open", "#!/bin/sh\nexit " + QByteArray::number(xdg_open) + "\n");
    // A file just written is not executable, and the system would not run it as a program without
    // this permission.
    QFile::setPermissions(e.d / "bin/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    chemin = std::make_unique<Chemin_Pose>(e.d / "bin");
    systeme = Systeme_du_programme();
    // The program's real launcher takes the place of the recording one, so `e.lanceur.documents`
    // is left out of the checks in these rows.
    e.services_de(e.fichiers, systeme->lanceur());
  }
  e.parametres("O", "N", "O");
  e.d.ecrire("in/Cpte01.QIF", golden("example-cpte01/input/Cpte01.QIF"));
  if (existant) e.d.ecrire("out/New_Cpte01.QIF", "ancien");
  // One column feeds two fields: a positive number is a fault to raise, a negative one asks for an
  // exception of another kind, and 0 lets the launcher work.
  e.lanceur.faute = lanceur > 0 ? lanceur : 0;
  e.lanceur.imprevu = lanceur < 0;
  // A second reading that finds differences in the new file says so before the end's question.
  const int fin = static_cast<int>(titres.indexOf(QString::fromUtf8("Traitement terminé")));
  if (fin >= 0 && golden("example-cpte01/expected/CR_Orvalis.WRI").contains("\r\nRelecture, ligne ")) {
    // The title and its answer go in at the same index because the two lists run in parallel. With
    // an existing file the index is 1: Oui, Non, OK becomes Oui, OK, Non, OK.
    titres.insert(fin, "Relecture");
    script.insert(fin, "OK");
  }
  e.repondeur.script.assign(script.begin(), script.end());
  e.demarrer();
  e.cliquer("OptionSource_Q98_ou_Q2000_Titres_Francs");
  e.choisir_fichier("Cpte01.QIF", true);
  // Enter, OK1 having the focus, starts the run.
  QCOMPARE(QApplication::focusWidget(), e.controle<QWidget>("OK1"));
  // The whole run, boxes included, takes place inside this key press, so the checks below need no
  // waiting.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

  QStringList vus;
  for (const auto& v : e.repondeur.vues) vus << v.titre;
  QCOMPARE(vus, titres);
  // A right title is not enough: the mark also shows a box whose key had no effect and which the
  // timer had to close.
  for (const auto& v : e.repondeur.vues) QVERIFY2(!v.non_prevue, qPrintable(v.texte));
  const QString rapport = e.d / "out/CR_Orvalis.WRI";
  const QString nouveau = e.d / "out/New_Cpte01.QIF";
  if (existant)
    QCOMPARE(
        e.repondeur.vues[0].texte,
        QString::fromUtf8("New_Cpte01.QIF est déjà créé.\nVoulez-vous le supprimer et recommencer le traitement ?"));
  for (const char* cache : {"Source_Cible", "OK1", "Annuler1", "ProgressBar1"})
    QVERIFY2(!e.controle<QWidget>(cache)->isVisible(), cache);
  QCOMPARE(e.legende("Sélection"), QString(" "));
  if (!convertie) {
    QCOMPARE(e.legende("Commentaire"), QString::fromUtf8("Traitement annulé."));
    // A refusal must leave the earlier file byte for byte as it was, and no report may appear.
    QCOMPARE(e.d.lire(nouveau), QByteArray("ancien"));
    QVERIFY(!e.d.existe(rapport));
    return;
  }
  // The same new file and report as orvalis-convert writes for this file and pair.
  QCOMPARE(e.legende("Commentaire"),
           lanceur < 0 ? QString("Traitement interrompu.") : QString::fromUtf8("Traitement terminé."));
  QCOMPARE(e.d.lire(nouveau), golden("example-cpte01/expected/New_Cpte01.QIF"));
  QCOMPARE(masquer(e.d.lire(rapport), e.d.chemin()), golden("example-cpte01/expected/CR_Orvalis.WRI"));
  QCOMPARE(e.fichiers_listes(), QStringList{"Cpte01.QIF"});
  const QString lire = script[existant ? 1 : 0];
  const bool ouvert = lire == "Oui" || lire == "[O]" || lire == "[Alt+O]" || lire == "[Return]";
  // The recording launcher must have received the report once if the user agreed to read it, and
  // nothing otherwise.
  if (xdg_open < 0) QCOMPARE(e.lanceur.documents, ouvert ? QStringList{test::natif(rapport)} : QStringList{});
  const QString dernier = e.repondeur.vues.back().texte;
  if (!ouvert)
    QCOMPARE(dernier, QString::fromUtf8("Compte rendu d'exécution dans le fichier:\n") + test::natif(rapport));
  else if (xdg_open > 0)
    // This system's words first, then where the report is.
    QCOMPARE(dernier, QString::fromUtf8("Impossible d'ouvrir le compte-rendu avec l'application par défaut !\nCompte "
                                        "rendu d'exécution dans le fichier:\n") +
                          test::natif(rapport) +
                          QString::fromUtf8("\nUtilisez votre traitement de texte préféré pour le consulter !"));
  else if (lanceur > 0)
    QCOMPARE(dernier, QString::fromUtf8("Impossible de trouver Wordpad dans C:\\Program Files\\Accessoires!\nCompte "
                                        "rendu d'exécution dans le fichier:\n") +
                          test::natif(rapport) +
                          QString::fromUtf8("\nUtilisez votre traitement de texte préféré pour le consulter !"));
  else if (lanceur < 0)
    QCOMPARE(dernier,
             QString::fromUtf8("Le traitement s'est arrêté sur une erreur imprévue.\nCause : panne du lanceur"));
}

// A file in the 1.234,56 form under a Quicken 98 source: the window asks, No the default; No
// leaves every file as it was, Yes converts.
void Essai_Fenetre_Principale::forme_des_montants() {
  // Each answer gets a fresh fixture, so the run refused first cannot influence the one accepted
  // next.
  for (const QString reponse : {"Non", "Oui"}) {
    Essai_Principale e;
    e.parametres("O", "N", "O");
    e.d.ecrire("in/CPTE46.QIF", golden("q4-to-q6/input/CPTE46.QIF"));
    // An old report stands in the output folder, so that a refused run can be seen to leave it
    // alone.
    e.d.ecrire("out/CR_Orvalis.WRI", "ancien");
    // The first answer is for the question about amounts. After Oui, the other two serve the end's
    // question and the box that gives the report's place; after Non they stay unused.
    e.repondeur.script = {reponse, "Non", "OK"};
    e.demarrer();
    e.cliquer("OptionSource_Q98_ou_Q2000_Titres_Francs");
    e.choisir_fichier("CPTE46.QIF", true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Checked before `vues[0]` is read, which would be out of bounds if no box had come.
    QVERIFY(!e.repondeur.vues.empty());
    const test::Boite_Vue& v = e.repondeur.vues[0];
    QCOMPARE(v.titre, QString::fromUtf8("Vérification Source et Cible "));
    QCOMPARE(v.texte,
             QString::fromUtf8("Les montants de ce fichier sont écrits sous la forme 1.234,56 (Quicken 4 ou 6)\n"
                               "alors que la version Source choisie est Quicken 98 ou 2000.\n"
                               "Voulez-vous tout de même convertir ce fichier ?"));
    QCOMPARE(int(v.icone), int(QMessageBox::Warning));
    QCOMPARE(v.boutons, (QStringList{"Oui", "Non"}));
    QCOMPARE(v.defaut, QString("Non"));
    if (reponse == "Non") {
      // The refusal ends everything: no second box, no new file, and the old report keeps its
      // content.
      QCOMPARE(e.repondeur.vues.size(), size_t(1));
      QCOMPARE(e.legende("Commentaire"), QString::fromUtf8("Traitement annulé."));
      QVERIFY(!e.d.existe(e.d / "out/New_CPTE46.QIF"));
      QCOMPARE(e.d.lire(e.d / "out/CR_Orvalis.WRI"), QByteArray("ancien"));
    } else {
      QCOMPARE(e.legende("Commentaire"), QString::fromUtf8("Traitement terminé."));
      QVERIFY(e.d.existe(e.d / "out/New_CPTE46.QIF"));
    }
  }
}

// A difference found by the second reading of the new file is shown in a box of its own, before
// the end's question: a line of an investment record that the new file lacks.
void Essai_Fenetre_Principale::relecture() {
  Essai_Principale e;
  e.parametres("O", "N", "O");
  e.d.ecrire("in/Titres.QIF", "!Type:Invst\r\nNBuy\r\nXautre\r\n^\r\n");
  // One answer for each of three boxes: the differences, the end's question, and the place of the
  // report.
  e.repondeur.script = {"OK", "Non", "OK"};
  e.demarrer();
  e.cliquer("OptionSource_Q98_ou_Q2000_Titres_Francs");
  e.choisir_fichier("Titres.QIF", true);
  e.cliquer("OK1");
  QCOMPARE(e.repondeur.resume(),
           (QStringList{QString::fromUtf8("Relecture | Relecture du nouveau fichier : 1 opération, 0 montant, 1 "
                                          "différence.\nRelecture, ligne 3 : il manque « Xautre » (ligne 3 du "
                                          "fichier d'origine)."),
                        QString::fromUtf8("Traitement terminé | Souhaitez-vous lire le compte-rendu\nd'exécution ?"),
                        QString::fromUtf8("Lecture Compte rendu | Compte rendu d'exécution dans le fichier:\n") +
                            test::natif(e.d / "out/CR_Orvalis.WRI")}));
  QCOMPARE(e.repondeur.vues[0].icone, QMessageBox::Warning);
  QCOMPARE(e.repondeur.vues[0].boutons, QStringList{"OK"});
  QCOMPARE(e.legende("Commentaire"), QString::fromUtf8("Traitement terminé."));
}

// The progress bar of a run moves as it goes.
void Essai_Fenetre_Principale::barre_de_progression() {
  Essai_Principale e;
  e.parametres("N", "N", "O");
  QByteArray lignes;
  // Each turn adds three lines, so the file has 5000 x 3 = 15000 lines, enough for the bar to
  // advance many times.
  for (int k = 0; k < 5000; ++k) lignes += "!Type:Bank\r\nT-1,234.56\r\n^\r\n";
  e.d.ecrire("in/gros.qif", lignes);
  e.d.ecrire("in/autre.qif", "!Type:Bank\r\n");
  e.demarrer();
  auto* barre = e.controle<QProgressBar>("ProgressBar1");
  // The spy and the visibility hook are connected before the run, because the run is over when the
  // click on OK1 returns and the bar is hidden again by then.
  QSignalSpy valeurs(barre, &QProgressBar::valueChanged);
  bool visible_pendant = false;
  connect(barre, &QProgressBar::valueChanged, this, [&] { visible_pendant = visible_pendant || barre->isVisible(); });
  e.choisir_fichier("gros.qif", true);
  e.cliquer("OK1");
  QCOMPARE(e.legende("Commentaire"), QString::fromUtf8("Traitement terminé."));
  // Each record comes out as 25 bytes: 12 for `!Type:Bank`, 10 for `T-188.21` and 3 for `^`, line
  // ends included. 1,234.56 francs at 6.55957 to the euro make 188.21.
  QCOMPARE(e.d.lire("out/New_gros.qif").size(), qsizetype(5000 * 25));
  QVERIFY(!e.d.existe("out/CR_Orvalis.WRI"));  // no report kept
  QVERIFY(visible_pendant);
  // The bar is set again only when it gains a block: once a block, up to its last line, then back to 1.
  const int blocs = static_cast<Barre_Progression*>(barre)->blocs_maximum();
  // With only a few blocks, the checks on the number and order of the values would prove little.
  QVERIFY(blocs >= 20);
  // One change for each block gained, and one more for the return to 1 at the end.
  QCOMPARE(valeurs.count(), blocs + 1);
  // The last value but one is the number of lines in the input, so the bar was full before it was
  // reset.
  QCOMPARE(valeurs.at(valeurs.count() - 2).first().toInt(), 15000);
  QCOMPARE(valeurs.last().first().toInt(), 1);
  // The bound leaves out the last value, the return to 1, which is lower than the one before it.
  // With four values, only the second and the third are compared with their predecessors.
  for (int k = 1; k + 1 < valeurs.count(); ++k)
    QVERIFY(valeurs.at(k).first().toInt() > valeurs.at(k - 1).first().toInt());
  QCOMPARE(e.fichiers_listes(), (QStringList{"autre.qif", "gros.qif"}));
  // The lines of the input are given back once the run is over.
  QVERIFY(e.fenetre->execution().Table_Lignes.empty());
  // The count outlives the table: the lines are released, but their number can still be read after
  // the run.
  QCOMPARE(e.fenetre->execution().Nombre_Lignes, 15000);
}

void Essai_Fenetre_Principale::fichier_de_la_question_data() {
  QTest::addColumn<QString>("entre_deux");  // what the user does between the double-click and OK
  QTest::newRow("the selection cleared") << "vide";
  QTest::newRow("another file clicked") << "B.QIF";
  QTest::newRow("another folder opened") << "sous";
}

// OK converts the file that the question names, the one double-clicked, whatever the lists show
// when OK is pressed.
void Essai_Fenetre_Principale::fichier_de_la_question() {
  QFETCH(QString, entre_deux);
  Essai_Principale e;
  e.parametres("N", "N", "O");
  // The two files differ in their amounts, so the result shows which one was converted: 1,000.00
  // francs give 152.45, while 2,000.00 would give 304.90.
  e.d.ecrire("in/A.QIF", "!Type:Bank\r\nT1,000.00\r\n^\r\n");
  e.d.ecrire("in/B.QIF", "!Type:Bank\r\nT2,000.00\r\n^\r\n");
  e.d.ecrire("in/sous/C.QIF", "!Type:Bank\r\n");
  e.demarrer();
  e.choisir_fichier("A.QIF", true);
  auto* liste = e.controle<Liste_Fichiers>("File1");
  if (entre_deux == "vide") {
    // A click under the last file.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(5, liste->viewport()->height() - 3));
    QCOMPARE(liste->fichier(), QString());
  } else if (entre_deux == "sous") {
    auto* dossiers = e.controle<Liste_Dossiers>("Dir1");
    QVERIFY(dossiers->ouvrir(e.d / "in/sous"));
    QCOMPARE(e.fichiers_listes(), QStringList{"C.QIF"});
  } else {
    e.choisir_fichier(entre_deux, false);
    QCOMPARE(liste->fichier(), entre_deux);
  }
  // The question still names the first file, whatever the lists have become.
  QCOMPARE(e.legende("Sélection"), Question + "\nA.QIF");
  e.cliquer("OK1");
  // No box at all: with the report switched off in the settings, the run ends without asking
  // whether to read it.
  QCOMPARE(e.repondeur.resume(), QStringList{});
  QCOMPARE(e.legende("Commentaire"), QString::fromUtf8("Traitement terminé."));
  QCOMPARE(e.d.lire("out/New_A.QIF"), QByteArray("!Type:Bank\r\nT152.45\r\n^\r\n"));
  // Neither the file selected since nor the one in the other folder may have been converted.
  QVERIFY(!e.d.existe("out/New_B.QIF"));
  QVERIFY(!e.d.existe("out/New_C.QIF"));
}

void Essai_Fenetre_Principale::fin_de_traitement_data() {
  QTest::addColumn<QByteArray>("dest");  // DEST, inside the test's folder
  QTest::addColumn<int>("panne");        // a fault of the new file's first write, 0 for none
  QTest::addColumn<int>("lignes");       // of the input, "!Type:Bank" then T lines
  QTest::addColumn<QString>("titre");    // of the one message
  QTest::addColumn<QString>("commentaire");
  QTest::addColumn<bool>("barre_vue");  // the progress bar was shown during the run
  const QString interrompu = "Traitement interrompu.";
  // The run stops before its bar appears, so ten lines are enough here.
  QTest::newRow("folder not found (76)") << QByteArray("absent") << 0 << 10 << "Erreur" << interrompu << false;
  // 20000 lines give about 200 KB of output, at 10 bytes for each converted `T` line. That is well
  // over the first 64 KiB block, so the fault falls during the conversion, with the bar on the
  // screen.
  QTest::newRow("write refused mid-run (70)") << QByteArray("out") << 70 << 20000 << "Erreur" << interrompu << true;
  QTest::newRow("disk full mid-run (61)") << QByteArray("out") << 61 << 20000 << "Erreur" << interrompu << true;
  // One line over the limit, the smallest input that must be turned away.
  QTest::newRow("more than 100000 lines")
      << QByteArray("out") << 0 << 100001 << "Choix du fichier" << QString::fromUtf8("Traitement annulé.") << false;
}

// However a run ends, the window is ready for the next one: the question and its buttons
// withdrawn, the bar hidden, the status line saying how the run ended, the lists usable.
void Essai_Fenetre_Principale::fin_de_traitement() {
  QFETCH(QByteArray, dest);
  QFETCH(int, panne);
  QFETCH(int, lignes);
  QFETCH(QString, titre);
  QFETCH(QString, commentaire);
  QFETCH(bool, barre_vue);
  Essai_Principale e;
  Ecriture_En_Panne fichiers;
  fichiers.faute = panne;
  e.services_de(fichiers, e.lanceur);
  const QByteArray out = (e.d / "out").toUtf8();
  e.d.ecrire(e.d.ini(), "[Orvalis]\r\nDEST=" + (e.d / QString(dest)).toUtf8() + "\r\nCRCR=N\r\nCRHD=N\r\nDECR=" + out +
                            "\r\nMELU=O\r\n");
  QByteArray entree = "!Type:Bank\r\n";
  // Counting starts at 1 because the header is already the first line: the input has exactly
  // `lignes` lines.
  for (int k = 1; k < lignes; ++k) entree += "T-1,234.56\r\n";
  e.d.ecrire("in/A.QIF", entree);
  e.repondeur.script = {"OK"};
  e.demarrer();
  auto* barre = e.controle<QProgressBar>("ProgressBar1");
  bool vue = false;
  // The state of the bar is noted when the message appears, since it is hidden once the run has
  // ended and could not be checked afterwards.
  e.repondeur.regard = [&](QMessageBox&) { vue = barre->isVisible(); };
  e.choisir_fichier("A.QIF", true);
  e.cliquer("OK1");
  QCOMPARE(e.repondeur.vues.size(), size_t(1));
  QCOMPARE(e.repondeur.vues[0].titre, titre);
  QCOMPARE(vue, barre_vue);
  QCOMPARE(e.legende("Commentaire"), commentaire);
  QCOMPARE(e.legende("Sélection"), QString(" "));
  for (const char* cache : {"Source_Cible", "OK1", "Annuler1", "ProgressBar1"})
    QVERIFY2(!e.controle<QWidget>(cache)->isVisible(), cache);
  // A run that fails while writing must not leave a partial file under the final name.
  QVERIFY(!e.d.existe("out/New_A.QIF"));
  // The lines read are released after a failure as well, not only at the end of a successful run.
  QVERIFY(e.fenetre->execution().Table_Lignes.empty());
  // Ready for the next run: a double-click asks again, and this time the run goes through.
  e.d.ecrire("in/A.QIF", "!Type:Bank\r\nT1,000.00\r\n^\r\n");
  // Creates the missing folder for the first row, so that its second run can succeed; where the
  // folder is already there, this changes nothing.
  QDir().mkpath(e.d / QString(dest));
  e.choisir_fichier("A.QIF", true);
  QCOMPARE(e.legende("Sélection"), Question + "\nA.QIF");
  QCOMPARE(e.fenetre->focusWidget(), e.controle<QWidget>("OK1"));
  e.cliquer("OK1");
  // Still the one message of the first run: the second shows none. The fault was used up when the
  // first new file was opened, so this one is written normally.
  QCOMPARE(e.repondeur.vues.size(), size_t(1));
  QCOMPARE(e.legende("Commentaire"), QString::fromUtf8("Traitement terminé."));
  QCOMPARE(e.d.lire(dest + "/New_A.QIF"), QByteArray("!Type:Bank\r\nT152.45\r\n^\r\n"));
}

// Files that appear after the list was read are listed once the window is active again, and when
// the folder already open is opened again.
void Essai_Fenetre_Principale::liste_relue() {
  Essai_Principale e;
  e.parametres("O", "O", "O");
  e.d.ecrire("in/A.QIF", "x");
  e.demarrer();
  e.fenetre->activateWindow();
  // The window must really have been active once, or its later return to the front would not be a
  // change that makes it read the folder again.
  QVERIFY(QTest::qWaitForWindowActive(e.fenetre.get()));
  e.choisir_fichier("A.QIF", false);
  QWidget autre;
  autre.show();
  autre.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&autre));
  e.d.ecrire("in/B.QIF", "x");
  // The new file is on the disk but not yet in the list: the list is not refreshed while another
  // window is in front.
  QCOMPARE(e.fichiers_listes(), QStringList{"A.QIF"});
  e.fenetre->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(e.fenetre.get()));
  QCOMPARE(e.fichiers_listes(), (QStringList{"A.QIF", "B.QIF"}));
  // Reading the list again keeps the selected file selected.
  QCOMPARE(e.controle<Liste_Fichiers>("File1")->fichier(), QString("A.QIF"));

  e.d.ecrire("in/C.QIF", "x");
  auto* dossiers = e.controle<QListWidget>("Dir1");
  QListWidgetItem* ouvert = dossiers->currentItem();  // the open folder, last of its parents
  QVERIFY(ouvert != nullptr && ouvert->text().endsWith("in"));
  const QPoint centre = dossiers->visualItemRect(ouvert).center();
  // The folder opened is the one already open, so its path does not change. The new file must show
  // up all the same, which means an unchanged path may not be used as a reason to skip the
  // reading.
  QTest::mouseClick(dossiers->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(dossiers->viewport(), Qt::LeftButton, {}, centre);
  QCOMPARE(e.fichiers_listes(), (QStringList{"A.QIF", "B.QIF", "C.QIF"}));
  QCOMPARE(QString::fromStdString(e.fenetre->dossier_choisi()), test::natif(e.d / "in"));
}

void Essai_Fenetre_Principale::paire_refusee_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("texte");
  QTest::newRow("b_plus_d")
      << "OptionSource_Q98_ou_Q2000_Titres_Francs"
      << "Conversion d'un fichier Quicken 98 ou Quicken 2000\navec Titres en Francs vers Quicken 4 "
         "non supportée.";
  QTest::newRow("c_plus_d")
      << "OptionSource_Q2000_Titres_Euros"
      << "Conversion d'un fichier Quicken 2000 avec Titres\nen Euros vers Quicken 4 non supportée.";
}

// The pair is judged when OK is pressed: the file can still be chosen and the question asked with
// an unsupported pair. The refusal then ends like a cancel, with no new file and the old report
// untouched.
void Essai_Fenetre_Principale::paire_refusee() {
  QFETCH(QString, source);
  QFETCH(QString, texte);
  Essai_Principale e;
  e.parametres("O", "N", "O");
  e.d.ecrire("in/A.QIF", "!Type:Bank\r\nT1.00\r\n^\r\n");
  e.d.ecrire("out/CR_Orvalis.WRI", "ancien");
  e.demarrer();
  e.cliquer(source.toUtf8().constData());
  e.cliquer("OptionCible_Q4_ou_6");
  e.choisir_fichier("A.QIF", true);
  e.cliquer("OK1");
  // The title ends with a space and `resume` adds " | ", hence the two spaces before the bar.
  QCOMPARE(e.repondeur.resume(), QStringList{QString::fromUtf8("Vérification Source et Cible  | ") + texte});
  QCOMPARE(e.repondeur.vues[0].icone, QMessageBox::Critical);
  QCOMPARE(e.legende("Sélection"), QString(" "));
  for (const char* cache : {"Source_Cible", "OK1", "Annuler1"})
    QVERIFY2(!e.controle<QWidget>(cache)->isVisible(), cache);
  QVERIFY(!e.d.existe("out/New_A.QIF"));
  QCOMPARE(e.d.lire("out/CR_Orvalis.WRI"), QByteArray("ancien"));
  QCOMPARE(e.legende("Commentaire"), QString::fromUtf8("Traitement annulé."));
}

void Essai_Fenetre_Principale::unite_non_disponible() {
  Essai_Principale e;
  e.parametres("O", "O", "O");
  e.d.ecrire("in/A.QIF", "x");
  e.repondeur.script = {"OK"};
  e.demarrer();
  auto* unites = e.controle<QComboBox>("Drive1");
  // The list of drives starts on the root, and the drive without its medium is the next entry.
  QCOMPARE(unites->currentText(), test::natif(QDir::rootPath()));
  const QString avant = QString::fromStdString(e.fenetre->dossier_choisi());
  unites->setFocus();
  // The key changes the drive without opening the list, so the keyboard alone is enough to provoke
  // the message.
  QTest::keyClick(unites, Qt::Key_Down);  // the drive without its medium
  QCOMPARE(e.repondeur.resume(), QStringList{QString::fromUtf8("Choix du fichier | Unité ") +
                                             test::natif(e.d / "cdrom") + QString::fromUtf8(" non disponible !")});
  QCOMPARE(e.repondeur.vues[0].icone, QMessageBox::Critical);
  // The drive shown and the folder in use differ from here on: the list keeps the drive that
  // failed, while the folder and its files stay those of before.
  QCOMPARE(unites->currentText(), test::natif(e.d / "cdrom"));  // still shown
  QCOMPARE(QString::fromStdString(e.fenetre->dossier_choisi()), avant);
  QCOMPARE(e.fichiers_listes(), QStringList{"A.QIF"});
  // The root opens.
  QTest::keyClick(unites, Qt::Key_Up);
  QCOMPARE(QString::fromStdString(e.fenetre->dossier_choisi()), test::natif(QDir::rootPath()));
}

// Each menu opens its window modally over the program's own state, and the window is gone once
// closed: what it changed is in the settings file and in the program.
void Essai_Fenetre_Principale::menus() {
  Essai_Principale e;
  e.parametres("O", "O", "O");
  e.demarrer();
  QStringList modales;
  // Built before any menu is triggered, since a trigger returns only once its window is closed.
  // The steps run from the suite's timer inside that window's loop, and each is found by the
  // window's object name.
  test::Suite_Modale suite({
      {"Param",
       [&](QDialog& f) {
         if (f.isModal()) modales << f.objectName();
         // The choice is made and the window simply closed, with no button to confirm: closing
         // must be enough for the change to be kept.
         e.controle_de<QRadioButton>(f, "Option2")->click();  // the report not kept
         f.close();
       }},
      {"Guide",
       [&](QDialog& f) {
         if (f.isModal()) modales << f.objectName();
         QTest::mouseClick(e.controle_de<QCheckBox>(f, "Check1"), Qt::LeftButton);  // the reminder again
         QTest::mouseClick(e.controle_de<QPushButton>(f, "Guide_lu"), Qt::LeftButton);
       }},
      {"Contact_VEXA",
       [&](QDialog& f) {
         if (f.isModal()) modales << f.objectName();
         QTest::mouseClick(e.controle_de<QPushButton>(f, "Command1"), Qt::LeftButton);
       }},
  });
  // The menus follow the order of the steps. In another order the suite would wait for a window
  // that is not the active one, close the open one after about five seconds and keep the step in
  // `restantes`.
  for (const char* menu : {"Paramètres", "Contenu_Guide", "Contact"})
    e.fenetre->findChild<QAction*>(QString::fromUtf8(menu))->trigger();
  QCOMPARE(suite.restantes(), QStringList{});
  // The names are noted only for windows that are modal, so this checks both the order and the
  // modality.
  QCOMPARE(modales, (QStringList{"Param", "Guide", "Contact_VEXA"}));
  const QByteArray out = test::natif(e.d / "out").toUtf8();
  // Two values have changed from O to N, CRCR through the first window and MELU through the
  // second; the other settings are written back as they were.
  QCOMPARE(e.d.lire(e.d.ini()), "[Orvalis]\r\nDEST=" + out + "\r\nCRCR=N\r\nCRHD=O\r\nDECR=" + out + "\r\nMELU=N\r\n");
  QCOMPARE(e.fenetre->programme().CRCR, std::string("N"));
  QCOMPARE(e.fenetre->programme().MELU, std::string("N"));
  // No dialog may remain a child of the main window, or each use of a menu would leave one more
  // behind.
  QVERIFY(e.fenetre->findChildren<QDialog*>().isEmpty());
}

QTEST_MAIN(Essai_Fenetre_Principale)
#include "test_fenetre_principale.moc"
