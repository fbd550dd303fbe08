#pragma once
// The lines of the differences of the second reading: each composed in one buffer of its own,
// without allocation, and those of a block held until it is known that they are to be told. A
// file forced into the other amount form has one difference an amount.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/Copie_Courte.h"

namespace orvalis {

// A whole number as Forme_entier writes it, two digits at a time, in room of its own.
class Entier_Ecrit {
 public:
  explicit Entier_Ecrit(int64_t n) {
    static constexpr char paires[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char* const fin = chiffres_ + sizeof chiffres_;
    char* p = fin;
    uint64_t v = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    // Four digits a division, those of a line number at most in two.
    for (; v >= 10000; v /= 10000) {
      const size_t quatre = v % 10000;
      std::memcpy(p -= 2, paires + 2 * (quatre % 100), 2);
      std::memcpy(p -= 2, paires + 2 * (quatre / 100), 2);
    }
    size_t reste = v;
    if (reste >= 100) {
      std::memcpy(p -= 2, paires + 2 * (reste % 100), 2);
      reste /= 100;
    }
    if (reste >= 10) {
      std::memcpy(p -= 2, paires + 2 * reste, 2);
    } else {
      *--p = static_cast<char>('0' + reste);
    }
    if (n < 0) *--p = '-';
    debut_ = static_cast<size_t>(p - chiffres_);
  }
  std::string_view vue() const { return {chiffres_ + debut_, sizeof chiffres_ - debut_}; }

 private:
  char chiffres_[20];
  size_t debut_;
};

// The pieces of a line whose length is known before a byte is written, each put at `p`, which
// moves past it.
template <size_t N>
[[gnu::always_inline]] inline void poser(char*& p, const char (&litteral)[N]) {
  std::memcpy(p, litteral, N - 1);
  p += N - 1;
}
// Nearly every piece is short: copied without a call (an empty one is not given to memcpy).
[[gnu::always_inline]] inline void poser(char*& p, std::string_view piece) {
  copier_court(p, piece.data(), piece.size());
  p += piece.size();
}

// A line composed piece after piece in room of a fixed size; what would not fit is said by
// `deborde`, and the line is then to be composed as a std::string.
class Ligne_Ecart {
 public:
  static constexpr size_t Capacite = 384;

  Ligne_Ecart() = default;
  // Its end points into its own room: not to be copied.
  Ligne_Ecart(const Ligne_Ecart&) = delete;
  Ligne_Ecart& operator=(const Ligne_Ecart&) = delete;

  // A literal: its size known here, so that its bytes are copied without a call.
  template <size_t N>
  Ligne_Ecart& operator+=(const char (&litteral)[N]) {
    ajouter(litteral, N - 1);
    return *this;
  }
  Ligne_Ecart& operator+=(std::string_view piece) {
    ajouter(piece.data(), piece.size());
    return *this;
  }
  void append(const char* debut, size_t n) { ajouter(debut, n); }
  // A whole number as Forme_entier writes it.
  void entier(int64_t n);

  // Room for `n` more bytes, which the caller writes in place and then counts with avancer():
  // one test for pieces whose sizes are known beforehand. Null, the line said to overflow, when
  // they would not fit.
  char* place(size_t n) {
    if (n > static_cast<size_t>(octets_ + Capacite - fin_)) {
      deborde_ = true;
      return nullptr;
    }
    return fin_;
  }
  void avancer(size_t n) { fin_ += n; }

  bool deborde() const { return deborde_; }
  std::string_view vue() const { return {octets_, static_cast<size_t>(fin_ - octets_)}; }

 private:
  // An empty piece may have no bytes at all (an empty view of nothing): memcpy is not given it.
  [[gnu::always_inline]] void ajouter(const char* debut, size_t n) {
    if (n == 0) return;
    if (n > static_cast<size_t>(octets_ + Capacite - fin_)) {
      deborde_ = true;
      return;
    }
    std::memcpy(fin_, debut, n);
    fin_ += n;
  }

  char octets_[Capacite];
  char* fin_ = octets_;
  bool deborde_ = false;
};

inline void Ligne_Ecart::entier(int64_t n) {
  *this += Entier_Ecrit(n).vue();
}

// The same number after a std::string, for the lines composed that way.
inline void ajouter_entier(std::string& t, int64_t n) {
  char chiffres[20];
  const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, n).ptr;
  t.append(chiffres, static_cast<size_t>(fin - chiffres));
}
inline void ajouter_entier(Ligne_Ecart& t, int64_t n) {
  t.entier(n);
}

// The lines of a block's differences held in one text, in their order, until they are told or
// dropped; the room kept from one block to the next.
class Ecarts_Retenus {
 public:
  void ajouter(std::string_view ligne) {
    textes_.append(ligne);
    fins_.push_back(textes_.size());
  }
  void vider() {
    textes_.clear();
    fins_.clear();
  }
  size_t size() const { return fins_.size(); }
  std::string_view operator[](size_t k) const {
    const size_t debut = k == 0 ? 0 : fins_[k - 1];
    return std::string_view(textes_).substr(debut, fins_[k] - debut);
  }

 private:
  std::string textes_;
  std::vector<size_t> fins_;
};

}  // namespace orvalis
