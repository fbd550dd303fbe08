#pragma once
// What a file for Quicken 4 or 6 needs:
//
//   Format_Vers_Q4            «1234,56» -> «1.234,56»   «-1234567,89» -> «-1.234.567,89»
//                             eleven integer digits or more stay without points
//   Correction_Date_pour_Q6   «D1/15' 1» -> «D1/15'01»   «D1/15'10» and «D1/15'» stay as they are
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
void Correction_Date_pour_Q6_generale(char* Enr_Date, size_t taille);
// Its fast path: a date line of 8 to 16 bytes («D12/31' 9», «D8/26/99») is looked at as its first
// and its last eight bytes, each searched at once; a longer one whose first eight bytes hold no
// apostrophe, or a shorter one, takes the general search.
namespace date_q6 {
// Where the first apostrophe of the eight bytes at `p` is, 8 for none: the bytes equal to it become
// zero, and the lowest byte found zero is the first (only bytes after it may be found so wrongly).
inline size_t premiere_apostrophe(const char* p) {
  uint64_t mot = 0;
  std::memcpy(&mot, p, 8);
  constexpr uint64_t uns = 0x0101010101010101, hauts = 0x8080808080808080;
  const uint64_t x = mot ^ (uns * '\'');
  const uint64_t zeros = (x - uns) & ~x & hauts;
  return zeros == 0 ? 8 : static_cast<size_t>(std::countr_zero(zeros)) / 8;
}
inline void corriger_apres(char* Enr_Date, size_t taille, size_t apostrophe) {
  if (apostrophe + 1 < taille && Enr_Date[apostrophe + 1] == ' ') Enr_Date[apostrophe + 1] = '0';
}
}  // namespace date_q6

inline void Correction_Date_pour_Q6(char* Enr_Date, size_t taille) {
  if constexpr (std::endian::native == std::endian::little) {
    if (taille >= 8) {
      const size_t p = date_q6::premiere_apostrophe(Enr_Date);
      if (p < 8) {
        date_q6::corriger_apres(Enr_Date, taille, p);
        return;
      }
      if (taille <= 16) {
        // The last eight bytes overlap the first, which hold none.
        const size_t q = date_q6::premiere_apostrophe(Enr_Date + taille - 8);
        if (q < 8) date_q6::corriger_apres(Enr_Date, taille, taille - 8 + q);
        return;
      }
    }
  }
  Correction_Date_pour_Q6_generale(Enr_Date, taille);
}

}  // namespace orvalis
