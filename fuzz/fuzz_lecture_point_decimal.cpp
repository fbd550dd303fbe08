// The point-decimal reading on any text, against the C library's correctly rounded reading of the
// same number: the blanks (space, tab, line feed) taken out, an optional sign first, then digits
// with at most one point, up to the first other character; no digit reads as 0.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "amounts/Formes_Nombres.h"
#include "fuzz/Support_Fuzz.h"

namespace {

std::string nombre_lu(std::string_view texte) {
  std::string r;
  bool point = false, debut = true;
  for (const char c : texte) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    if (debut && (c == '-' || c == '+')) {
      r += c;
    } else if (c >= '0' && c <= '9') {
      r += c;
    } else if (c == '.' && !point) {
      point = true;
      r += c;
    } else {
      break;
    }
    debut = false;
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using orvalis::fuzz::exiger;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const double lu = orvalis::Lecture_point_decimal(texte);
  exiger(!std::isnan(lu), "the reading is a number");

  const std::string nombre = nombre_lu(texte);
  if (nombre.find_first_of("0123456789") == std::string::npos) {
    exiger(lu == 0.0, "a text without a digit reads as 0");
    return 0;
  }
  errno = 0;
  const double attendu = std::strtod(nombre.c_str(), nullptr);
  // Below the smallest normal double, the reading may give 0 instead of a subnormal number.
  if (std::fabs(attendu) < DBL_MIN) {
    exiger(lu == attendu || lu == 0.0, "a number below 1e-307 reads as itself or 0");
    return 0;
  }
  exiger(lu == attendu, "the reading is the correctly rounded value of the digits read");
  return 0;
}
