#include "ui/Barre_Progression.h"

#include <QPainter>
#include <algorithm>

namespace orvalis {
namespace {
constexpr int Bord = 2, Ecart = 2;
}

Barre_Progression::Barre_Progression(QWidget* parent) : QProgressBar(parent) {
  setTextVisible(false);
  // Every pixel is drawn here: nothing behind the bar is drawn again with it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int Barre_Progression::blocs_maximum() const {
  return std::max(1, (width() - 2 * Bord + Ecart) / (largeur_bloc() + Ecart));
}

int Barre_Progression::blocs(int32_t valeur) const {
  const int64_t etendue = int64_t{maximum()} - minimum();
  if (etendue <= 0) return valeur >= maximum() ? blocs_maximum() : 0;
  const int64_t v = std::clamp<int64_t>(int64_t{valeur} - minimum(), 0, etendue);
  return static_cast<int>(v * blocs_maximum() / etendue);
}

void Barre_Progression::bornes(int32_t minimum, int32_t maximum) {
  setUpdatesEnabled(false);
  setRange(minimum, maximum);
  setUpdatesEnabled(true);
  seuils(value());
}

void Barre_Progression::seuils(int32_t valeur) {
  const int64_t etendue = int64_t{maximum()} - minimum();
  if (etendue <= 0) {
    debut_ = valeur;
    prochaine_ = valeur + 1;
    return;
  }
  // Block n covers the values v with (v - min) * N / etendue == n.
  const int64_t n = blocs(valeur), total = blocs_maximum();
  debut_ = static_cast<int32_t>(minimum() + (n * etendue + total - 1) / total);
  prochaine_ = n >= total ? maximum() + 1 : static_cast<int32_t>(minimum() + ((n + 1) * etendue + total - 1) / total);
  debut_ = std::min(debut_, valeur);
  prochaine_ = std::max(prochaine_, valeur + 1);
}

bool Barre_Progression::changer(int32_t valeur) {
  const int avant = blocs(value());
  // QProgressBar draws itself at once when its value moves by a pixel: here the bar is only marked
  // to be drawn again (as updates come back on), and the window draws it when it draws next.
  setUpdatesEnabled(false);
  setValue(valeur);
  setUpdatesEnabled(true);
  seuils(valeur);
  return blocs(valeur) != avant;
}

int Barre_Progression::largeur_bloc() const {
  return std::max(4, (height() - 2 * Bord) * 2 / 3);
}

void Barre_Progression::resizeEvent(QResizeEvent* evenement) {
  QProgressBar::resizeEvent(evenement);
  seuils(value());
}

void Barre_Progression::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const int l = width(), h = height();
  p.fillRect(rect(), pal.color(QPalette::Window));
  // The sunken groove, in rectangles: a filled rectangle costs far less than a line.
  p.fillRect(0, 0, l, 1, pal.color(QPalette::Dark));
  p.fillRect(0, 0, 1, h, pal.color(QPalette::Dark));
  p.fillRect(0, h - 1, l, 1, pal.color(QPalette::Light));
  p.fillRect(l - 1, 0, 1, h, pal.color(QPalette::Light));
  const int n = blocs(value()), pas = largeur_bloc() + Ecart;
  const QColor couleur = pal.color(QPalette::Highlight);
  for (int k = 0; k < n; ++k) p.fillRect(Bord + k * pas, Bord, largeur_bloc(), h - 2 * Bord, couleur);
}

}  // namespace orvalis
