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
  return en_1252("\nRecherchez, puis sélectionnez par un double-clic le  \n"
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
  return en_1252("Ce logiciel est distribué gratuitement\u00A0: vous pouvez\n"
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

  auto* EuroIcone = new QLabel(this);
  EuroIcone->setObjectName("EuroIcone");
  EuroIcone->setPixmap(Icone_Euro());
  EuroIcone->setAlignment(Qt::AlignCenter);
  placer(EuroIcone, 240, 120, 540, 540);

  auto* Cadre_pour_faire_joli = new QGroupBox(this);
  Cadre_pour_faire_joli->setObjectName("Cadre_pour_faire_joli");
  placer(Cadre_pour_faire_joli, 1080, 0, 5295, 3615);

  auto* Contenu_Guide = new QLabel(texte_qt(Texte_Guide()), Cadre_pour_faire_joli);
  Contenu_Guide->setObjectName("Contenu_Guide");
  Contenu_Guide->setTextFormat(Qt::PlainText);
  Contenu_Guide->setWordWrap(true);
  Contenu_Guide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placer(Contenu_Guide, 120, 120, 5055, 3375);

  auto* Line1 = new QFrame(this);
  Line1->setObjectName("Line1");
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Plain);
  QPalette gris = Line1->palette();
  gris.setColor(QPalette::WindowText, Qt::gray);
  Line1->setPalette(gris);
  Line1->setGeometry(twips_x(this, 90), twips_y(this, 3765), twips_x(this, 6600 - 90), 1);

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

  auto* Avertissement = new QLabel(texte_qt(Texte_Avertissement()), this);
  Avertissement->setObjectName("Avertissement");
  Avertissement->setTextFormat(Qt::PlainText);
  Avertissement->setWordWrap(true);
  Avertissement->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette noir = Avertissement->palette();
  noir.setColor(QPalette::WindowText, Qt::black);
  Avertissement->setPalette(noir);
  placer(Avertissement, 120, 4680, 4830, 1665);

  // Where a font needs more room than the arrangement gives: the guide's frame widens until each of
  // its written lines fits (only the last paragraph is the label's to wrap), pushing the button and
  // the window's right edge; it grows downwards and pushes what lies below it; the check box pushes
  // the button to the right; the notice grows downwards. The window grows with them.
  int plus_longue = 0;
  const QStringList lignes = Contenu_Guide->text().split('\n');
  for (qsizetype k = 0; k + 1 < lignes.size(); ++k)
    plus_longue = std::max(plus_longue, Contenu_Guide->fontMetrics().horizontalAdvance(lignes[k]) + 1);
  const int elargissement = std::max(0, plus_longue - Contenu_Guide->width());
  Contenu_Guide->resize(Contenu_Guide->width() + elargissement, Contenu_Guide->height());
  Cadre_pour_faire_joli->resize(Cadre_pour_faire_joli->width() + elargissement, Cadre_pour_faire_joli->height());
  Guide_lu_->move(Guide_lu_->x() + elargissement, Guide_lu_->y());

  const int bas_guide = std::max(0, Contenu_Guide->heightForWidth(Contenu_Guide->width()) - Contenu_Guide->height());
  Contenu_Guide->resize(Contenu_Guide->width(), Contenu_Guide->height() + bas_guide);
  Cadre_pour_faire_joli->resize(Cadre_pour_faire_joli->width(), Cadre_pour_faire_joli->height() + bas_guide);
  for (QWidget* dessous : {static_cast<QWidget*>(Line1), static_cast<QWidget*>(Check1_),
                           static_cast<QWidget*>(Guide_lu_), static_cast<QWidget*>(Avertissement)})
    dessous->move(dessous->x(), dessous->y() + bas_guide);
  const int ecart = twips_x(this, 150);
  const int droite_bouton = std::max(0, Check1_->geometry().right() + ecart - Guide_lu_->x());
  Guide_lu_->move(Guide_lu_->x() + droite_bouton, Guide_lu_->y());
  const int bas_avis = std::max(0, Avertissement->heightForWidth(Avertissement->width()) - Avertissement->height());
  Avertissement->resize(Avertissement->width(), Avertissement->height() + bas_avis);
  const int elargi = std::max(0, Guide_lu_->geometry().right() + 1 + twips_x(this, 225) - twips_x(this, 6690));
  Line1->resize(Line1->width() + elargi, Line1->height());
  setFixedSize(twips_x(this, 6690) + elargi, twips_y(this, 6450) + bas_guide + bas_avis);

  Form_Load();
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
