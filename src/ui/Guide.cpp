#include "ui/Guide.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "base/Windows1252.h"
#include "platform/qt/Texte_Qt.h"
#include "settings/Reecriture_Ini.h"
#include "ui/Centrage.h"
#include "ui/Disposition.h"

namespace orvalis {
namespace {

// The guide's lines as they are written: the trailing spaces belong to them, and the last three
// pieces make one paragraph that the label wraps.
std::string Texte_Guide() {
  return en_1252(
      "\nRecherchez, puis sélectionnez par un double-clic le  \n"
      "fichier à convertir. Le nom du fichier créé commencera\n"
      "par 'New_'.\n"
      "Exemple: 'Cpte01.QIF' deviendra 'New_Cpte01.QIF'.\n"
      "\n"
      "Ne pas oublier de bien préciser la version Quicken qui\n"
      "a créé le fichier. \n"
      "Dans la barre de Menus, le Choix Fichier/Paramètres vous "
      "permet de choisir le dossier de destination du nouveau "
      "fichier, ainsi que de créer ou non un compte-rendu.");
}

// Seven pieces, a line feed between each two; the single spaces leave a blank line between the
// paragraphs.
std::string Texte_Avertissement() {
  return en_1252(
      "Ce logiciel est distribué gratuitement\u00A0: vous pouvez\n"
      "le copier et le donner librement, sans le vendre.\n"
      "Il est fourni en l'état, sans aucune garantie.\n"
      " \n"
      "L’auteur ne garantit ni son bon fonctionnement, ni l’adéquation du logiciel à un usage particulier.\n"
      " \n"
      "Vous l’utilisez à vos propres risques.");
}

// A yellow euro sign on blue, 32 pixels square: an open circle crossed by two bars.
QPixmap Icone_Euro() {
  QPixmap image(32, 32);
  image.fill(QColor(0, 51, 153));
  QPainter peintre(&image);
  peintre.setRenderHint(QPainter::Antialiasing);
  QPen trait(QColor(255, 204, 0), 3.2, Qt::SolidLine, Qt::FlatCap);
  peintre.setPen(trait);
  peintre.drawArc(QRectF(8.5, 6.5, 19, 19), 45 * 16, 270 * 16);
  trait.setWidthF(2.4);
  peintre.setPen(trait);
  peintre.drawLine(QPointF(4.5, 13.5), QPointF(19.5, 13.5));
  peintre.drawLine(QPointF(4.5, 18.5), QPointF(18.5, 18.5));
  return image;
}

}  // namespace

Guide::Guide(Etat_Programme& p, Systeme_Fichiers& fichiers, QWidget* parent)
    : QDialog(parent), p_(p), fichiers_(fichiers) {
  setObjectName("Guide");
  setWindowTitle(QStringLiteral("Mode d'emploi"));
  setModal(true);
  construire_guide();
  construire_reponse();
  construire_avertissement();
  ajuster_au_texte();
  Form_Load();
}

void Guide::construire_guide() {
  auto* EuroIcone = new QLabel(this);
  EuroIcone->setObjectName("EuroIcone");
  EuroIcone->setPixmap(Icone_Euro());
  EuroIcone->setAlignment(Qt::AlignCenter);
  placer(EuroIcone, 240, 120, 540, 540);

  Cadre_pour_faire_joli_ = new QGroupBox(this);
  Cadre_pour_faire_joli_->setObjectName("Cadre_pour_faire_joli");
  placer(Cadre_pour_faire_joli_, 1080, 0, 5295, 3615);

  Contenu_Guide_ = new QLabel(texte_qt(Texte_Guide()), Cadre_pour_faire_joli_);
  Contenu_Guide_->setObjectName("Contenu_Guide");
  Contenu_Guide_->setTextFormat(Qt::PlainText);
  Contenu_Guide_->setWordWrap(true);
  Contenu_Guide_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placer(Contenu_Guide_, 120, 120, 5055, 3375);

  Line1_ = new QFrame(this);
  Line1_->setObjectName("Line1");
  Line1_->setFrameShape(QFrame::HLine);
  Line1_->setFrameShadow(QFrame::Plain);
  QPalette gris = Line1_->palette();
  gris.setColor(QPalette::WindowText, Qt::gray);
  Line1_->setPalette(gris);
  Line1_->setGeometry(twips_x(this, 90), twips_y(this, 3765), twips_x(this, 6600 - 90), 1);
}

void Guide::construire_reponse() {
  Check1_ = new QCheckBox(QStringLiteral("Ne plus me demander de lire le mode d'emploi"), this);
  Check1_->setObjectName("Check1");
  placer(Check1_, 1200, 3960, 3852, 372);
  elargir_au_texte(Check1_);
  connect(Check1_, &QCheckBox::clicked, this, &Guide::Check1_Click);

  Guide_lu_ = new QPushButton(QStringLiteral("OK"), this);
  Guide_lu_->setObjectName("Guide_lu");
  Guide_lu_->setDefault(true);
  placer(Guide_lu_, 5205, 3960, 1260, 345);
  elargir_au_libelle(Guide_lu_);
  connect(Guide_lu_, &QPushButton::clicked, this, &QDialog::accept);
}

void Guide::construire_avertissement() {
  Avertissement_ = new QLabel(texte_qt(Texte_Avertissement()), this);
  Avertissement_->setObjectName("Avertissement");
  Avertissement_->setTextFormat(Qt::PlainText);
  Avertissement_->setWordWrap(true);
  Avertissement_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette noir = Avertissement_->palette();
  noir.setColor(QPalette::WindowText, Qt::black);
  Avertissement_->setPalette(noir);
  placer(Avertissement_, 120, 4680, 4830, 1665);
}

// Where a font needs more room than the arrangement gives: the guide's frame widens until each of
// its written lines fits (only the last paragraph is the label's to wrap), pushing the button and
// the window's right edge; it grows downwards and pushes what lies below it; the check box pushes
// the button to the right; the notice grows downwards. The window grows with them.
void Guide::ajuster_au_texte() {
  int plus_longue = 0;
  const QStringList lignes = Contenu_Guide_->text().split('\n');
  for (qsizetype k = 0; k + 1 < lignes.size(); ++k)
    plus_longue = std::max(plus_longue, Contenu_Guide_->fontMetrics().horizontalAdvance(lignes[k]) + 1);
  const int elargissement = std::max(0, plus_longue - Contenu_Guide_->width());
  Contenu_Guide_->resize(Contenu_Guide_->width() + elargissement, Contenu_Guide_->height());
  Cadre_pour_faire_joli_->resize(Cadre_pour_faire_joli_->width() + elargissement, Cadre_pour_faire_joli_->height());
  Guide_lu_->move(Guide_lu_->x() + elargissement, Guide_lu_->y());

  const int bas_guide = std::max(0, Contenu_Guide_->heightForWidth(Contenu_Guide_->width()) - Contenu_Guide_->height());
  Contenu_Guide_->resize(Contenu_Guide_->width(), Contenu_Guide_->height() + bas_guide);
  Cadre_pour_faire_joli_->resize(Cadre_pour_faire_joli_->width(), Cadre_pour_faire_joli_->height() + bas_guide);
  for (QWidget* dessous : {static_cast<QWidget*>(Line1_), static_cast<QWidget*>(Check1_),
                           static_cast<QWidget*>(Guide_lu_), static_cast<QWidget*>(Avertissement_)})
    dessous->move(dessous->x(), dessous->y() + bas_guide);
  const int ecart = twips_x(this, 150);
  const int droite_bouton = std::max(0, Check1_->geometry().right() + ecart - Guide_lu_->x());
  Guide_lu_->move(Guide_lu_->x() + droite_bouton, Guide_lu_->y());
  const int bas_avis = std::max(0, Avertissement_->heightForWidth(Avertissement_->width()) - Avertissement_->height());
  Avertissement_->resize(Avertissement_->width(), Avertissement_->height() + bas_avis);
  const int elargi = std::max(0, Guide_lu_->geometry().right() + 1 + twips_x(this, 225) - twips_x(this, 6690));
  Line1_->resize(Line1_->width() + elargi, Line1_->height());
  setFixedSize(twips_x(this, 6690) + elargi, twips_y(this, 6450) + bas_guide + bas_avis);
}

void Guide::Form_Load() {
  centrer_sur_ecran(this);
  // Showing the setting changes no setting: clicked is not emitted.
  if (p_.MELU == "O") Check1_->setChecked(true);
}

void Guide::Check1_Click(bool coche) {
  p_.MELU = coche ? "O" : "N";
  Maj_ini_MELU(p_, fichiers_);
}

void Guide::keyPressEvent(QKeyEvent* evenement) {
  if (evenement->key() == Qt::Key_Escape && evenement->modifiers() == Qt::NoModifier) {
    Guide_lu_->click();
    return;
  }
  QDialog::keyPressEvent(evenement);
}

}  // namespace orvalis
