#pragma once
// Large, realistic QIF files in francs for the benchmarks: a multi-account export with a category
// list, "!Account" records, bank and credit-card accounts whose records carry payees, memos,
// cheque numbers, cleared marks and splits, and investment sections (BuyX, SellX, Div, ReinvDiv,
// ShrsIn ...) with prices, quantities and commissions. Dates are written month/day'year
// ("D1/15'01"; "D1/15' 1" in the Quicken 4/6 form). The same seed and options give the same bytes.
//
//   US form (Quicken 98/2000)     T-1,234.56   I1 234,5   Q12,5
//   Quicken 4/6 form              T-1.234,56   I1234,5    Q12,5
#include <cstdint>
#include <string>

namespace orvalis::banc {

enum class Forme_Montants { US, Quicken_4_6 };

struct Options_Generation {
  int32_t lignes = 1000;  // exactly this many lines, the last record cut short when it must be
  Forme_Montants forme = Forme_Montants::US;
  uint64_t graine = 1;
};

// The whole file, every line ended by CR LF, Windows-1252.
std::string Generer_QIF(const Options_Generation& options);

}  // namespace orvalis::banc
