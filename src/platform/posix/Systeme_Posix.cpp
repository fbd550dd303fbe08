/*
 * Assembles the POSIX implementations into one Systeme and hands it to the caller, who owns it.
 * The volume list can also be had alone, without building the rest or touching the signals.
 */
#include "platform/Systeme_De.h"
#include "platform/posix/Dossier_Parametres_Posix.h"
#include "platform/posix/Fichiers_Posix.h"
#include "platform/posix/Horloge_Posix.h"
#include "platform/posix/Lanceur_Posix.h"
#include "platform/posix/Regional_Posix.h"
#include "platform/posix/Signaux_Posix.h"
#include "platform/posix/Volumes_Posix.h"

namespace orvalis {

std::unique_ptr<Systeme> Systeme_du_programme() {
  // Comes first, so that the signals are already ignored when the system's parts are built and
  // used.
  Ignorer_signaux_ecriture();
  return std::make_unique<Systeme_De<Fichiers_Posix, Horloge_Posix, Lanceur_Posix, Dossier_Parametres_Posix,
                                     Regional_Posix, Volumes_Posix>>();
}

std::unique_ptr<Volumes> Volumes_de_la_machine() {
  return std::make_unique<Volumes_Posix>();
}

}  // namespace orvalis
