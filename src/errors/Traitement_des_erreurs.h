#pragma once
#include <string_view>

#include "base/Faute.h"
#include "errors/Rapport_Fautes.h"

namespace orvalis {

// Shows the fault of a procedure: its number, the procedure, the input line being handled (when
// there is one) and the cause, in a box titled "Erreur" (style 0, the fault's help attached); the
// caller then goes on.
void Traitement_des_erreurs(Rapport_Fautes& r, std::string_view Nom_procédure, const Faute& faute);

}  // namespace orvalis
