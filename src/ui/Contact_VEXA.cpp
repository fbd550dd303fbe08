/*
 * Builds the contact window around the address held in the program state, at fixed positions given
 * in twips. Once the texts have their fonts, the label's size hint decides how much wider the
 * frame and the window must be. The size is then fixed and the window centred, in that order,
 * because centring uses the final width.
 */
#include "ui/Contact_VEXA.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/Texte_Qt.h"
#include "ui/Centrage.h"
#include "ui/Disposition.h"

namespace orvalis {

Contact_VEXA::Contact_VEXA(const Etat_Programme& p, QWidget* parent) : QDialog(parent) {
  setObjectName("Contact_VEXA");
  setWindowTitle(QStringLiteral("Contactez nous !"));
  setModal(true);

  auto* Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  placer(Frame1, 120, 120, 3975, 975);

  Label1_ = new QLabel(texte_qt(p.Adresse_Contact), Frame1);
  Label1_->setObjectName("Label1");
  QFont police = Label1_->font();
  police.setPointSizeF(13.5);
  police.setBold(true);
  Label1_->setFont(police);
  QPalette couleurs = Label1_->palette();
  couleurs.setColor(QPalette::WindowText, Qt::blue);
  Label1_->setPalette(couleurs);
  Label1_->setAlignment(Qt::AlignCenter);
  placer(Label1_, 240, 360, 3495, 375);

  Command1_ = new QPushButton(QStringLiteral("OK"), this);
  Command1_->setObjectName("Command1");
  Command1_->setDefault(true);
  placer(Command1_, 1560, 1320, 975, 375);
  elargir_au_libelle(Command1_);
  connect(Command1_, &QPushButton::clicked, this, &QDialog::accept);

  // A long address widens its frame and the window by what it lacks; the label stays centred in the
  // frame and the button keeps its place in the middle.
  const int largeur_label = std::max(Label1_->width(), Label1_->sizeHint().width());
  // At 96 dpi the label has 233 pixels. An address needing 283 gives manque = 50: the frame goes
  // from 265 to 315, the label starts at (315 - 283) / 2 = 16, the button moves from 104 to 129
  // and the window from 280 to 330.
  const int manque = std::max(0, largeur_label - Label1_->width());
  Frame1->resize(Frame1->width() + manque, Frame1->height());
  Label1_->setGeometry((Frame1->width() - largeur_label) / 2, Label1_->y(), largeur_label,
                       std::max(Label1_->height(), Label1_->sizeHint().height()));
  Command1_->move(Command1_->x() + manque / 2, Command1_->y());
  setFixedSize(twips_x(this, 4200) + manque, twips_y(this, 1860));
  centrer_sur_ecran(this);
}

}  // namespace orvalis
