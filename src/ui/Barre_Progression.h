#pragma once
// The progress bar of a run, drawn as blocks in a sunken groove. It is set some thousand times a
// run, while the run holds the thread: a value that adds or removes no block costs two
// comparisons; one that does marks the bar to be drawn again, and the window decides when.
#include <QProgressBar>
#include <cstdint>

namespace orvalis {

class Barre_Progression final : public QProgressBar {
  Q_OBJECT
 public:
  explicit Barre_Progression(QWidget* parent = nullptr);

  // The bar is to be drawn again after new bounds, and after a value when avancer() says so.
  void bornes(int32_t minimum, int32_t maximum);
  // True when the blocks shown change.
  bool avancer(int32_t valeur) { return (valeur >= prochaine_ || valeur < debut_) && changer(valeur); }
  // The blocks drawn for this value, out of blocs_maximum().
  int blocs(int32_t valeur) const;
  int blocs_maximum() const;

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;

 private:
  bool changer(int32_t valeur);
  int largeur_bloc() const;
  // The first value of the blocks of this value, and the first value of the next block.
  void seuils(int32_t valeur);

  int32_t debut_ = 0, prochaine_ = 0;
};

}  // namespace orvalis
