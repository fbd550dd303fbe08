#pragma once
// What kind of section a "!" line opens. Lists ("!Account", "!Type:Cat", ... and the "!Option:" and
// "!Clear:" lines) are copied as they stand: their "T" lines are tax flags and account types, not
// amounts. A "!Type:" header of any other account than an investment one brings the bank rules back
// after an investment section.
#include <string_view>

namespace orvalis {

enum class Genre_Entete {
  Liste,
  Bourse,        // holds "Type:Invst"
  Transactions,  // any other "!Type:" header
  Autre,
};

Genre_Entete Genre_entete(std::string_view ligne);

}  // namespace orvalis
