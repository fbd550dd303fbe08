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

QPushButton* bouton(QWidget* parent, const char* nom, const char* texte, int gauche, int haut, int largeur, int hauteur) {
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

Param::Param(Etat_Programme& p, Systeme_Fichiers& fichiers, Boite_Message& boite, QWidget* parent, Volumes* volumes)
    : QDialog(parent), p_(p), fichiers_(fichiers), boite_(boite), volumes_(volumes) {
  setObjectName("Param");
  setWindowTitle(QString::fromUtf8("Paramètres"));
  setModal(true);

  QGroupBox* Frame1 = cadre(this, "Frame1", "Création d'un compte-rendu", 240, 240, 2895, 852);
  QGroupBox* Frame4 = cadre(this, "Frame4", "Horodatage du fichier compte-rendu", 3480, 240, 2895, 852);
  QGroupBox* Frame3 = cadre(this, "Frame3", "Dossier de destination compte-rendu", 240, 1440, 4812, 852);
  QGroupBox* Frame2 = cadre(this, "Frame2", "Dossier de destination nouveau fichier QIF", 240, 2640, 4812, 852);

  // Oui and Non in each of the two upper frames; the design selects Oui.
  struct Choix {
    QRadioButton*& bouton;
    QGroupBox* cadre;
    const char* nom;
    const char* texte;
    int gauche, largeur;
    std::string Etat_Programme::*reglage;
    const char* valeur;
  };
  const Choix choix[] = {
      {Option1_, Frame1, "Option1", "Oui", 360, 612, &Etat_Programme::CRCR, "O"},
      {Option2_, Frame1, "Option2", "Non", 1440, 852, &Etat_Programme::CRCR, "N"},
      {Option3_, Frame4, "Option3", "Oui", 360, 612, &Etat_Programme::CRHD, "O"},
      {Option4_, Frame4, "Option4", "Non", 1440, 852, &Etat_Programme::CRHD, "N"},
  };
  for (const Choix& c : choix) {
    c.bouton = new QRadioButton(QString::fromUtf8(c.texte), c.cadre);
    c.bouton->setObjectName(c.nom);
    placer(c.bouton, c.gauche, 360, c.largeur, 252);
    elargir_au_texte(c.bouton);
    // A click writes at once: the two report settings are rewritten together.
    connect(c.bouton, &QRadioButton::clicked, this, [this, reglage = c.reglage, valeur = c.valeur] {
      p_.*reglage = valeur;
      Maj_ini_CRCR(p_, fichiers_, p_.CRCR, p_.CRHD);
    });
  }
  Option1_->setChecked(true);
  Option3_->setChecked(true);

  Label2_ = new QLabel(Frame3);
  Label2_->setObjectName("Label2");
  Label1_ = new QLabel(Frame2);
  Label1_->setObjectName("Label1");
  for (QLabel* l : {Label1_, Label2_}) {
    l->setTextFormat(Qt::PlainText);
    // Sized to its text when the window opens; as tall as a line from now, so that the frame holds it.
    placer(l, 120, 360, 0, 0);
    l->resize(0, l->fontMetrics().height());
  }

  QPushButton* Command2 = bouton(this, "Command2", "Changer le dossier", 5400, 1680, 1452, 492);
  QPushButton* Command1 = bouton(this, "Command1", "Changer le dossier", 5400, 2880, 1455, 492);
  QPushButton* Command3 = bouton(this, "Command3", "Sauvegarder et quitter", 240, 3840, 1812, 492);
  connect(Command1, &QPushButton::clicked, this, [this] { Changer_dossier("QIF"); });
  connect(Command2, &QPushButton::clicked, this, [this] { Changer_dossier("CR"); });
  connect(Command3, &QPushButton::clicked, this, &QDialog::accept);

  // Where a font needs more room than the arrangement gives: Non moves right of a wider Oui, options
  // widen their frame, a wider frame pushes what stands on its right (the two folder frames and
  // their buttons stay aligned), a taller title pushes its row and every row below it down. The
  // window grows by what goes beyond its edges.
  degager(Option1_, Option2_, twips_x(this, 120));
  degager(Option3_, Option4_, twips_x(this, 120));
  for (const Choix& c : choix) {
    const int besoin = c.bouton->geometry().right() + 1 + twips_x(this, 120);
    if (besoin > c.cadre->width()) c.cadre->resize(besoin, c.cadre->height());
  }
  const int largeur_dossiers = std::max(Frame3->width(), Frame2->width());
  Frame3->resize(largeur_dossiers, Frame3->height());
  Frame2->resize(largeur_dossiers, Frame2->height());
  const int ecart = twips_x(this, 345);
  degager(Frame1, Frame4, ecart);
  degager(Frame3, Command2, ecart);
  degager(Frame2, Command1, ecart);
  const int gauche_boutons = std::max(Command1->x(), Command2->x());
  Command1->move(gauche_boutons, Command1->y());
  Command2->move(gauche_boutons, Command2->y());

  int descente = 0;
  const auto descendre = [&](std::initializer_list<QWidget*> rangee) {
    for (QWidget* w : rangee) w->move(w->x(), w->y() + descente);
  };
  const int haut1 = loger_sous_titre(Frame1), haut4 = loger_sous_titre(Frame4);
  Frame1->resize(Frame1->width(), std::max(Frame1->height(), Frame4->height()));
  Frame4->resize(Frame4->width(), Frame1->height());
  descente += std::max(haut1, haut4);
  descendre({Frame3, Command2});
  descente += loger_sous_titre(Frame3);
  descendre({Frame2, Command1});
  descente += loger_sous_titre(Frame2);
  descendre({Command3});

  const int marge = twips_x(this, 240);
  int droite = twips_x(this, 7095);
  for (const QWidget* w : {static_cast<QWidget*>(Frame4), static_cast<QWidget*>(Command1),
                           static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3)})
    droite = std::max(droite, w->geometry().right() + 1 + marge);
  setFixedSize(droite, twips_y(this, 4680) + descente);

  Form_Load();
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
