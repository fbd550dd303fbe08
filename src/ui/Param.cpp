#include "ui/Param.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/Texte_Qt.h"
#include "settings/Reecriture_Ini.h"
#include "ui/Centrage.h"
#include "ui/Disposition.h"
#include "ui/Repdest.h"

namespace orvalis {
namespace {

QGroupBox* cadre(QWidget* parent, const char* nom, const char* titre, int gauche, int haut, int largeur, int hauteur) {
  auto* c = new QGroupBox(QString::fromUtf8(titre), parent);
  c->setObjectName(nom);
  placer(c, gauche, haut, largeur, hauteur);
  // The title is drawn in the frame's border: the frame is at least as wide as it.
  if (c->minimumSizeHint().width() > c->width()) c->resize(c->minimumSizeHint().width(), c->height());
  return c;
}

QPushButton* bouton(QWidget* parent, const char* nom, const char* texte, int gauche, int haut, int largeur,
                    int hauteur) {
  auto* b = new QPushButton(QString::fromUtf8(texte), parent);
  b->setObjectName(nom);
  b->setAutoDefault(false);
  placer(b, gauche, haut, largeur, hauteur);
  elargir_au_libelle(b);
  return b;
}

// Moves the widget right until it clears the one on its left by the gap.
int degager(const QWidget* gauche, QWidget* droite, int ecart) {
  const int decalage = std::max(0, gauche->geometry().right() + 1 + ecart - droite->x());
  droite->move(droite->x() + decalage, droite->y());
  return decalage;
}

}  // namespace

// Oui and Non in each of the two upper frames, each writing its setting as it is clicked; the
// design selects Oui.
struct Param::Choix_Reglage {
  QRadioButton* Param::*bouton;
  QGroupBox* Param::*cadre;
  const char* nom;
  const char* texte;
  int gauche, largeur;
  std::string Etat_Programme::*reglage;
  const char* valeur;
};
const Param::Choix_Reglage Param::Choix[4] = {
    {&Param::Option1_, &Param::Frame1_, "Option1", "Oui", 360, 612, &Etat_Programme::CRCR, "O"},
    {&Param::Option2_, &Param::Frame1_, "Option2", "Non", 1440, 852, &Etat_Programme::CRCR, "N"},
    {&Param::Option3_, &Param::Frame4_, "Option3", "Oui", 360, 612, &Etat_Programme::CRHD, "O"},
    {&Param::Option4_, &Param::Frame4_, "Option4", "Non", 1440, 852, &Etat_Programme::CRHD, "N"},
};

Param::Param(Etat_Programme& p, Systeme_Fichiers& fichiers, Boite_Message& boite, QWidget* parent, Volumes* volumes)
    : QDialog(parent), p_(p), fichiers_(fichiers), boite_(boite), volumes_(volumes) {
  setObjectName("Param");
  setWindowTitle(QString::fromUtf8("Paramètres"));
  setModal(true);
  construire_cadres();
  construire_options();
  construire_dossiers();
  construire_boutons();
  ajuster_au_texte();
  Form_Load();
}

void Param::construire_cadres() {
  Frame1_ = cadre(this, "Frame1", "Création d'un compte-rendu", 240, 240, 2895, 852);
  Frame4_ = cadre(this, "Frame4", "Horodatage du fichier compte-rendu", 3480, 240, 2895, 852);
  Frame3_ = cadre(this, "Frame3", "Dossier de destination compte-rendu", 240, 1440, 4812, 852);
  Frame2_ = cadre(this, "Frame2", "Dossier de destination nouveau fichier QIF", 240, 2640, 4812, 852);
}

void Param::construire_options() {
  for (const Choix_Reglage& c : Choix) {
    QRadioButton* b = this->*c.bouton = new QRadioButton(QString::fromUtf8(c.texte), this->*c.cadre);
    b->setObjectName(c.nom);
    placer(b, c.gauche, 360, c.largeur, 252);
    elargir_au_texte(b);
    // A click writes at once: the two report settings are rewritten together.
    connect(b, &QRadioButton::clicked, this, [this, reglage = c.reglage, valeur = c.valeur] {
      p_.*reglage = valeur;
      Maj_ini_CRCR(p_, fichiers_, p_.CRCR, p_.CRHD);
    });
  }
  Option1_->setChecked(true);
  Option3_->setChecked(true);
}

void Param::construire_dossiers() {
  Label2_ = new QLabel(Frame3_);
  Label2_->setObjectName("Label2");
  Label1_ = new QLabel(Frame2_);
  Label1_->setObjectName("Label1");
  for (QLabel* l : {Label1_, Label2_}) {
    l->setTextFormat(Qt::PlainText);
    // Sized to its text when the window opens; as tall as a line from now, so that the frame holds it.
    placer(l, 120, 360, 0, 0);
    l->resize(0, l->fontMetrics().height());
  }
}

void Param::construire_boutons() {
  Command2_ = bouton(this, "Command2", "Changer le dossier", 5400, 1680, 1452, 492);
  Command1_ = bouton(this, "Command1", "Changer le dossier", 5400, 2880, 1455, 492);
  Command3_ = bouton(this, "Command3", "Sauvegarder et quitter", 240, 3840, 1812, 492);
  connect(Command1_, &QPushButton::clicked, this, [this] { Changer_dossier("QIF"); });
  connect(Command2_, &QPushButton::clicked, this, [this] { Changer_dossier("CR"); });
  connect(Command3_, &QPushButton::clicked, this, &QDialog::accept);
}

// Where a font needs more room than the arrangement gives: Non moves right of a wider Oui, options
// widen their frame, a wider frame pushes what stands on its right (the two folder frames and
// their buttons stay aligned), a taller title pushes its row and every row below it down. The
// window grows by what goes beyond its edges.
void Param::ajuster_au_texte() {
  degager(Option1_, Option2_, twips_x(this, 120));
  degager(Option3_, Option4_, twips_x(this, 120));
  for (const Choix_Reglage& c : Choix) {
    QGroupBox* cadre = this->*c.cadre;
    const int besoin = (this->*c.bouton)->geometry().right() + 1 + twips_x(this, 120);
    if (besoin > cadre->width()) cadre->resize(besoin, cadre->height());
  }
  const int largeur_dossiers = std::max(Frame3_->width(), Frame2_->width());
  Frame3_->resize(largeur_dossiers, Frame3_->height());
  Frame2_->resize(largeur_dossiers, Frame2_->height());
  const int ecart = twips_x(this, 345);
  degager(Frame1_, Frame4_, ecart);
  degager(Frame3_, Command2_, ecart);
  degager(Frame2_, Command1_, ecart);
  const int gauche_boutons = std::max(Command1_->x(), Command2_->x());
  Command1_->move(gauche_boutons, Command1_->y());
  Command2_->move(gauche_boutons, Command2_->y());
  const int descente = descendre_sous_titres();

  const int marge = twips_x(this, 240);
  int droite = twips_x(this, 7095);
  for (const QWidget* w : {static_cast<QWidget*>(Frame4_), static_cast<QWidget*>(Command1_),
                           static_cast<QWidget*>(Command2_), static_cast<QWidget*>(Command3_)})
    droite = std::max(droite, w->geometry().right() + 1 + marge);
  setFixedSize(droite, twips_y(this, 4680) + descente);
}

int Param::descendre_sous_titres() {
  int descente = 0;
  const auto descendre = [&](std::initializer_list<QWidget*> rangee) {
    for (QWidget* w : rangee) w->move(w->x(), w->y() + descente);
  };
  const int haut1 = loger_sous_titre(Frame1_), haut4 = loger_sous_titre(Frame4_);
  Frame1_->resize(Frame1_->width(), std::max(Frame1_->height(), Frame4_->height()));
  Frame4_->resize(Frame4_->width(), Frame1_->height());
  descente += std::max(haut1, haut4);
  descendre({Frame3_, Command2_});
  descente += loger_sous_titre(Frame3_);
  descendre({Frame2_, Command1_});
  descente += loger_sous_titre(Frame2_);
  descendre({Command3_});
  return descente;
}

void Param::Form_Load() {
  centrer_sur_ecran(this);
  // Showing the settings changes none: setChecked does not emit clicked. A value other than O or N
  // leaves the design's Oui.
  if (p_.CRCR == "O") Option1_->setChecked(true);
  if (p_.CRCR == "N") Option2_->setChecked(true);
  if (p_.CRHD == "O") Option3_->setChecked(true);
  if (p_.CRHD == "N") Option4_->setChecked(true);
  // A folder longer than its frame is shortened in the middle; the whole of it is in the tooltip.
  for (auto [label, dossier] : {std::pair{Label1_, &p_.DEST}, std::pair{Label2_, &p_.DECR}}) {
    const QString texte = texte_qt(*dossier);
    const int place = label->parentWidget()->width() - 2 * label->x();
    const QString montre = label->fontMetrics().elidedText(texte, Qt::ElideMiddle, place);
    label->setText(montre);
    label->setToolTip(montre == texte ? QString() : texte);
    label->adjustSize();
  }
}

void Param::Changer_dossier(const char* type) {
  Type_dossier_ = type;
  done(QDialog::Accepted);
}

int Param::exec() {
  const int resultat = QDialog::exec();
  if (Type_dossier_.empty()) return resultat;
  Repdest destination(p_, fichiers_, boite_, Type_dossier_, parentWidget(), volumes_);
  if (destination.exec() != QDialog::Accepted) return resultat;
  Param suivant(p_, fichiers_, boite_, parentWidget(), volumes_);
  return suivant.exec();
}

}  // namespace orvalis
