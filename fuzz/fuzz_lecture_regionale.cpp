// The regional readings (double and four decimals) on any text, with a decimal symbol and a
// thousands separator chosen by the first byte. Either both refuse the shape (fault 13), or the
// double is the correctly rounded value of the digits, and the four-decimal reading is that value
// within half a ten-thousandth, or fault 6 beyond the range of 2^63 ten-thousandths.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "amounts/Formes_Nombres.h"
#include "base/Faute.h"
#include "fuzz/Support_Fuzz.h"

namespace {

constexpr std::array<char, 4> Decimaux = {',', '.', ';', '/'};
constexpr std::array<std::string_view, 6> Separateurs = {"", " ", "\xA0", ".", ",", "'"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using orvalis::Faute;
  using orvalis::fuzz::exiger;
  if (taille < 1) return 0;
  orvalis::Reglages_Numeriques r;
  r.decimal = Decimaux[donnees[0] % Decimaux.size()];
  r.separateur = std::string(Separateurs[(donnees[0] / Decimaux.size()) % Separateurs.size()]);
  const std::string_view texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);

  double d = 0;
  int32_t faute_double = 0;
  try {
    d = orvalis::Lecture_regionale_double(texte, r);
  } catch (const Faute& f) {
    faute_double = f.numero();
  }
  orvalis::Fixe4 x;
  int32_t faute_fixe = 0;
  try {
    x = orvalis::Lecture_regionale_fixe(texte, r);
  } catch (const Faute& f) {
    faute_fixe = f.numero();
  }

  exiger(faute_double == 0 || faute_double == orvalis::Type_incompatible, "the double reading faults only with 13");
  if (faute_double != 0) {
    exiger(faute_fixe == orvalis::Type_incompatible, "a shape the double reading refuses, the fixed one refuses too");
    return 0;
  }
  exiger(!std::isnan(d), "the double reading is a number");
  if (r.separateur == std::string(1, r.decimal)) return 0;

  // The sign, the digits and the decimal symbol as a point: the number the text writes.
  std::string nombre;
  for (const char c : texte) {
    if ((c >= '0' && c <= '9') || c == '-' || c == '+')
      nombre += c;
    else if (c == r.decimal)
      nombre += '.';
  }
  exiger(d == std::strtod(nombre.c_str(), nullptr), "the double is the correctly rounded value of the digits");

  if (faute_fixe == orvalis::Depassement_capacite) {
    exiger(std::fabs(d) >= 9.2e14, "only a number beyond 2^63 ten-thousandths overflows");
    return 0;
  }
  exiger(faute_fixe == 0, "the four-decimal reading faults only with 6 when the double reading succeeds");
  exiger(std::fabs(x.en_double() - d) <= 0.00005 + 1e-12 + 1e-15 * std::fabs(d),
         "the four-decimal value is within half a ten-thousandth of the number");
  return 0;
}
