#include "ui/Cadence_Dessin.h"

#include <QWidget>
#include <utility>

namespace orvalis {
namespace {
constexpr std::chrono::microseconds Image(16667);
}

void Cadence_Dessin::changement(QWidget& controle, const QRect& zone) {
  zone_ += QRect(controle.mapTo(&fenetre_, zone.topLeft()), zone.size());
  attente_ = true;
}

void Cadence_Dessin::changement(QWidget& controle) {
  changement(controle, controle.rect());
}

void Cadence_Dessin::etape(QWidget& controle) {
  changement(controle);
  dessiner_si_temps();
}

void Cadence_Dessin::dessiner_si_temps() {
  if (std::chrono::steady_clock::now() - dernier_ >= Image) dessiner();
}

void Cadence_Dessin::dessiner() {
  if (!attente_) return;
  attente_ = false;
  // Everything waiting in the window is drawn in this one drawing, and sent to the screen once.
  fenetre_.repaint(std::exchange(zone_, QRegion()));
  dernier_ = std::chrono::steady_clock::now();
}

}  // namespace orvalis
