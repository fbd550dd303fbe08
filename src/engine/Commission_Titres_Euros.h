#pragma once
// The commission of a record of securities already in euros (its "O" line, in francs): the euros
// in the regional plain form, its decimal symbol then a point and its space code a comma, no
// groups and no trailing zeros of the cents: «247.03» -> «37.66»   «1,000» -> «152.45»
// «50» -> «7.62»   «3.28» -> «0.5»   «6.55957» -> «1»   «-0.3» -> «-0.05»   «0» -> «0».
//
// The general path brings the text through three forms (Format_US_Vers_Europe, Conversion_Euro,
// Format_Europe_Vers_US), each read and written again. The direct path reads a plain amount of the
// US form once (as the bank amount lines' direct path: the same cents, by the same double
// arithmetic) and writes the same bytes:
//
//   plain amount   as amounts/Montant_Direct.h reads it in the US form: «-1,234.56» «.50» «12.»
//   settings       a decimal symbol "," or ".", and a space code within a byte that is not a
//                  digit, a sign or a point (which the general path's last step would replace)
//
// Any other text, the cents beyond 32 bits (fault 6 on the general path) and other settings are
// left to the general path.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Etat.h"
#include "engine/Texte_En_Place.h"

namespace orvalis {

// The euros as the direct path writes them: at most 12 bytes («-21474836.48»).
using Texte_Commission = Texte_En_Place<16>;

// False, nothing written, for a commission that the direct path leaves to the general one.
bool Commission_Euros_directe(Contexte& c, std::string_view Montant, Texte_Commission& Nouveau_Montant);

// Every commission; its faults are told under the names of the procedures that meet them.
void Commission_Euros_generale(Contexte& c, std::string_view Montant, std::string& Nouveau_Montant);

}  // namespace orvalis
