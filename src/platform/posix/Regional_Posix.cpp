#include "platform/posix/Regional_Posix.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

#include "base/Windows1252.h"

namespace orvalis {
namespace {

std::string nom_locale_numerique() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* v = std::getenv(variable);
    if (v != nullptr && v[0] != '\0') return v;
  }
  return "C";
}

// The first character of a UTF-8 text in its Windows-1252 form; empty when the text is empty or
// the character has no such form.
std::string premier_caractere(std::string_view utf8) {
  if (utf8.empty()) return {};
  size_t longueur = 1;
  const auto b0 = static_cast<unsigned char>(utf8[0]);
  if ((b0 & 0xE0) == 0xC0)
    longueur = 2;
  else if ((b0 & 0xF0) == 0xE0)
    longueur = 3;
  else if ((b0 & 0xF8) == 0xF0)
    longueur = 4;
  const auto texte = depuis_utf8(utf8.substr(0, longueur));
  if (texte) return *texte;
  // A character outside the code page: a space of another width stands for a space.
  const std::string_view c = utf8.substr(0, longueur);
  if (c == "\u2009" || c == "\u2002" || c == "\u2003" || c == "\u2008" || c == "\u200A") return " ";
  return "?";
}

}  // namespace

Reglages_Numeriques Regional_Posix::reglages_numeriques() {
  const std::string nom = nom_locale_numerique();
  const std::string_view base = std::string_view(nom).substr(0, nom.find('.'));
  if (base == "C" || base == "POSIX") return {',', "\xA0"};
  locale_t loc = newlocale(LC_NUMERIC_MASK, nom.c_str(), static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return {',', "\xA0"};
  const std::string decimal = premier_caractere(nl_langinfo_l(RADIXCHAR, loc));
  const std::string separateur = premier_caractere(nl_langinfo_l(THOUSEP, loc));
  freelocale(loc);
  return {decimal.empty() ? ',' : decimal[0], separateur};
}

}  // namespace orvalis
