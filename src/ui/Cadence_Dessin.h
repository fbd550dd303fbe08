#pragma once
// The drawing of the main window while a run holds the thread. A run of 100 000 lines changes the
// window some 80 times in less than two frames of the screen (1/60 s); drawn each time, on an X
// server, the drawings took half as long as the run. So the changes are gathered and drawn
// together: at each step of the run told in the status line, unless the window was drawn less
// than a frame ago; at the run's checks once a frame has passed; and at the end of the run.
#include <QRegion>
#include <chrono>

class QWidget;

namespace orvalis {

class Cadence_Dessin {
 public:
  explicit Cadence_Dessin(QWidget& fenetre) : fenetre_(fenetre) {}

  // This part of the control changed: drawn with the next drawing.
  void changement(QWidget& controle, const QRect& zone);
  void changement(QWidget& controle);
  // The status line changed: drawn now with everything that waits, unless the window was drawn
  // less than a frame ago.
  void etape(QWidget& controle);
  // Called as a run advances, some thousand times a run: what waits is drawn once a frame has
  // passed.
  void verifier() {
    if (attente_) dessiner_si_temps();
  }
  // Draws what waits, now.
  void dessiner();

 private:
  void dessiner_si_temps();

  QWidget& fenetre_;
  QRegion zone_;
  bool attente_ = false;
  std::chrono::steady_clock::time_point dernier_{};
};

}  // namespace orvalis
