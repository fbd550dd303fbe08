#pragma once
// A short text written in a room of its own, without an allocation: the euros of a price or a
// commission. The room beyond the text lets its pieces be copied by fixed lengths.
#include <array>
#include <cstddef>
#include <string_view>

namespace orvalis {

template <size_t Place>
struct Texte_En_Place {
  std::array<char, Place> octets;  // only the first `taille` are written
  size_t taille = 0;
  std::string_view vue() const { return {octets.data(), taille}; }
};

}  // namespace orvalis
