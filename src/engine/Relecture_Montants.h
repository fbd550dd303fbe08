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
#include <bit>
#include <cstdint>
#include <cstring>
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

// The same reading, its integer part taken eight bytes at once: `lisible` is where the bytes that
// may be read end, which must leave eight from the text's first digit (after its "-"); nearer to
// it, Lire_centimes_courts reads it. True and the same cents exactly when Lire_centimes_courts says
// so. Inline: this runs twice for every amount of a new file.
[[gnu::always_inline]] inline bool Lire_centimes_par_mot(std::string_view texte, char groupe, char decimal,
                                                         const char* lisible, int64_t& centimes);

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

// ---------------------------------------------------------------------------------------------

namespace relecture_detail {

// Lire_nombre_source without its quick refusal: every character read in turn.
std::optional<Decimal_Exact> Lire_nombre_source_pas_a_pas(std::string_view texte, char groupe, char decimal);
// The quick refusal of Lire_nombre_source: the group separator third from the end, as the other
// amount form writes its decimal mark («-5,640.76» read with the groups of «-5.640,76»). For
// every text it holds, Lire_nombre_source_pas_a_pas gives none: after that separator two
// characters at most, a group of three cannot end there, and a decimal mark there would end a
// group of fewer. A separator that a space, a digit or a sign would be read as first, or the
// decimal mark itself, is left to the general reading. Inline: this runs on every amount line of
// a file forced into the other form.
inline bool groupe_avant_deux_derniers(std::string_view texte, char groupe, char decimal) {
  const bool separateur = groupe != decimal && groupe != ' ' && groupe != '\t' && groupe != '-' && groupe != '+' &&
                          (groupe < '0' || groupe > '9');
  return separateur && texte.size() >= 3 && texte[texte.size() - 3] == groupe;
}

// Lire_cours_source_exact for the usual shapes of a franc price, each character read once: a
// digit and a space or not, digits, optionally a comma or a point and one to twelve digits;
// seventeen characters at most; a comma and a point the source's group and decimal marks. True,
// and the value that Lire_cours_source_exact_pas_a_pas gives, for every text it takes; false
// for any other, left to it: «3 228,44» -> 322844 x 10^-2, «479,328» -> 479328 where the groups
// are commas, 479328 x 10^-3 where they are points.
bool Lire_cours_simple(std::string_view texte, char groupe, char decimal, Decimal_Exact& d);
// Lire_cours_source_exact without its reading of the usual shapes.
std::optional<Decimal_Exact> Lire_cours_source_exact_pas_a_pas(std::string_view texte, char groupe, char decimal);

// Whether each of the eight bytes is a digit.
inline bool huit_chiffres(uint64_t octets) {
  return ((octets & 0xF0F0F0F0F0F0F0F0) | (((octets + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) ==
         0x3333333333333333;
}

// The value of eight digits, the first byte the leading one.
inline uint32_t valeur_huit_chiffres(uint64_t octets) {
  uint64_t v = octets - 0x3030303030303030;
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FF;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFF;
  return static_cast<uint32_t>((v * 10000 + (v >> 32)) & 0xFFFFFFFF);
}

}  // namespace relecture_detail

[[gnu::always_inline]] inline bool Lire_centimes_par_mot(std::string_view texte, char groupe, char decimal,
                                                         const char* lisible, int64_t& centimes) {
  using namespace relecture_detail;
  if (texte.size() < 4) return false;
  const bool negatif = texte[0] == '-';
  const char* const p = texte.data() + (negatif ? 1 : 0);
  const size_t n = texte.size() - (negatif ? 1 : 0);
  if (std::endian::native != std::endian::little || lisible - p < 8) [[unlikely]]
    return Lire_centimes_courts(texte, groupe, decimal, centimes);
  // 1 to 3 digits, or 1 to 3, the separator and 3, then the decimal point and two digits.
  const size_t entiers = n - 3;
  if (n < 4 || n > 10 || entiers == 4 || p[entiers] != decimal) return false;
  uint64_t octets = 0;
  std::memcpy(&octets, p, sizeof octets);
  // The integer part moved to the word's last bytes, "0" before it (little-endian: the last byte
  // is the last digit).
  octets = (octets << (8 * (8 - entiers))) | (0x3030303030303030ULL >> (8 * entiers));
  if (entiers > 4) {
    // Byte 4 is the separator, which leaves the word, and a leading "0" opens no group.
    if (static_cast<char>(octets >> 32) != groupe || p[0] == '0') return false;
    octets = ((octets & 0xFFFFFFFF) << 8) | (octets & 0xFFFFFF0000000000) | 0x30;
  }
  const auto d1 = static_cast<unsigned>(p[n - 2] - '0'), d2 = static_cast<unsigned>(p[n - 1] - '0');
  if (!huit_chiffres(octets) || d1 > 9 || d2 > 9) return false;
  const int64_t v = static_cast<int64_t>(valeur_huit_chiffres(octets)) * 100 + static_cast<int64_t>(d1 * 10 + d2);
  centimes = negatif ? -v : v;
  return true;
}

}  // namespace orvalis
