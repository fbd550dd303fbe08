#pragma once
// Francs to euros at 6.55957 francs to the euro. A share price (code "I") keeps six to two decimals
// by its size and comes back as pattern text; any other amount is rounded to the cent and comes
// back in the regional plain form. With D "," and G a space:
//
//   «100» T -> «15,24»      «6.55957» T -> «1»      «0.04» T -> «0,01»     «-50» T -> «-7,62»
//   «12.5» I -> «1,905613»  «14087» I -> «2 147,54931»   «100000000» I -> «15 244 901,72»
//
// The scaled value must fit a signed 32-bit number: beyond it the conversion is fault 6, told to
// the user, and the amount counts as zero («0», or «0,000000» for a price of the first band).
#include <cstdint>
#include <string>
#include <string_view>

#include "amounts/Contexte_Montants.h"

namespace orvalis {

constexpr double Taux_Euro = 6.55957;

// The euro cents of an amount in francs, without a handler: fault 6 beyond the 32-bit range. The
// one computation of every euro amount, shared by Conversion_Euro.
int32_t Centimes_Euro(double francs);
// The same cents, false beyond the 32-bit range instead of the fault.
bool Centimes_Euro_32_bits(double francs, int32_t& centimes);

void Conversion_Euro(Contexte_Montants& c, std::string_view Montant, std::string& Nouveau_Montant,
                     std::string_view Code);

}  // namespace orvalis
