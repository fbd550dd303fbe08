#include "platform/Systeme.h"
#include "platform/windows/Dossier_Parametres_Windows.h"
#include "platform/windows/Fichiers_Windows.h"
#include "platform/windows/Horloge_Windows.h"
#include "platform/windows/Lanceur_Windows.h"
#include "platform/windows/Regional_Windows.h"
#include "platform/windows/Volumes_Windows.h"

namespace orvalis {
namespace {

class Systeme_Windows final : public Systeme {
 public:
  Systeme_Fichiers& fichiers() override { return fichiers_; }
  Horloge& horloge() override { return horloge_; }
  Lanceur& lanceur() override { return lanceur_; }
  Dossier_Parametres& dossier_parametres() override { return dossier_; }
  Source_Regionale& regional() override { return regional_; }
  Volumes& volumes() override { return volumes_; }

 private:
  Fichiers_Windows fichiers_;
  Horloge_Windows horloge_;
  Lanceur_Windows lanceur_;
  Dossier_Parametres_Windows dossier_;
  Regional_Windows regional_;
  Volumes_Windows volumes_;
};

}  // namespace

std::unique_ptr<Systeme> Systeme_du_programme() { return std::make_unique<Systeme_Windows>(); }

std::unique_ptr<Volumes> Volumes_de_la_machine() { return std::make_unique<Volumes_Windows>(); }

}  // namespace orvalis
