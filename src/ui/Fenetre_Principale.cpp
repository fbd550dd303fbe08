/*
 * Builds the main window, fills it in Form_Load() and links the user's choices to the conversion
 * run. A double click in the file list records a folder and a file and shows the question; OK
 * starts the run, which reads that choice back and reports its messages, steps and progress
 * through the methods at the end. Those methods change the controls and tell cadence_ which areas
 * wait to be drawn, because the run holds the thread. However the run ends, apres_execution()
 * frees its lines and puts the window back to rest.
 */
#include "ui/Fenetre_Principale.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <exception>
#include <iterator>

#include "base/Windows1252.h"
#include "engine/Pilote.h"
#include "platform/qt/Texte_Qt.h"
#include "settings/Demarrage.h"
#include "settings/Versions.h"
#include "ui/Barre_Progression.h"
#include "ui/Contact_VEXA.h"
#include "ui/Dessins.h"
#include "ui/Disposition.h"
#include "ui/Guide.h"
#include "ui/Listes_Disque.h"
#include "ui/Param.h"

namespace orvalis {
namespace {

// The client area, in twips.
constexpr int Largeur_Fenetre = 10545, Hauteur_Fenetre = 7305;

struct Place {
  int gauche, haut, largeur, hauteur;
};
// The option buttons inside their frames, in the order of the table of versions.
constexpr Place Places_Source[] = {{120, 360, 1935, 195}, {120, 720, 3615, 255}, {120, 1080, 3615, 255}};
constexpr Place Places_Cible[] = {{120, 360, 3495, 255}, {120, 840, 3495, 255}};
// options() takes the place of a version by its index in the table: a version added without a
// place must stop the build rather than read past the end.
static_assert(std::size(Places_Source) == Versions_Source.size() && std::size(Places_Cible) == Versions_Cible.size());

QString nom_objet(const char* utf8) {
  return QString::fromUtf8(utf8);
}

QLabel* etiquette(QWidget* parent, const char* nom, bool gras) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom_objet(nom));
  // File names are shown in these labels: as plain text, a name containing markup characters is
  // displayed as it is.
  l->setTextFormat(Qt::PlainText);
  if (gras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

// The last line of the question: a file name too long for the label is shortened in its middle,
// so that its beginning and its extension stay in view.
QString nom_affiche(const QLabel* l, const QString& nom) {
  // The width is the label's at the time of the call, so the name has to be shortened after the
  // layout is settled.
  return l->fontMetrics().elidedText(nom, Qt::ElideMiddle, l->width() - 2);
}

}  // namespace

// The constructor only builds and arranges the controls, and the text adjustment comes last
// because it measures them. The settings, the type filter and the versions held in programme_ are
// set by Form_Load(), which has to run before the window is used.
Fenetre_Principale::Fenetre_Principale(Systeme& systeme, QWidget* parent)
    : QMainWindow(parent), systeme_(systeme), boite_(this), cadence_(*this) {
  setObjectName(nom_objet("Fenêtre_Principale"));
  construire();
  construire_menus();
  ajuster_textes();
}

Fenetre_Principale::~Fenetre_Principale() = default;

void Fenetre_Principale::construire() {
  setWindowTitle(QStringLiteral(
      "Orvalis - Conversion des montants en Francs vers Euros pour fichier QIF de QUICKEN 4, 6, 98 ou 2000"));
  setWindowIcon(Icone_Programme());
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("Zone_Client"));
  setCentralWidget(fond);
  // The fixed size is that of the client area, 703 x 487 pixels at 96 dpi. The menu bar adds its
  // height to it, and Form_Load() fits the window around both.
  fond->setFixedSize(twips_x(fond, Largeur_Fenetre), twips_y(fond, Hauteur_Fenetre));

  Infos_Créateurs_ = etiquette(fond, "Infos_Créateurs", false);
  Infos_Créateurs_->setAlignment(Qt::AlignCenter);
  placer(Infos_Créateurs_, 120, 120, 10215, 255);
  construire_versions(fond);
  construire_listes(fond);
  construire_question(fond);
  construire_etat(fond);
  // Connected last: signals sent while the lists are being filled reach no handler, and
  // construire_listes() passes the first folder on to the drive and file lists itself.
  connecter();
}

void Fenetre_Principale::construire_versions(QWidget* fond) {
  Choix_version_source_ = new QGroupBox(QStringLiteral("Version Quicken du fichier Source"), fond);
  Choix_version_source_->setObjectName(QStringLiteral("Choix_version_source"));
  placer(Choix_version_source_, 120, 600, 3855, 1455);
  options(Choix_version_source_, Versions_Source, Source_Initiale, true);
  Choix_version_cible_ = new QGroupBox(QStringLiteral("Version Quicken du fichier Cible"), fond);
  Choix_version_cible_->setObjectName(QStringLiteral("Choix_version_cible"));
  placer(Choix_version_cible_, 120, 2400, 3855, 1335);
  options(Choix_version_cible_, Versions_Cible, Cible_Initiale, false);
}

// The drive, folder and file lists, on the current folder of the process, and the type filter.
void Fenetre_Principale::construire_listes(QWidget* fond) {
  Drive1_ = new Liste_Unites(systeme_.volumes(), fond);
  Drive1_->setObjectName(QStringLiteral("Drive1"));
  placer(Drive1_, 4200, 720, 2775, 315);
  Dir1_ = new Liste_Dossiers(fond);
  Dir1_->setObjectName(QStringLiteral("Dir1"));
  placer(Dir1_, 4200, 1200, 2775, 2115);
  File1_ = new Liste_Fichiers(fond);
  File1_->setObjectName(QStringLiteral("File1"));
  placer(File1_, 7080, 720, 3255, 3015);

  Type_Fichier_ = etiquette(fond, "Type_Fichier", false);
  Type_Fichier_->setText(QStringLiteral("Type de fichier:"));
  Type_Fichier_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  placer(Type_Fichier_, 4200, 3360, 1215, 255);
  Extension_fichier_ = new QComboBox(fond);
  Extension_fichier_->setObjectName(QStringLiteral("Extension_fichier"));
  Extension_fichier_->setEditable(true);
  Extension_fichier_->setInsertPolicy(QComboBox::NoInsert);
  // A typed pattern is taken as typed: "*" is not completed into "*.QIF".
  Extension_fichier_->setCompleter(nullptr);
  placer(Extension_fichier_, 5400, 3360, 1575, 315);

  Dir1_->ouvrir(QDir::currentPath());
  Drive1_->montrer_unite_de(Dir1_->chemin());
  File1_->changer_chemin(Dir1_->chemin());
}

// The question about the file double-clicked, hidden until then, and the banner beside it.
void Fenetre_Principale::construire_question(QWidget* fond) {
  Sélection_ = etiquette(fond, "Sélection", true);
  Sélection_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placer(Sélection_, 240, 3960, 3735, 495);
  Source_Cible_ = etiquette(fond, "Source_Cible", true);
  Source_Cible_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Source_Cible_->setWordWrap(true);
  placer(Source_Cible_, 240, 4440, 3735, 855);
  Source_Cible_->hide();

  Image1_ = new QLabel(fond);
  Image1_->setObjectName(QStringLiteral("Image1"));
  placer(Image1_, 3960, 3960, 6480, 1245);
  // The banner is painted at the size the label has now, so placer() must come first; QLabel does
  // not scale a pixmap unless told to.
  Image1_->setPixmap(Bandeau_Billets(Image1_->size()));

  OK1_ = new QPushButton(QStringLiteral("OK"), fond);
  OK1_->setObjectName(QStringLiteral("OK1"));
  placer(OK1_, 480, 5640, 1215, 375);
  Annuler1_ = new QPushButton(QStringLiteral("Annuler"), fond);
  Annuler1_->setObjectName(QStringLiteral("Annuler1"));
  placer(Annuler1_, 2400, 5640, 1215, 375);
  // Enter presses the button that has the focus, as in a dialog.
  OK1_->setAutoDefault(true);
  Annuler1_->setAutoDefault(true);
  OK1_->hide();
  Annuler1_->hide();
}

// The status line and the progress bar of a run.
void Fenetre_Principale::construire_etat(QWidget* fond) {
  Commentaire_ = etiquette(fond, "Commentaire", true);
  QFont grand = Commentaire_->font();
  grand.setPointSizeF(grand.pointSizeF() * 1.4);
  Commentaire_->setFont(grand);
  Commentaire_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  placer(Commentaire_, 240, 6360, 6615, 375);

  ProgressBar1_ = new Barre_Progression(fond);
  ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  placer(ProgressBar1_, 120, 6960, 10095, 255);
}

void Fenetre_Principale::connecter() {
  connect(Drive1_, &Liste_Unites::uniteChoisie, this, &Fenetre_Principale::Drive1_Change);
  connect(Dir1_, &Liste_Dossiers::cheminChange, this, &Fenetre_Principale::Dir1_Change);
  connect(Dir1_, &Liste_Dossiers::rouvert, File1_, &Liste_Fichiers::relire);
  connect(Extension_fichier_, &QComboBox::editTextChanged, this, &Fenetre_Principale::Extension_fichier_Change);
  // activated also comes when the entry already shown is picked again, which changes no text.
  connect(Extension_fichier_, &QComboBox::activated, this, &Fenetre_Principale::Extension_fichier_Change);
  connect(File1_, &Liste_Fichiers::fichierDoubleClique, this, &Fenetre_Principale::File1_DblClick);
  connect(OK1_, &QPushButton::clicked, this, &Fenetre_Principale::OK1_Click);
  connect(Annuler1_, &QPushButton::clicked, this, &Fenetre_Principale::Annuler1_Click);
}

// Creates one radio button for each version of the table. The table must outlive the window, since
// each button's handler keeps a reference to its entry.
void Fenetre_Principale::options(QGroupBox* cadre, std::span<const Version_Quicken> versions,
                                 const Version_Quicken& initiale, bool source) {
  const Place* places = source ? Places_Source : Places_Cible;
  for (size_t k = 0; k < versions.size(); ++k) {
    const Version_Quicken& version = versions[k];
    auto* b = new QRadioButton(texte_qt(version.libelle), cadre);
    b->setObjectName(QString::fromUtf8(version.bouton.data(), static_cast<qsizetype>(version.bouton.size())));
    placer(b, places[k].gauche, places[k].haut, places[k].largeur, places[k].hauteur);
    // Compares addresses, not contents: initiale has to be an entry of this same table. With a
    // copy of it, no button would be checked.
    b->setChecked(&version == &initiale);
    // clicked comes from a press, not from setChecked(), so the initial choice does not go through
    // Option_Click().
    connect(b, &QRadioButton::clicked, this, [this, &version, source] { Option_Click(version, source); });
  }
}

void Fenetre_Principale::construire_menus() {
  QMenu* fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
  fichier->setObjectName(QStringLiteral("Menu_Fichier"));
  QAction* parametres = fichier->addAction(QString::fromUtf8("&Paramètres"));
  parametres->setObjectName(nom_objet("Paramètres"));
  connect(parametres, &QAction::triggered, this, &Fenetre_Principale::Paramètres_Click);
  QAction* quitter = fichier->addAction(QStringLiteral("&Quitter"));
  quitter->setObjectName(QStringLiteral("Quitter"));
  connect(quitter, &QAction::triggered, this, &Fenetre_Principale::Quitter_Click);
  // An action placed directly on the menu bar opens its window at the first click, without a menu
  // in between.
  QAction* guide = menuBar()->addAction(QStringLiteral("&Mode d'emploi"));
  guide->setObjectName(QStringLiteral("Contenu_Guide"));
  connect(guide, &QAction::triggered, this, &Fenetre_Principale::Contenu_Guide_Click);
  QAction* contact = menuBar()->addAction(QStringLiteral("&Contact"));
  contact->setObjectName(QStringLiteral("Contact"));
  connect(contact, &QAction::triggered, this, &Fenetre_Principale::Contact_Click);
}

// The arrangement was made for a narrower font: a control whose text needs more room grows, and
// what stands beside or below it makes way, within the window.
void Fenetre_Principale::ajuster_textes() {
  for (QGroupBox* cadre : {Choix_version_source_, Choix_version_cible_}) {
    for (QRadioButton* b : cadre->findChildren<QRadioButton*>()) {
      elargir_au_texte(b);
      const int marge = twips_x(cadre, 120);
      // right() is the last pixel inside the button. At 96 dpi a button of 241 pixels placed at 8
      // ends at 248; with the margin of 8 that makes 256, within the frame's 257, so only a button
      // that grew widens the frame.
      if (b->geometry().right() + marge > cadre->width()) cadre->resize(b->geometry().right() + marge, cadre->height());
    }
    const int titre = cadre->fontMetrics().horizontalAdvance(cadre->title()) + twips_x(cadre, 360);
    if (titre > cadre->width()) cadre->resize(titre, cadre->height());
  }
  // Both frames as wide as the wider one.
  const int cadres = std::max(Choix_version_source_->width(), Choix_version_cible_->width());
  for (QGroupBox* cadre : {Choix_version_source_, Choix_version_cible_}) cadre->resize(cadres, cadre->height());
  // The type filter's caption, the combo box keeping its right edge.
  elargir_au_texte(Type_Fichier_);
  // At 96 dpi a caption that did not grow ends at 360. With the gap of 4, the combo box starts at
  // 364 instead of 360 and narrows from 105 to 101 pixels, its right edge staying at 464.
  const int droite = Extension_fichier_->geometry().right();
  const int gauche = Type_Fichier_->geometry().right() + twips_x(this, 60);
  if (gauche > Extension_fichier_->x())
    Extension_fichier_->setGeometry(gauche, Extension_fichier_->y(), droite - gauche + 1, Extension_fichier_->height());
  // The two lines of the question, then the version sentence below them, at its longest.
  const int deux_lignes = Sélection_->fontMetrics().lineSpacing() * 2 + 2;
  if (deux_lignes > Sélection_->height()) Sélection_->resize(Sélection_->width(), deux_lignes);
  if (Source_Cible_->y() < Sélection_->geometry().bottom() + 1)
    Source_Cible_->move(Source_Cible_->x(), Sélection_->geometry().bottom() + 1);
  // These two entries are taken as the longest texts of their tables. If the tables change, the
  // choice has to be checked again, or a longer sentence could be cut off.
  const std::string longue = en_1252("créé en version  ") + std::string(Versions_Source[1].texte) +
                             " vers la version  " + std::string(Versions_Cible[0].texte) + " ?";
  // Wraps the sentence at the label's own width; the height of 10000 is only room enough not to
  // limit the result.
  const int hauteur = Source_Cible_->fontMetrics()
                          .boundingRect(QRect(0, 0, Source_Cible_->width(), 10000), Qt::TextWordWrap, texte_qt(longue))
                          .height() +
                      2;
  if (hauteur > Source_Cible_->height()) Source_Cible_->resize(Source_Cible_->width(), hauteur);
  for (QPushButton* b : {OK1_, Annuler1_}) elargir_au_texte(b);
  elargir_au_texte(Commentaire_);
}

void Fenetre_Principale::Form_Load() {
  // 1 and 2: the settings, then the regional decimal symbol and thousands separator.
  Démarrage(programme_, systeme_, boite_);
  // 3: centred on the screen; the window keeps its size.
  adjustSize();
  // The size is fixed after adjustSize() has fitted the window to its contents, and before the
  // centring, which uses it.
  setFixedSize(size());
  if (const QScreen* ecran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
    const QRect e = ecran->geometry();
    move(e.x() + (e.width() - width()) / 2, e.y() + (e.height() - height()) / 2);
  }
  // 4.
  ProgressBar1_->hide();
  // 5: the type filter.
  {
    // Filling the combo box changes its text several times. With its signals blocked, the file
    // list is not filtered at each change but once, by the call after this block.
    const QSignalBlocker blocage(Extension_fichier_);
    Extension_fichier_->addItems({QStringLiteral("*.QIF"), QStringLiteral("*.TXT"), QStringLiteral("*.*")});
    Extension_fichier_->setCurrentIndex(0);
    Extension_fichier_->setEditText(QStringLiteral("*.QIF"));
  }
  File1_->changer_motif(Extension_fichier_->currentText());
  // 6 and 7: the versions selected in the design, and their sentence.
  programme_.Version_Source = Source_Initiale.code;
  programme_.Texte_Version_Source = Source_Initiale.texte;
  programme_.Version_Cible = Cible_Initiale.code;
  programme_.Texte_Version_Cible = Cible_Initiale.texte;
  // programme_ now holds the same versions as the buttons checked by options(); the two have to
  // agree, since a version changes afterwards only through a click.
  Source_Cible_->setText(texte_qt(phrase_versions()));
  // 8: the reminder of the user guide.
  if (programme_.MELU == "N")
    Message_programme(programme_, boite_, en_1252("Pensez à consulter le mode d'emploi !"), Style_Information,
                      "Rappel");
}

// The sentence is in Windows-1252, like the texts it joins; callers turn it into a QString with
// texte_qt().
std::string Fenetre_Principale::phrase_versions() const {
  return en_1252("créé en version  ") + programme_.Texte_Version_Source + " vers la version  " +
         programme_.Texte_Version_Cible + " ?";
}

// Menus. The parameters, the guide and the contact windows are connected where they are built.

// The other windows are modal, made when opened and gone when closed.
void Fenetre_Principale::Paramètres_Click() {
  Param fenetre(programme_, systeme_.fichiers(), boite_, this, &systeme_.volumes());
  fenetre.exec();
}

void Fenetre_Principale::Contenu_Guide_Click() {
  Guide fenetre(programme_, systeme_.fichiers(), this);
  fenetre.exec();
}

void Fenetre_Principale::Contact_Click() {
  Contact_VEXA fenetre(programme_, this);
  fenetre.exec();
}

void Fenetre_Principale::Quitter_Click() {
  close();
  QApplication::quit();
}

// Versions.

void Fenetre_Principale::Option_Click(const Version_Quicken& version, bool source) {
  // Code and text of a version are stored together. phrase_versions() reads the texts from
  // programme_, so the label is set after them.
  if (source) {
    programme_.Version_Source = version.code;
    programme_.Texte_Version_Source = version.texte;
  } else {
    programme_.Version_Cible = version.code;
    programme_.Texte_Version_Cible = version.texte;
  }
  Gestion_Label_Source_Cible(programme_.Version_Source, programme_.Version_Cible, programme_.Texte_Version_Source,
                             programme_.Texte_Version_Cible);
  Source_Cible_->setText(texte_qt(phrase_versions()));
  Source_Cible_->repaint();
}

// File selection.

void Fenetre_Principale::Drive1_Change() {
  // Three outcomes: an unavailable drive is reported and the folder stays, code 0 opens the
  // drive's root, and any other code changes nothing.
  const int32_t faute = Drive1_->ouvrir();
  if (faute == Peripherique_indisponible) {
    Message_programme(programme_, boite_, en_1252("Unité ") + Drive1_->nom() + " non disponible !", Style_Critique,
                      "Choix du fichier");
    return;
  }
  if (faute == 0) Dir1_->ouvrir(Drive1_->racine());
}

void Fenetre_Principale::Dir1_Change() {
  File1_->changer_chemin(Dir1_->chemin());
  Drive1_->montrer_unite_de(Dir1_->chemin());
}

void Fenetre_Principale::Extension_fichier_Change() {
  File1_->changer_motif(Extension_fichier_->currentText());
}

// Prepares the question and records what it is about. Both the file name and its folder need a
// Windows-1252 form; otherwise the user is told and an earlier question stays as it was.
void Fenetre_Principale::File1_DblClick() {
  const QString nom = File1_->fichier();
  if (nom.isEmpty()) return;
  const auto nom_1252 = texte_1252(nom);
  if (!nom_1252 || !chemin_1252(Dir1_->chemin())) {
    boite_.message(en_1252("Le nom de ce fichier ou de son dossier contient un caractère que ce programme ne sait pas "
                           "écrire : renommez-le pour le convertir."),
                   Style_Critique, "Choix du fichier", {});
    return;
  }
  // Capitals are for display only: fichier_question_ keeps the name as the list gave it. In
  // Windows-1252 a character is one byte, so the text can be converted char by char.
  std::string majuscules = *nom_1252;
  for (char& c : majuscules) c = majuscule(c);
  Sélection_->setText(QStringLiteral("Souhaitez-vous convertir le fichier :") + '\n' +
                      nom_affiche(Sélection_, texte_qt(majuscules)));
  OK1_->show();
  OK1_->setEnabled(true);
  OK1_->setFocus();
  Annuler1_->show();
  Annuler1_->setEnabled(true);
  Source_Cible_->show();
  Commentaire_->setText(QStringLiteral(" "));
  // Recorded apart from the lists, so that the run converts the file asked about even if another
  // folder or file is selected before OK.
  dossier_question_ = Dir1_->chemin();
  fichier_question_ = nom;
}

void Fenetre_Principale::Annuler1_Click() {
  question_retiree();
  etat(en_1252("Traitement annulé."));
  File1_->relire();
  cadence_.changement(*File1_);
  // etat() may leave its text waiting when the window was drawn less than a frame ago; this draws
  // the text and the list now.
  cadence_.dessiner();
  dossier_question_.clear();
  fichier_question_.clear();
}

// Runs the conversion to its end on this thread. fin starts as Echec, so a run left by an
// exception is announced as interrupted.
void Fenetre_Principale::OK1_Click() {
  Services services = Services_de(systeme_, *this);
  // The run reports its own faults; anything else it meets is shown here and goes no further.
  bool imprevue = false;
  std::string cause;
  Fin_Execution fin = Fin_Execution::Echec;
  // fichiers_changes() sets this during the run; if it is still false at the end,
  // apres_execution() reads the file list again.
  liste_relue_ = false;
  try {
    // The qualified name is needed: inside this method, OK1_Click alone names the method itself.
    fin = orvalis::OK1_Click(programme_, execution_, services);
  } catch (const std::exception& e) {
    imprevue = true;
    cause = en_1252(e.what());
  } catch (...) {
    imprevue = true;
  }
  // The window is put back to rest before the error is shown, because the message waits for the
  // user.
  apres_execution(fin);
  if (!imprevue) return;
  std::string texte = en_1252("Le traitement s'est arrêté sur une erreur imprévue.");
  // The parentheses make "Cause : " + cause a string first. Without them, the newline character
  // would be added to the address of the literal, as a number.
  if (!cause.empty()) texte += '\n' + ("Cause : " + cause);
  // A failure while showing the message stops here, since an exception must not pass through Qt's
  // signal handling.
  try {
    boite_.message(texte, Style_Critique, "Erreur", {});
  } catch (...) {
  }
}

namespace {

std::string fin_en_mots(Fin_Execution fin) {
  // There is no default case, so a compiler that checks switches can point out an ending added to
  // the enumeration and not handled here. The last return covers a value outside it.
  switch (fin) {
    case Fin_Execution::Terminee: return en_1252("Traitement terminé.");
    case Fin_Execution::Echec: return "Traitement interrompu.";
    case Fin_Execution::Paire_refusee:
    case Fin_Execution::Remplacement_refuse:
    case Fin_Execution::Trop_de_lignes:
    case Fin_Execution::Fichier_protege:
    case Fin_Execution::Fichier_non_QIF:
    case Fin_Execution::Forme_refusee:
    case Fin_Execution::Deja_ecrit: return en_1252("Traitement annulé.");
  }
  return "Traitement interrompu.";
}

}  // namespace

void Fenetre_Principale::apres_execution(Fin_Execution fin) {
  // The lines go back to the system: moved out into a table that frees them here (assigning an
  // empty table would keep the storage).
  { const Tableau_Lignes rendues(std::move(execution_.Table_Lignes)); }
  // A moved-from table is valid, but its contents are unspecified; clear() makes it surely empty
  // for the next run.
  execution_.Table_Lignes.clear();
  dossier_question_.clear();
  fichier_question_.clear();
  question_retiree();
  progression_terminee();
  etat(fin_en_mots(fin));
  if (!liste_relue_) fichiers_changes();
  // The window as the run leaves it is on screen before the program waits for the user.
  cadence_.dessiner();
}

void Fenetre_Principale::changeEvent(QEvent* evenement) {
  QMainWindow::changeEvent(evenement);
  // The event comes both when the window gains activation and when it loses it. The list is read
  // again only on gaining it, as files may have changed in the meantime.
  if (evenement->type() == QEvent::ActivationChange && isActiveWindow()) File1_->relire();
}

// What the run drives.

int32_t Fenetre_Principale::message(const std::string& texte, int32_t style, const std::string& titre,
                                    const Reference_Aide& aide) {
  return boite_.message(texte, style, titre, aide);
}

std::string Fenetre_Principale::dossier_choisi() {
  // This method and fichier_choisi() both test fichier_question_, so that folder and file come
  // from the same source: the question if there is one, the lists otherwise.
  const QString dossier = fichier_question_.isEmpty() ? Dir1_->chemin() : dossier_question_;
  if (auto d = chemin_1252(dossier)) return *d;
  return en_1252(QDir::toNativeSeparators(dossier).toStdString());
}

std::string Fenetre_Principale::fichier_choisi() {
  // A name without a Windows-1252 form cannot be opened under that name: the run says so.
  const QString nom = fichier_question_.isEmpty() ? File1_->fichier() : fichier_question_;
  if (auto n = texte_1252(nom)) return *n;
  return en_1252(nom.toStdString());
}

bool Fenetre_Principale::legende(QLabel* etiquette, const std::string& texte) {
  const QString nouveau = texte_qt(texte);
  // The result tells the caller whether anything has to be drawn: setting the same text again
  // marks nothing.
  if (etiquette->text() == nouveau) return false;
  etiquette->setText(nouveau);
  return true;
}

void Fenetre_Principale::montrer(QWidget* controle, bool visible) {
  // isVisibleTo() leaves aside whether the window itself is shown, so the comparison also holds
  // before it opens or while it is minimised.
  if (controle->isVisibleTo(this) == visible) return;
  controle->setVisible(visible);
  if (visible)
    cadence_.changement(*controle);
  else if (QWidget* parent = controle->parentWidget())
    cadence_.changement(*parent, controle->geometry());
}

void Fenetre_Principale::execution_commencee() {
  // Only the buttons go, so that the run cannot be started a second time; the question stays
  // readable until question_retiree().
  montrer(OK1_, false);
  montrer(Annuler1_, false);
}

void Fenetre_Principale::question_retiree() {
  // Can be called when part of the question is already gone: what is blank or hidden is left alone
  // and adds nothing to draw.
  if (legende(Sélection_, " ")) cadence_.changement(*Sélection_);
  montrer(Source_Cible_, false);
  montrer(OK1_, false);
  montrer(Annuler1_, false);
}

// Each step of a run is told here: the window is drawn with it.
void Fenetre_Principale::etat(const std::string& texte) {
  if (legende(Commentaire_, texte)) cadence_.etape(*Commentaire_);
}

void Fenetre_Principale::progression_commencee(int32_t lignes) {
  ProgressBar1_->bornes(1, lignes);
  // A bar already on screen is marked here, because montrer() does nothing for it; a hidden one is
  // marked by montrer().
  if (ProgressBar1_->isVisibleTo(this)) cadence_.changement(*ProgressBar1_);
  montrer(ProgressBar1_, true);
}

// Some thousand times a run, and at its last line.
void Fenetre_Principale::progression(int32_t ligne) {
  if (ProgressBar1_->avancer(ligne) && ProgressBar1_->isVisibleTo(this))
    cadence_.changement(*ProgressBar1_);
  else
    cadence_.verifier();
}

void Fenetre_Principale::progression_terminee() {
  if (!ProgressBar1_->isVisibleTo(this)) return;
  // Back to the first line before hiding, so that the bar does not reappear with the blocks of the
  // finished run.
  progression(1);
  montrer(ProgressBar1_, false);
}

// The list is drawn again with the window's next drawing, as soon as the run lets it.
void Fenetre_Principale::fichiers_changes() {
  File1_->relire();
  // Tells apres_execution() that the list is already up to date, which spares a second reading of
  // the folder.
  liste_relue_ = true;
}

}  // namespace orvalis
