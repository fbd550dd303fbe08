#pragma once
// The progress bar of a run, drawn as blocks in a sunken groove. It is set for every line of a
// run, while the run holds the thread: a value that adds or removes no block costs two
// comparisons, and the bar is drawn at once, alone, only when its blocks change.
#include <QProgressBar>
#include <cstdint>

namespace orvalis {

class Barre_Progression final : public QProgressBar {
  Q_OBJECT
 public:
  explicit Barre_Progression(QWidget* parent = nullptr);

  void bornes(int32_t minimum, int32_t maximum);
  void avancer(int32_t valeur) {
    if (valeur >= prochaine_ || valeur < debut_) dessiner(valeur);
  }
  // The blocks drawn for this value, out of blocs_maximum().
  int blocs(int32_t valeur) const;
  int blocs_maximum() const;

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;

 private:
  void dessiner(int32_t valeur);
  int largeur_bloc() const;
  // The first value of the blocks of this value, and the first value of the next block.
  void seuils(int32_t valeur);

  int32_t debut_ = 0, prochaine_ = 0;
  int peintures_ = 0;
};

}  // namespace orvalis
