#pragma once
// Numbers as text. One routine gives the decimal digits of a number, the forms below lay them out
// with the regional decimal symbol D and thousands separator G as parameters; nothing here reads
// the machine's locale. Examples with D "," and G a space:
//
//   point-decimal reading   «1 234.56» -> 1234.56   «1,234.56» -> 1   «abc» -> 0
//   regional reading        «1 524,490172» -> 1524.490172 (double), 1524.4902 (four decimals)
//   regional plain form     1524.49 -> «1524,49»   15.2 -> «15,2»   0.1 + 0.2 -> «0,3»
//   signed plain form       6 -> « 6»   0.5 -> « .5»   -0.25 -> «-.25»
//   pattern formatting      1234.5, "##,##0.00" -> «1 234,50»   1.005, "##,##0.00" -> «1,01»
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Regional.h"

namespace orvalis {

// A fixed-point number with four decimals: a signed count of ten-thousandths.
struct Fixe4 {
  int64_t dix_milliemes = 0;
  double en_double() const { return static_cast<double>(dix_milliemes) / 10000.0; }
  bool est_zero() const { return dix_milliemes == 0; }
};

// The decimal digits of a number: value = 0.d1d2d3... x 10^point, without leading or trailing
// zeros (no digit at all for zero). At most 21 digits: a 15-digit form, the digits of a 64-bit
// whole number, and one more for a rounding that carries.
struct Chiffres {
  static constexpr int32_t Capacite = 24;
  bool negatif = false;
  int32_t point = 0;
  int32_t nombre = 0;
  char chiffre[Capacite];  // only the first `nombre` are meaningful
  std::string_view chiffres() const { return {chiffre, static_cast<size_t>(nombre)}; }
  bool vide() const { return nombre == 0; }
};

// entier x 10^-decimales, exactly.
Chiffres chiffres_decimaux(int64_t entier, int32_t decimales);

// The number rounded to 15 significant digits, an exact tie going to the even digit.
// A value that is not finite raises fault 6.
Chiffres chiffres_15(double valeur);

// Spaces, tabs and line feeds skipped anywhere; an optional sign; digits with at most one ".";
// reading stops at the first other character. No digit gives 0.
double Lecture_point_decimal(std::string_view texte);

// [spaces] [sign] digits (G between digits) [D digits] [spaces]; any other shape is fault 13.
double Lecture_regionale_double(std::string_view texte, const Reglages_Numeriques& r);
// The value rounded to four decimals, an exact half going to the even neighbour; fault 6 out of range.
Fixe4 Lecture_regionale_fixe(std::string_view texte, const Reglages_Numeriques& r);

std::string Forme_regionale(const Chiffres& valeur, char decimal);
std::string Forme_regionale(double valeur, char decimal);
std::string Forme_regionale(Fixe4 valeur, char decimal);
std::string Forme_entier(int64_t valeur);

std::string Forme_signee(double valeur);
std::string Forme_signee_entier(int64_t valeur);
std::string Forme_signee(std::string_view texte, const Reglages_Numeriques& r);

// Patterns "##,##0.00", "####0.00", "##,##0.000000" ...: k decimals after "."; a "," before the
// "." groups the integer digits by threes with G; halves go away from zero; a value that rounds to
// zero is written without a sign.
struct Motif {
  int32_t decimales = 0;
  bool groupes = false;
};
constexpr Motif Lire_motif(std::string_view motif) {
  Motif m;
  bool apres_point = false;
  for (const char ch : motif) {
    if (ch == '.') {
      apres_point = true;
    } else if (apres_point) {
      m.decimales += ch == '0' ? 1 : 0;
    } else if (ch == ',') {
      m.groupes = true;
    }
  }
  return m;
}
// The patterns of the amounts, read once: the European form and the form without groups.
inline constexpr Motif Motif_Europeen = Lire_motif("##,##0.00");
inline constexpr Motif Motif_Sans_Groupes = Lire_motif("####0.00");

std::string Format_motif(const Chiffres& valeur, Motif motif, const Reglages_Numeriques& r);
std::string Format_motif(double valeur, Motif motif, const Reglages_Numeriques& r);
std::string Format_motif(std::string_view texte, Motif motif, const Reglages_Numeriques& r);
inline std::string Format_motif(const Chiffres& valeur, std::string_view motif, const Reglages_Numeriques& r) {
  return Format_motif(valeur, Lire_motif(motif), r);
}
inline std::string Format_motif(double valeur, std::string_view motif, const Reglages_Numeriques& r) {
  return Format_motif(valeur, Lire_motif(motif), r);
}
inline std::string Format_motif(std::string_view texte, std::string_view motif, const Reglages_Numeriques& r) {
  return Format_motif(texte, Lire_motif(motif), r);
}

// The code of the first character; fault 5 for an empty text.
int32_t Code_caractere(std::string_view texte);
// A digit followed by a space (code 32) in second place.
bool Test_chiffre_espace(std::string_view texte);

}  // namespace orvalis
