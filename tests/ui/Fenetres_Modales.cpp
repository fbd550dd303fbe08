/*
 * Gives the tests of modal windows their shared helpers: a program state loaded from settings
 * bytes, a timer that drives dialogs from inside their own modal loops, and a geometry check. A
 * blocking dialog still runs its event loop, so a `Suite_Modale` built beforehand keeps ticking
 * and hands the dialog to the step bearing its object name. The geometry check returns readable
 * faults instead of failing, which leaves the caller to compare the list with an empty one.
 */
#include "Fenetres_Modales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "Systeme_Essai.h"
#include "settings/Chargement_Parametres.h"

namespace orvalis::test {

Etat_Programme etat_charge(const Dossier_Essai& d, Systeme_Fichiers& fichiers, const QByteArray& ini) {
  d.ecrire(d.ini(), ini);
  Etat_Programme p;
  Dossier_Parametres_Sous dossier((d / "config").toStdString());
  Chargement_Parametres(p, fichiers, dossier);
  return p;
}

Suite_Modale::Suite_Modale(std::vector<std::pair<QString, Etape>> etapes)
    : etapes_(std::move(etapes)), minuterie_(new QTimer) {
  QObject::connect(minuterie_, &QTimer::timeout, [this] { tic(); });
  minuterie_->start(10);
}

Suite_Modale::~Suite_Modale() {
  delete minuterie_;
}

QStringList Suite_Modale::restantes() const {
  QStringList r;
  for (size_t k = suivante_; k < etapes_.size(); ++k) r << etapes_[k].first;
  return r;
}

void Suite_Modale::tic() {
  if (suivante_ >= etapes_.size()) return;
  auto* active = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (active != nullptr && active->isVisible() && active->objectName() == etapes_[suivante_].first) {
    attente_ = 0;
    // The step is copied and the index advanced before the call, so a tick that arrives while the
    // step runs an event loop looks for the next window and cannot start this step twice.
    const Etape etape = etapes_[suivante_++].second;
    etape(*active);
  } else if (++attente_ > 500) {
    // At 10 ms a tick, more than 500 misses in a row make about five seconds. Rejecting the dialog
    // ends its loop but leaves `suivante_` alone, so the step stays in `restantes`.
    attente_ = 0;
    if (active != nullptr) active->reject();
  }
}

namespace {

QString nom(const QWidget& w) {
  return w.objectName().isEmpty() ? QString(w.metaObject()->className()) : w.objectName();
}

}  // namespace

QStringList defauts_disposition(const QWidget& fenetre) {
  QStringList defauts;
  const QList<QWidget*> controles = fenetre.findChildren<QWidget*>();
  for (const QWidget* w : controles) {
    if (w->isWindow() || w->parentWidget() == nullptr || !w->parentWidget()->isAncestorOf(w)) continue;
    if (const auto* bouton = qobject_cast<const QPushButton*>(w)) {
      // The caption's own needs: styles give every button a minimum width that no caption asks for.
      const int marges = 2 * bouton->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, bouton);
      if (bouton->fontMetrics().horizontalAdvance(bouton->text()) + marges > bouton->width() ||
          bouton->fontMetrics().height() > bouton->height())
        defauts << nom(*w) + " cut off";
    } else if (qobject_cast<const QAbstractButton*>(w)) {
      if (w->width() < w->sizeHint().width() || w->height() < w->sizeHint().height()) defauts << nom(*w) + " cut off";
    } else if (qobject_cast<const QComboBox*>(w)) {
      // A volume's name is the list's data, not a caption: only its height is checked.
      if (w->height() < w->sizeHint().height()) defauts << nom(*w) + " cut off";
    } else if (const auto* cadre = qobject_cast<const QGroupBox*>(w)) {
      if (cadre->width() < cadre->minimumSizeHint().width()) defauts << nom(*w) + " title cut off";
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
      // A wrapped label has no fixed width to ask for: the height its text takes at the present
      // width is what must fit.
      const bool coupe = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                           : label->sizeHint().width() > label->width() ||
                                                 label->sizeHint().height() > label->height();
      if (coupe) defauts << nom(*w) + " cut off";
    }
    // Only the controls the window itself places: the inner parts of a list or a combo box are theirs.
    const QWidget* parent = w->parentWidget();
    if (parent != &fenetre && !qobject_cast<const QGroupBox*>(parent)) continue;
    if (!parent->rect().contains(w->geometry())) defauts << nom(*w) + " beyond " + nom(*parent);
    if (const auto* cadre = qobject_cast<const QGroupBox*>(parent);
        cadre != nullptr && w->y() < cadre->contentsRect().top())
      defauts << nom(*w) + " over the title of " + nom(*parent);
    // Comparing the two addresses reports each overlapping pair once, not once from each side.
    for (const QWidget* autre : controles)
      if (autre != w && autre->parentWidget() == parent && w < autre && autre->geometry().intersects(w->geometry()))
        defauts << nom(*w) + " overlaps " + nom(*autre);
  }
  return defauts;
}

}  // namespace orvalis::test
