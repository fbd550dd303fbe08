#pragma once
// What kind of section a "!" line opens. Lists ("!Account", "!Type:Cat", ... and the "!Option:" and
// "!Clear:" lines) are not records of transactions: their "T" lines are tax flags and account types,
// not amounts, and only their money fields are converted (engine/Listes.h). A "!Type:" header of any
// other account than an investment one brings the bank rules back after an investment section.
#include <string_view>

namespace orvalis {

enum class Genre_Entete {
  Liste,
  Bourse,        // holds "Type:Invst"
  Transactions,  // any other "!Type:" header
  Autre,
};

Genre_Entete Genre_entete(std::string_view ligne);

// The lists whose money fields are converted, and the others, copied.
enum class Genre_Liste {
  Aucune,
  Comptes,     // "!Account": B balance, L credit limit, $ statement balance; T the account's kind
  Categories,  // "!Type:Cat" and "!Type:Budget": B budget amounts
  Cours,       // "!Type:Prices": "SYMBOL",price,"date"[,high,low,volume]
  Autre,
};

// The list a header of the kind Liste opens.
Genre_Liste Genre_liste(std::string_view entete);

// "!Type:Memorized": memorized transactions, bank records with loan amounts (6, 7) and a price (I).
bool Entete_memorisees(std::string_view entete);

}  // namespace orvalis
