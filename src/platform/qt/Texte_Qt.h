#pragma once
// Where the program's Windows-1252 texts meet Qt's Unicode strings.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace orvalis {

// A message, caption or title as shown: each CR, LF or CR LF one line break.
QString texte_qt(std::string_view cp1252);

// A name from the screen or the file system as a Windows-1252 text; nothing when a character has no
// Windows-1252 form.
std::optional<std::string> texte_1252(const QString& texte);

}  // namespace orvalis
