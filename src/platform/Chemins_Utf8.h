#pragma once
// A UTF-8 text as a file system path and back. A path built from a plain std::string takes its
// bytes in the system's narrow code page (the ANSI code page on Windows), not as UTF-8: wherever a
// path meets a text, it goes through these.
#include <filesystem>
#include <string>
#include <string_view>

namespace orvalis {

inline std::filesystem::path chemin_utf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string texte_utf8(const std::filesystem::path& chemin) {
  const std::u8string u = chemin.u8string();
  return std::string(u.begin(), u.end());
}

}  // namespace orvalis
