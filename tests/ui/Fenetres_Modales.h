#pragma once
// What the tests of the small modal windows share: the program's state loaded from a settings file
// of the test's own, steps run inside the modal loops of the windows as they open, and a check that
// every caption has the room it needs.
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "Essai_Fenetre.h"
#include "engine/Etat.h"
#include "platform/Fichiers.h"

namespace orvalis::test {

// Writes the settings file and loads it as the program's start-up does.
Etat_Programme etat_charge(const Dossier_Essai& d, Systeme_Fichiers& fichiers, const QByteArray& ini);

// Steps, each run once the modal window of its name is the active one; a step that finds no such
// window within a few seconds closes whatever modal window is open, so that a test never hangs,
// and is left in `restantes`.
class Suite_Modale {
 public:
  using Etape = std::function<void(QDialog&)>;
  explicit Suite_Modale(std::vector<std::pair<QString, Etape>> etapes);
  ~Suite_Modale();
  QStringList restantes() const;

 private:
  void tic();
  std::vector<std::pair<QString, Etape>> etapes_;
  size_t suivante_ = 0;
  int attente_ = 0;
  class QTimer* minuterie_;
};

// The faults of a window's arrangement: a caption without the room its text needs, a control that
// goes beyond its parent or over the title of its frame, two controls of the same parent that
// overlap. Empty when all is well.
QStringList defauts_disposition(const QWidget& fenetre);

}  // namespace orvalis::test
