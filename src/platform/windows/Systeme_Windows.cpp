/*
 * Binds the Windows classes behind the Systeme interface, so that callers depend on no Windows
 * type. Each call builds a new object that the caller owns.
 */
#include "platform/Systeme_De.h"
#include "platform/windows/Dossier_Parametres_Windows.h"
#include "platform/windows/Fichiers_Windows.h"
#include "platform/windows/Horloge_Windows.h"
#include "platform/windows/Lanceur_Windows.h"
#include "platform/windows/Regional_Windows.h"
#include "platform/windows/Volumes_Windows.h"

namespace orvalis {

std::unique_ptr<Systeme> Systeme_du_programme() {
  return std::make_unique<Systeme_De<Fichiers_Windows, Horloge_Windows, Lanceur_Windows, Dossier_Parametres_Windows,
                                     Regional_Windows, Volumes_Windows>>();
}

// Gives the volumes alone, without building a whole Systeme.
std::unique_ptr<Volumes> Volumes_de_la_machine() {
  return std::make_unique<Volumes_Windows>();
}

}  // namespace orvalis
