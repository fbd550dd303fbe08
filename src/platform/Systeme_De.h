#pragma once
// The services of a system as one object, from the classes of that system's layer.
#include "platform/Systeme_Assemble.h"

namespace orvalis {

template <class Fichiers_, class Horloge_, class Lanceur_, class Dossier_, class Regional_, class Volumes_>
class Systeme_De final : public Systeme_Assemble {
 public:
  // The members are only named here, not used, before they are made.
  Systeme_De() : Systeme_Assemble(fichiers_, horloge_, lanceur_, dossier_, regional_, volumes_) {}

 private:
  Fichiers_ fichiers_;
  Horloge_ horloge_;
  Lanceur_ lanceur_;
  Dossier_ dossier_;
  Regional_ regional_;
  Volumes_ volumes_;
};

}  // namespace orvalis
