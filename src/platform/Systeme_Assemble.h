#pragma once
// A system made of services held elsewhere: the classes of a system's layer (Systeme_De), or, for a
// front end under test, a file layer that fails on purpose, a fixed clock, a settings folder inside
// the test's folder.
#include "platform/Systeme.h"

namespace orvalis {

class Systeme_Assemble : public Systeme {
 public:
  Systeme_Assemble(Systeme_Fichiers& fichiers, Horloge& horloge, Lanceur& lanceur, Dossier_Parametres& dossier,
                   Source_Regionale& regional, Volumes& volumes)
      : fichiers_(fichiers),
        horloge_(horloge),
        lanceur_(lanceur),
        dossier_(dossier),
        regional_(regional),
        volumes_(volumes) {}

  Systeme_Fichiers& fichiers() override { return fichiers_; }
  Horloge& horloge() override { return horloge_; }
  Lanceur& lanceur() override { return lanceur_; }
  Dossier_Parametres& dossier_parametres() override { return dossier_; }
  Source_Regionale& regional() override { return regional_; }
  Volumes& volumes() override { return volumes_; }

 private:
  Systeme_Fichiers& fichiers_;
  Horloge& horloge_;
  Lanceur& lanceur_;
  Dossier_Parametres& dossier_;
  Source_Regionale& regional_;
  Volumes& volumes_;
};

}  // namespace orvalis
