#pragma once
// Most pieces a line is made of are a few bytes: two overlapping fixed-size moves, which read and
// write nothing outside the piece, cost less than a call to memcpy.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvalis {

inline void copier_court(char* vers, const char* de, size_t n) {
  if (n >= 16 && n <= 32) {
    std::memcpy(vers, de, 16);
    std::memcpy(vers + n - 16, de + n - 16, 16);
  } else if (n >= 8 && n < 16) {
    std::memcpy(vers, de, 8);
    std::memcpy(vers + n - 8, de + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(vers, de, 4);
    std::memcpy(vers + n - 4, de + n - 4, 4);
  } else if (n > 0 && n < 4) {
    vers[0] = de[0];
    vers[n / 2] = de[n / 2];
    vers[n - 1] = de[n - 1];
  } else if (n > 32) {
    std::memcpy(vers, de, n);
  }
}

// Whether the n bytes at a and b are the same, without a call: most texts compared are short. A
// word at a time, the last word overlapping the one before; below eight bytes, two overlapping
// half-words or the bytes themselves.
[[gnu::always_inline]] inline bool egal_court(const char* a, const char* b, size_t n) {
  const auto mot = [](const char* p) {
    uint64_t m = 0;
    std::memcpy(&m, p, sizeof m);
    return m;
  };
  if (n >= 8) {
    for (size_t k = 0; k + 8 < n; k += 8)
      if (mot(a + k) != mot(b + k)) return false;
    return mot(a + n - 8) == mot(b + n - 8);
  }
  if (n >= 4) {
    const auto demi = [](const char* p) {
      uint32_t m = 0;
      std::memcpy(&m, p, sizeof m);
      return m;
    };
    return demi(a) == demi(b) && demi(a + n - 4) == demi(b + n - 4);
  }
  for (size_t k = 0; k < n; ++k)
    if (a[k] != b[k]) return false;
  return true;
}

}  // namespace orvalis
