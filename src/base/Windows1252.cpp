#include "base/Windows1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace orvalis {
namespace {

// Unicode of the bytes 0x80 to 0x9F; 0 marks the five bytes that Windows-1252 leaves undefined.
constexpr std::array<char32_t, 32> haut = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t unicode_de(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F && haut[b - 0x80] != 0) return haut[b - 0x80];
  return b;
}

void ajouter_utf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 character at i; nothing when the sequence is malformed.
std::optional<char32_t> lire_utf8(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int suite = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    suite = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    suite = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    suite = 3;
    c = b0 & 0x07;
  } else {
    return std::nullopt;
  }
  if (i + static_cast<size_t>(suite) >= s.size()) return std::nullopt;
  for (int k = 1; k <= suite; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3F);
  }
  constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
  if (c < minimum[suite] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  i += static_cast<size_t>(suite) + 1;
  return c;
}

}  // namespace

std::optional<unsigned char> caractere_1252(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
  for (size_t k = 0; k < haut.size(); ++k)
    if (haut[k] == code) return static_cast<unsigned char>(0x80 + k);
  if (code == 0x202F || code == 0x2007) return static_cast<unsigned char>(0xA0);
  return std::nullopt;
}

std::optional<std::string> depuis_utf8(std::string_view utf8) {
  std::string r;
  r.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto c = lire_utf8(utf8, i);
    if (!c) return std::nullopt;
    const auto b = caractere_1252(*c);
    if (!b || (*c >= 0x80 && *c <= 0x9F)) return std::nullopt;
    r += static_cast<char>(*b);
  }
  return r;
}

std::string en_1252(std::string_view utf8) {
  std::string r;
  r.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    // A run of ASCII, most of any text, is its own Windows-1252 form.
    size_t ascii = i;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
    r.append(utf8.data() + i, ascii - i);
    i = ascii;
    if (i == utf8.size()) break;
    const auto c = lire_utf8(utf8, i);
    if (!c) {
      r += '?';
      ++i;
      continue;
    }
    const auto b = caractere_1252(*c);
    r += b ? static_cast<char>(*b) : '?';
  }
  return r;
}

namespace {

// The UTF-8 bytes of each Windows-1252 byte (at most three), built once: messages are shown one
// by one, thousands of them on a forced run, so each byte is looked up instead of decoded.
struct Octets_Utf8 {
  std::array<std::array<char, 3>, 256> octets{};
  std::array<unsigned char, 256> longueur{};
  Octets_Utf8() {
    for (size_t b = 0; b < 256; ++b) {
      std::string s;
      ajouter_utf8(s, unicode_de(static_cast<unsigned char>(b)));
      longueur[b] = static_cast<unsigned char>(s.size());
      for (size_t k = 0; k < s.size(); ++k) octets[b][k] = s[k];
    }
  }
};

const Octets_Utf8& octets_utf8() {
  static const Octets_Utf8 table;
  return table;
}

// Whether a byte of w has its high bit set, or (with lignes) is a CR.
bool mot_a_traduire(uint64_t w, bool lignes) {
  constexpr uint64_t Uns = 0x0101010101010101, Hauts = 0x8080808080808080;
  if ((w & Hauts) != 0) return true;
  const uint64_t cr = w ^ (Uns * '\r');
  return lignes && ((cr - Uns) & ~cr & Hauts) != 0;
}

// Appends the UTF-8 form of cp1252 to r, each CR or CR LF made an LF when lignes is set. Most of a
// message is plain ASCII, copied eight bytes at a time.
void ajouter_en_utf8(std::string& r, std::string_view cp1252, bool lignes) {
  const Octets_Utf8& t = octets_utf8();
  const size_t debut = r.size();
  r.resize(debut + 3 * cp1252.size());
  char* sortie = r.data() + debut;
  const char* p = cp1252.data();
  const size_t n = cp1252.size();
  for (size_t i = 0; i < n; ++i) {
    for (uint64_t w = 0; i + 8 <= n && (std::memcpy(&w, p + i, 8), !mot_a_traduire(w, lignes)); i += 8) {
      std::memcpy(sortie, &w, 8);
      sortie += 8;
    }
    if (i >= n) break;
    const auto b = static_cast<unsigned char>(p[i]);
    if (b < 0x80) {
      if (lignes && b == '\r') {
        *sortie++ = '\n';
        if (i + 1 < n && p[i + 1] == '\n') ++i;
      } else {
        *sortie++ = static_cast<char>(b);
      }
      continue;
    }
    for (unsigned k = 0; k < t.longueur[b]; ++k) *sortie++ = t.octets[b][k];
  }
  r.resize(static_cast<size_t>(sortie - r.data()));
}

}  // namespace

std::string vers_utf8(std::string_view cp1252) {
  std::string r;
  ajouter_en_utf8(r, cp1252, false);
  return r;
}

std::string texte_affiche(std::string_view cp1252) {
  std::string r;
  ajouter_en_utf8(r, cp1252, true);
  return r;
}

}  // namespace orvalis
