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
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "amounts/Contexte_Montants.h"

namespace orvalis {

constexpr double Taux_Euro = 6.55957;

// The band of a franc price: below its threshold in francs, the scale and the decimals of the euro
// price. Each threshold is the first whole franc from which the scaled price of the band above no
// longer fits 32 bits.
struct Bande_Cours {
  double seuil;
  double echelle;
  int32_t decimales;
};
inline constexpr Bande_Cours Bandes_Cours[] = {
    {14087.0, 1e6, 6}, {140866.0, 1e5, 5}, {1408657.0, 1e4, 4}, {14086570.0, 1e3, 3}, {INFINITY, 1e2, 2},
};

// The band of a price in francs (the last one for a value that is not a number).
inline const Bande_Cours& Bande_cours(double francs) {
  const Bande_Cours* b = Bandes_Cours;
  while (b != std::end(Bandes_Cours) - 1 && !(francs < b->seuil)) ++b;
  return *b;
}

// To the nearest whole number, an exact half to the even one, as nearbyint in the default
// rounding, without its call: below 2^51 in magnitude, 1.5 x 2^52 added then taken away leaves the
// value rounded to a whole number; beyond, the value stays as large (out of every range asked here).
// Each sum rounded to a double, as where doubles are not computed in a wider format.
static_assert(FLT_EVAL_METHOD == 0, "the rounding without a call needs each operation rounded to a double");
inline double Arrondi_pair(double v) {
  constexpr double decalage = 6755399441055744.0;
  return (v + decalage) - decalage;
}

// To the nearest whole number, an exact half to the even neighbour; false outside the 32-bit range.
inline bool Arrondi_32_bits(double v, int32_t& entier) {
  const double n = Arrondi_pair(v);
  if (!(n >= -2147483648.0 && n <= 2147483647.0)) return false;
  entier = static_cast<int32_t>(n);
  return true;
}

// The euro cents of an amount in francs, without a handler: fault 6 beyond the 32-bit range. The
// one computation of every euro amount, shared by Conversion_Euro.
int32_t Centimes_Euro(double francs);
// The same cents, false beyond the 32-bit range instead of the fault.
inline bool Centimes_Euro_32_bits(double francs, int32_t& centimes) {
  return Arrondi_32_bits(francs / Taux_Euro * 100.0, centimes);
}

void Conversion_Euro(Contexte_Montants& c, std::string_view Montant, std::string& Nouveau_Montant,
                     std::string_view Code);

}  // namespace orvalis
