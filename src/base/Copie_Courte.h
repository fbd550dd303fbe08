#pragma once
// Most pieces a line is made of are a few bytes: two overlapping fixed-size moves, which read and
// write nothing outside the piece, cost less than a call to memcpy.
#include <cstddef>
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

// Whether the n bytes at a and b are the same, by the same moves: most texts compared are short.
inline bool egal_court(const char* a, const char* b, size_t n) {
  const auto egaux = [a, b](size_t debut, size_t taille) {
    return std::memcmp(a + debut, b + debut, taille) == 0;  // of a fixed size: no call
  };
  if (n >= 16 && n <= 32) return egaux(0, 16) && egaux(n - 16, 16);
  if (n >= 8 && n < 16) return egaux(0, 8) && egaux(n - 8, 8);
  if (n >= 4 && n < 8) return egaux(0, 4) && egaux(n - 4, 4);
  if (n > 0 && n < 4) return a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1];
  return n == 0 || std::memcmp(a, b, n) == 0;
}

}  // namespace orvalis
