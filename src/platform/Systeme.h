#pragma once
// The services of the system a program runs on, made once by its main through the one factory: no
// front end names a system of its own, so that each builds on every system with only its CMake
// option. The front ends and the start-up take from it what they need.
#include <memory>

#include "platform/Dossier_Parametres.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/Lanceur.h"
#include "platform/Regional.h"
#include "platform/Volumes.h"

namespace orvalis {

class Systeme {
 public:
  virtual ~Systeme() = default;
  virtual Systeme_Fichiers& fichiers() = 0;
  virtual Horloge& horloge() = 0;
  virtual Lanceur& lanceur() = 0;
  virtual Dossier_Parametres& dossier_parametres() = 0;
  virtual Source_Regionale& regional() = 0;
  virtual Volumes& volumes() = 0;
};

// The services of this system, the process made ready for them (on POSIX a file size limit or a
// closed pipe becomes a write fault instead of a signal that ends the program).
std::unique_ptr<Systeme> Systeme_du_programme();

}  // namespace orvalis
