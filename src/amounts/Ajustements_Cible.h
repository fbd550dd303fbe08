#pragma once
// What a file for Quicken 4 or 6 needs:
//
//   Format_Vers_Q4            «1234,56» -> «1.234,56»   «-1234567,89» -> «-1.234.567,89»
//                             eleven integer digits or more stay without points
//   Correction_Date_pour_Q6   «D1/15' 1» -> «D1/15'01»   «D1/15'10» and «D1/15'» stay as they are
#include <cstddef>
#include <string>

#include "amounts/Contexte_Montants.h"

namespace orvalis {

// Expects the form of the pattern "####0.00"; with its own fault handler (fault 5 without a comma).
void Format_Vers_Q4(Contexte_Montants& c, std::string& Nouveau_Montant);

// A space right after the first apostrophe becomes "0"; any other line is left as it is. Without a
// fault handler.
void Correction_Date_pour_Q6(std::string& Enr_Date);
// The same on the `taille` bytes of a line already written where it is mended, of at most 32 767
// bytes (fault 6 beyond, on the text's path).
void Correction_Date_pour_Q6(char* Enr_Date, size_t taille);

}  // namespace orvalis
