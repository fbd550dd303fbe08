#pragma once
// Every text of the program is a std::string of Windows-1252 bytes. These helpers are the only
// place where Unicode meets it: literals written in UTF-8 in the source, texts shown on a terminal
// and names that come from the file system.
#include <optional>
#include <string>
#include <string_view>

namespace orvalis {

// A UTF-8 literal as Windows-1252: T("é") is "\xE9". A character outside the code page becomes "?".
std::string T(std::string_view utf8);

// A Windows-1252 text as UTF-8; bytes the code page leaves undefined keep their Latin-1 meaning.
std::string vers_utf8(std::string_view cp1252);

// UTF-8 as Windows-1252, or nothing when a byte sequence is not UTF-8 or a character has no
// Windows-1252 form (a file name that this program cannot carry).
std::optional<std::string> depuis_utf8(std::string_view utf8);

// The Windows-1252 byte for a Unicode character, taking the closest form for a few spaces that the
// code page lacks (narrow and figure no-break spaces become the no-break space); nothing otherwise.
std::optional<unsigned char> caractere_1252(char32_t code);

// Upper case in Windows-1252 ("é" becomes "É", "ÿ" becomes "Ÿ").
char majuscule(char c);

}  // namespace orvalis
