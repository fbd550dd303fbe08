#pragma once
// Every text of the program is a std::string of Windows-1252 bytes. These helpers are the only
// place where Unicode meets it: literals written in UTF-8 in the source, texts shown on a terminal
// and names that come from the file system.
#include <optional>
#include <string>
#include <string_view>

namespace orvalis {

// A UTF-8 literal as Windows-1252: en_1252("é") is "\xE9". A character outside the code page becomes "?".
std::string en_1252(std::string_view utf8);

// A Windows-1252 text as UTF-8; bytes the code page leaves undefined keep their Latin-1 meaning.
std::string vers_utf8(std::string_view cp1252);

// A message or a caption as a screen shows it: UTF-8, each CR, LF or CR LF one line break ("\n"),
// since the messages of faults break their lines with a CR and the others with an LF.
std::string texte_affiche(std::string_view cp1252);

// UTF-8 as Windows-1252, or nothing when a byte sequence is not UTF-8 or a character has no
// Windows-1252 form (a file name that this program cannot carry).
std::optional<std::string> depuis_utf8(std::string_view utf8);

// The Windows-1252 byte for a Unicode character, taking the closest form for a few spaces that the
// code page lacks (narrow and figure no-break spaces become the no-break space); nothing otherwise.
std::optional<unsigned char> caractere_1252(char32_t code);

// Upper case in Windows-1252 ("é" becomes "É", "ÿ" becomes "Ÿ"); inline, as every line of a run asks.
constexpr char majuscule(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  if (b < 0x80) return c;
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
  switch (b) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
  }
}

// The text without the spaces before and after it (« TBank  » gives «TBank»).
constexpr std::string_view sans_espaces(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

}  // namespace orvalis
