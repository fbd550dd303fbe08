#pragma once
// The numbers of the second reading of a new file, read and checked on their own: nothing here
// goes through the conversion's rewritings or its euro computation. Values are exact decimals, and
// a euro value is checked against its franc value in whole numbers, without rounding:
//
//   Lire_nombre_source («-1,234.56», ',', '.')   -> -123456 x 10^-2      «1,23.4», «42.32CX» -> none
//   Lire_nombre_source («1.035,34», '.', ',')    -> 103534 x 10^-2       «500.00» -> none (not in threes)
//   Lire_centimes_simples («-1,234.56», ',', '.') -> -123456 cents        « 1.5», «1,23.40» -> false
//   Lire_euros («-1,234.57», ',', '.')           -> -123457 cents        «1234.57», «-0.00», «1,234.5» -> none
//   Lire_euros («12345678901,23», '.', ',')      -> 1234567890123 cents  (eleven digits and more: no points)
//   Lire_cours_source («1 15/16»)                -> 1.9375               «1,035.34» (US) -> 1035.34
//   Lire_cours_ecrit («3 048,98034»)             -> 304898034 x 10^-5    «,50», «15», «53.19» too
//   Conversion_exacte (100 F, 2)                 -> 1524 (15.24 euros: 100 / 6.55957 to the nearest cent)
//   Decimales_cours (100 F) -> 6    (14087 F) -> 5    (1408657 F) -> 3 ... the price bands
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvalis {

// entier x 10^-decimales. At most twelve decimals are kept: a text with more is cut, which a
// check of a converted value allows for.
struct Decimal_Exact {
  int64_t entier = 0;
  int32_t decimales = 0;
  bool coupe = false;         // decimals beyond reach were dropped
  bool hors_limites = false;  // more than 18 integer digits: no euro value can be written for it
  bool est_zero() const { return entier == 0; }
};

// A franc amount wholly in the source's form, spaces and tabs aside: an optional sign, digits
// either without separators or grouped by threes with `groupe`, then optionally `decimal` and
// digits. Anything else (an empty text too) is none.
std::optional<Decimal_Exact> Lire_nombre_source(std::string_view texte, char groupe, char decimal);

// The plain form of nearly every amount, read straight into cents: an optional "-", one to fifteen
// digits (grouped by threes with `groupe` as Lire_nombre_source allows, or not grouped), `decimal`
// and two decimals, nothing else. False for any other text, which is left to Lire_nombre_source:
// for every text read here, it gives the same value.
bool Lire_centimes_simples(std::string_view texte, char groupe, char decimal, int64_t& centimes);

// The short plain amounts, nearly all of a file, read without the general cases: an optional "-",
// one to three digits, optionally `groupe` and three more (not after a leading "0"), `decimal` and
// two decimals. False for any other text. Every text read here reads to the same cents through
// Lire_centimes_simples, and through Lire_euros too but for "-0.00", which Lire_euros refuses.
bool Lire_centimes_courts(std::string_view texte, char groupe, char decimal, int64_t& centimes);

// What the plain reading of a number gives after its thousands commas are gone: spaces, tabs and
// line feeds skipped, a sign, digits with at most one point, up to the first other character;
// no digit is zero. With `sans_virgules`, the commas are passed over as the thousands commas gone.
Decimal_Exact Lire_point_decimal_exact(std::string_view texte, bool sans_virgules = false);

// A euro amount exactly in the form of a bank amount of the target: an optional "-" (never before
// zero), digits grouped by threes with `groupe` (for the Quicken 4/6 form, eleven digits and more
// stand without separators), `decimal` and two decimals. In cents.
std::optional<int64_t> Lire_euros(std::string_view texte, char groupe, char decimal);

// The euro commission of a file whose securities are already in euros: «3.81», «3.8», «3», «-0.5»;
// no grouping, a point, at most two decimals. In cents.
std::optional<int64_t> Lire_euros_simples(std::string_view texte);

// A share price in francs as a franc file writes it: grouped by threes in the source's form, a
// decimal comma or point, a digit and a space before the rest ("1 234,5"), or a whole number and a
// fraction ("1 15/16", "50 1/2", "15/16"). None for a text that holds no number.
std::optional<double> Lire_cours_source(std::string_view texte, char groupe, char decimal);
// The same, as an exact decimal when it is one (no fraction).
std::optional<Decimal_Exact> Lire_cours_source_exact(std::string_view texte, char groupe, char decimal);

// A euro price as the new file writes it: an optional "-", digits with single spaces among them,
// then optionally "," or "." and decimals; «,50» and «15» too.
std::optional<Decimal_Exact> Lire_cours_ecrit(std::string_view texte);

// The decimals a price of that many francs keeps: 6 below 14087, 5 below 140866, 4 below 1408657,
// 3 below 14086570, else 2 (negative prices 6).
int32_t Decimales_cours(const Decimal_Exact& francs);

// The franc value in euros x 10^k, to the nearest (an exact half to the even neighbour); none when
// it is beyond a signed 32-bit count, which the conversion cannot write.
std::optional<int64_t> Conversion_exacte(const Decimal_Exact& francs, int32_t k);
// The same test alone, without the division: false when beyond a signed 32-bit count.
bool Convertible(const Decimal_Exact& francs, int32_t k);

// True when euros x 10^-k is within half a unit of its last decimal of francs / 6.55957 (a hair
// more for a franc text that was cut).
bool Dans_arrondi(const Decimal_Exact& francs, const Decimal_Exact& euros, int32_t k);
bool Dans_arrondi_centimes(const Decimal_Exact& francs, int64_t centimes);

// The usual amount, francs and euros both in cents and below a hundred million either side: within
// reach of the conversion (Convertible), and within half a cent exactly when Dans_arrondi_centimes
// says so, without its general cases. Beyond that reach, the general tests decide.
inline bool Centimes_a_portee(int64_t francs, int64_t euros) {
  return francs > -10000000000 && francs < 10000000000 && euros > -10000000000 && euros < 10000000000;
}
inline bool Centimes_dans_arrondi(int64_t francs, int64_t euros) {
  const int64_t ecart = euros * 655957 - francs * 100000;  // 6.55957 francs to the euro
  return 2 * (ecart < 0 ? -ecart : ecart) <= 655957;
}

// True when the parts add up exactly to the total.
bool Somme_egale(const std::vector<Decimal_Exact>& parts, const Decimal_Exact& total);

}  // namespace orvalis
