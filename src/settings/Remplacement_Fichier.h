#pragma once
#include <functional>
#include <string>

#include "platform/Fichiers.h"

namespace orvalis {

// Writes a file through a temporary file that then replaces it in one rename, so that the old file
// is never missing and never half written. On a fault the temporary file is removed (as far as it
// can be) and the fault passes on; the old file is then as it was.
void Ecriture_par_remplacement(Systeme_Fichiers& fichiers, const std::string& temporaire, const std::string& fichier,
                               const std::function<void(Fichier_Ecriture&)>& ecrire);

}  // namespace orvalis
