#include "platform/Systeme.h"
#include "platform/posix/Dossier_Parametres_Posix.h"
#include "platform/posix/Fichiers_Posix.h"
#include "platform/posix/Horloge_Posix.h"
#include "platform/posix/Lanceur_Posix.h"
#include "platform/posix/Regional_Posix.h"
#include "platform/posix/Signaux_Posix.h"
#include "platform/posix/Volumes_Posix.h"

namespace orvalis {
namespace {

class Systeme_Posix final : public Systeme {
 public:
  Systeme_Fichiers& fichiers() override { return fichiers_; }
  Horloge& horloge() override { return horloge_; }
  Lanceur& lanceur() override { return lanceur_; }
  Dossier_Parametres& dossier_parametres() override { return dossier_; }
  Source_Regionale& regional() override { return regional_; }
  Volumes& volumes() override { return volumes_; }

 private:
  Fichiers_Posix fichiers_;
  Horloge_Posix horloge_;
  Lanceur_Posix lanceur_;
  Dossier_Parametres_Posix dossier_;
  Regional_Posix regional_;
  Volumes_Posix volumes_;
};

}  // namespace

std::unique_ptr<Systeme> Systeme_du_programme() {
  Ignorer_signaux_ecriture();
  return std::make_unique<Systeme_Posix>();
}

std::unique_ptr<Volumes> Volumes_de_la_machine() { return std::make_unique<Volumes_Posix>(); }

}  // namespace orvalis
