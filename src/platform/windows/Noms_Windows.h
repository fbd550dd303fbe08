#pragma once
// Where the program's Windows-1252 texts meet the system's UTF-16 names, and where Win32 error
// codes become the program's fault numbers.
#include <string>
#include <string_view>

#include "base/Faute.h"

namespace orvalis {

// A Windows-1252 text as UTF-16.
std::wstring large_depuis_1252(std::string_view cp1252);

// UTF-8 as UTF-16, and back; a malformed sequence becomes U+FFFD.
std::wstring large_depuis_utf8(std::string_view utf8);
std::string utf8_depuis_large(std::wstring_view large);

// The fault number for a Win32 error code (GetLastError), and the fault, marked as a file fault,
// that names the path met (Windows-1252, as the program names it) when one is given.
int32_t numero_windows(unsigned long erreur);
Faute faute_windows(unsigned long erreur, const std::string& chemin = {});

}  // namespace orvalis
