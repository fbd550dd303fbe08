#pragma once
// The franc price of an investment record (its "I" line) in euros: the text of the new line after
// its code, and the euro price to four decimals that the worked-out amount takes.
//   «100» -> «15,244902»   «1 234,5» -> «188,198312»   «14087» -> «2 147,54931»   «3.279785» -> «,50»
//
// The general path brings the text through the forms of the price conversion (Cours_en_euros,
// then the new line's shape, each a text read and written again). The direct path reads a plain
// price once and gives the same bytes, with the same double arithmetic:
//
//   plain price   digits, at most one decimal symbol "," or "." with digits after it, 1 to 15
//                 digits in all; a first digit and a space before the others allowed («1 234,5»,
//                 the thousands as some programs write them); one to three digits, the source's
//                 group separator and three digits are a whole number, as the general path drops
//                 the separator («1,035» US, «1.035» Quicken 4/6 are 1035 francs). Not a sign,
//                 other spaces, an exponent, 16 digits or more
//   settings      whose pattern texts read back as written: a decimal symbol other than a digit,
//                 a space or a sign; no thousands separator, or one character other than a digit,
//                 a sign or the decimal symbol
//
// Any other text, and a price whose scaled value does not fit 32 bits (fault 6 on the general
// path), are left to the general path.
#include <cstddef>
#include <string>
#include <string_view>

#include "amounts/Formes_Nombres.h"
#include "engine/Etat.h"
#include "engine/Texte_En_Place.h"

namespace orvalis {

// The euro price's text as the direct path writes it: at most 12 bytes.
using Texte_Cours = Texte_En_Place<32>;

// False, nothing written, for a price the direct path leaves to the general one.
bool Cours_Euro_direct(const Contexte& c, std::string_view Cours, Texte_Cours& Texte, Fixe4& Valeur);

// Every price: its faults are told under the names of the procedures that meet them, as for any
// price; a fault in reading back the euro price ends the record (it is thrown).
void Cours_Euro_general(Contexte& c, std::string_view Cours, std::string& Texte, Fixe4& Valeur);

}  // namespace orvalis
