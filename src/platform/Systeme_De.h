#pragma once
// The services of a system as one object, from the classes of that system's layer.
#include "platform/Systeme.h"

namespace orvalis {

template <class Fichiers_, class Horloge_, class Lanceur_, class Dossier_, class Regional_, class Volumes_>
class Systeme_De final : public Systeme {
 public:
  Systeme_Fichiers& fichiers() override { return fichiers_; }
  Horloge& horloge() override { return horloge_; }
  Lanceur& lanceur() override { return lanceur_; }
  Dossier_Parametres& dossier_parametres() override { return dossier_; }
  Source_Regionale& regional() override { return regional_; }
  Volumes& volumes() override { return volumes_; }

 private:
  Fichiers_ fichiers_;
  Horloge_ horloge_;
  Lanceur_ lanceur_;
  Dossier_ dossier_;
  Regional_ regional_;
  Volumes_ volumes_;
};

}  // namespace orvalis
