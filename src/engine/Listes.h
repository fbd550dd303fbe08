#pragma once
// The lists of a multi-account export. For the pairs that convert francs their money fields take
// the path of a bank amount line, with its trace line, and the rest is copied; a record of a list
// is not a transaction. With D "," and G a space, for Quicken 2000:
//
//   "!Account"                     B25,000.00 -> B3,811.23 (balance), L (credit limit), $ (statement balance)
//   "!Type:Cat", "!Type:Budget"    B1,000.00 -> B152.45 (budget amount)
//   "!Type:Prices"  "INTU",55.400,"12/12/05",55.560,53.660,3120461
//                -> "INTU",8.445676,"12/12/05",8.470067,8.180414,3120461
//      price, high and low with the decimals of their price band, a point and no group separator
//      (the comma separates the fields); a fraction («1 15/16», «50 1/2») is read as its value.
//
// Outside AutoSwitch an "!Account" block describes one account: the records after its "^" that no
// header of their own precedes are that account's and follow the rules of its kind (its T line:
// Bank, Cash, CCard, Oth A, Oth L as bank records, Invst as investment records). A record holding
// a T line that is not an amount is one more account of the list.
//
// With the euro pair ("c_plus_e") every line of a list is copied.
namespace orvalis {

struct Contexte;

// A list header ("!Account", "!Type:Cat", ..., "!Option:AutoSwitch", "!Clear:AutoSwitch"): written,
// and the list it opens noted.
void Entete_Liste(Contexte& c);

// A line inside a list, other than a header.
void Traitement_Ligne_Liste(Contexte& c);

}  // namespace orvalis
