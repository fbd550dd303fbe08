#pragma once
// One line of a bank-type record: headers and ordinary lines copied, date lines corrected for a
// Quicken 6 target, amount lines rewritten, each "^" closing a numbered transaction in the report,
// and an investment header switching the run to the investment rules.
#include "engine/Etat.h"

namespace orvalis {

void Traitement_Ligne_Bancaire(Contexte& c);

}  // namespace orvalis
