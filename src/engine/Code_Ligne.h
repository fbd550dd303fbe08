#pragma once
// The code of a QIF line: its first byte in upper case ("t" and "T" are the same field), a space
// for an empty line. Every line of a run is dispatched on it: one load from a table of the 256
// bytes, rather than the tests of the upper-case rule at each line.
#include <array>
#include <string_view>

#include "base/Windows1252.h"

namespace orvalis {

inline constexpr std::array<char, 256> Majuscules_1252 = [] {
  std::array<char, 256> t{};
  for (size_t b = 0; b < t.size(); ++b) t[b] = majuscule(static_cast<char>(b));
  return t;
}();

constexpr char Code_ligne(std::string_view ligne) {
  return ligne.empty() ? ' ' : Majuscules_1252[static_cast<unsigned char>(ligne.front())];
}

}  // namespace orvalis
