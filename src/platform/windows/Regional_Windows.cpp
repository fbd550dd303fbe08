/*
 * Reads two regional symbols from Windows and brings each down to a Windows-1252 character.
 * valeur_locale fetches the UTF-16 text and premier_caractere_1252 keeps its first character;
 * reglages_numeriques pairs the results.
 */
#include "platform/windows/Regional_Windows.h"

#include <windows.h>

#include "base/Windows1252.h"

namespace orvalis {
namespace {

std::wstring valeur_locale(const std::wstring& locale, LCTYPE type) {
  const wchar_t* nom = locale.empty() ? LOCALE_NAME_USER_DEFAULT : locale.c_str();
  wchar_t tampon[16] = {};
  const int n = ::GetLocaleInfoEx(nom, type, tampon, 16);
  // The count returned includes the closing null, so "," gives n = 2 and one character is kept; a
  // failure gives 0, hence an empty text.
  return n > 1 ? std::wstring(tampon, static_cast<size_t>(n - 1)) : std::wstring();
}

}  // namespace

std::string premier_caractere_1252(const std::wstring& texte) {
  if (texte.empty()) return {};
  char32_t code = texte[0];
  // A surrogate pair is one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
  if (code >= 0xD800 && code <= 0xDBFF && texte.size() > 1)
    code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<char32_t>(texte[1]) - 0xDC00);
  if (const auto b = caractere_1252(code)) return std::string(1, static_cast<char>(*b));
  if (code == 0x2009 || code == 0x2002 || code == 0x2003 || code == 0x2008 || code == 0x200A) return " ";
  return "?";
}

Reglages_Numeriques Regional_Windows::reglages_numeriques() {
  const std::string decimal = premier_caractere_1252(valeur_locale(locale_, LOCALE_SDECIMAL));
  // An empty decimal symbol falls back to a comma, while an empty thousands separator stays empty.
  return {decimal.empty() ? ',' : decimal[0], premier_caractere_1252(valeur_locale(locale_, LOCALE_STHOUSAND))};
}

}  // namespace orvalis
