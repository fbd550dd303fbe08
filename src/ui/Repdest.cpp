#include "ui/Repdest.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "amounts/Formes_Nombres.h"
#include "base/Windows1252.h"
#include "platform/qt/Texte_Qt.h"
#include "settings/Fichier_Ini.h"
#include "settings/Reecriture_Ini.h"
#include "ui/Centrage.h"
#include "ui/Disposition.h"
#include "ui/Listes_Disque.h"

namespace orvalis {
namespace {

// Folder names ignore letter case on Windows only; elsewhere the upper-case name would be another
// folder, so the folder is stored as chosen.
#ifdef _WIN32
constexpr bool Noms_Sans_Casse = true;
#else
constexpr bool Noms_Sans_Casse = false;
#endif

}  // namespace

Repdest::Repdest(Etat_Programme& p, Systeme_Fichiers& fichiers, Boite_Message& boite, const std::string& Type_dossier,
                 QWidget* parent, Volumes* volumes)
    : QDialog(parent), p_(p), fichiers_(fichiers), boite_(boite), Type_dossier_(Type_dossier) {
  if (volumes == nullptr) {
    volumes_machine_ = Volumes_de_la_machine();
    volumes = volumes_machine_.get();
  }
  setObjectName("Repdest");
  setWindowTitle(QStringLiteral("Choix du dossier de destination"));
  setModal(true);

  auto* Label1 = new QLabel(
      QStringLiteral("Sélectionnez le répertoire de destination par un double-clic et confirmez avec le bouton OK."),
      this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placer(Label1, 120, 240, 4455, 615);

  Drive2_ = new Liste_Unites(*volumes, this);
  Drive2_->setObjectName("Drive2");
  placer(Drive2_, 120, 960, 2292, 315);
  Drive2_->resize(Drive2_->width(), std::max(Drive2_->height(), Drive2_->sizeHint().height()));
  connect(Drive2_, &Liste_Unites::uniteChoisie, this, &Repdest::Drive2_Change);

  Dir2_ = new Liste_Dossiers(this);
  Dir2_->setObjectName("Dir2");
  placer(Dir2_, 2520, 960, 3372, 2565);

  OK_Rep_Dest_ = new QPushButton(QStringLiteral("OK"), this);
  OK_Rep_Dest_->setObjectName("OK_Rep_Dest");
  placer(OK_Rep_Dest_, 5040, 360, 852, 372);
  elargir_au_libelle(OK_Rep_Dest_);
  connect(OK_Rep_Dest_, &QPushButton::clicked, this, &Repdest::OK_Rep_Dest_Click);

  // A label that needs more lines than the arrangement gives pushes the lists down, and the window
  // grows by as much.
  const int manque = std::max(0, Label1->heightForWidth(Label1->width()) - Label1->height());
  Label1->resize(Label1->width(), Label1->height() + manque);
  const int descente = std::max(0, Label1->geometry().bottom() + twips_y(this, 120) - Drive2_->y());
  Drive2_->move(Drive2_->x(), Drive2_->y() + descente);
  Dir2_->move(Dir2_->x(), Dir2_->y() + descente);
  setFixedSize(twips_x(this, 6195), twips_y(this, 3780) + descente);

  Form_Load();
}

Repdest::~Repdest() = default;

void Repdest::Form_Load() {
  centrer_sur_ecran(this);
  // The lists open on the process's current folder and its volume.
  const QString courant = QDir::currentPath();
  Drive2_->montrer_unite_de(courant);
  Dir2_->ouvrir(courant);
}

void Repdest::Drive2_Change() {
  const int32_t faute = Drive2_->ouvrir();
  if (faute == 0) {
    Dir2_->ouvrir(Drive2_->racine());
  } else if (faute == Peripherique_indisponible) {
    // The drive list keeps showing the volume; the folder list stays where it was.
    boite_.message(en_1252("Unite ") + Drive2_->nom() + en_1252(" non disponible !"), Style_Critique,
                   en_1252("Choix du fichier"), {});
  }
}

void Repdest::OK_Rep_Dest_Click() {
  const std::optional<std::string> dossier = chemin_1252(Dir2_->chemin());
  if (!dossier) {
    // The settings file holds Windows-1252 texts only.
    boite_.message(en_1252("Le nom de ce dossier contient des caractères que le fichier des paramètres ne peut pas "
                           "enregistrer.\nChoisissez un autre dossier."),
                   Style_Exclamation, en_1252("Choix du dossier de destination"), {});
    return;
  }
  if (dossier->size() > Longueur_Max_Valeur) {
    // The settings file keeps the first 80 characters of a value: the folder would come back cut
    // at the next start, and every run would then fail on a folder that does not exist.
    boite_.message(en_1252("Le nom de ce dossier compte ") + Forme_entier(static_cast<int64_t>(dossier->size())) +
                       en_1252(" caractères : le fichier des paramètres n'en garde que ") +
                       Forme_entier(static_cast<int64_t>(Longueur_Max_Valeur)) + "." + '\n' +
                       "Choisissez un dossier dont le nom est plus court.",
                   Style_Exclamation, en_1252("Choix du dossier de destination"), {});
    return;
  }
  Maj_ini_Dossier(p_, fichiers_, Type_dossier_, *dossier, Noms_Sans_Casse);
  accept();
}

}  // namespace orvalis
