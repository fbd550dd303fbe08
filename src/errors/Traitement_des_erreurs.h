#pragma once
#include <string>

#include "engine/Etat.h"
#include "errors/Faute.h"

namespace orvalis {

// Shows the fault of a conversion procedure: its number, the procedure, the input line being
// handled and the cause; the run then goes on.
void Traitement_des_erreurs(Contexte& c, std::string& Nom_procédure, const Faute& faute);

}  // namespace orvalis
