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

namespace orvalis {

// A line composed piece after piece in room of a fixed size; what would not fit is said by
// `deborde`, and the line is then to be composed as a std::string.
class Ligne_Ecart {
 public:
  static constexpr size_t Capacite = 384;

  // A literal: its size known here, so that its bytes are copied without a call.
  template <size_t N>
  Ligne_Ecart& operator+=(const char (&litteral)[N]) {
    constexpr size_t n = N - 1;
    if (n > Capacite - taille_) {
      deborde_ = true;
      return *this;
    }
    std::memcpy(octets_ + taille_, litteral, n);
    taille_ += n;
    return *this;
  }
  Ligne_Ecart& operator+=(std::string_view piece) {
    if (piece.size() > Capacite - taille_) {
      deborde_ = true;
      return *this;
    }
    std::memcpy(octets_ + taille_, piece.data(), piece.size());
    taille_ += piece.size();
    return *this;
  }
  void append(const char* debut, size_t n) { *this += std::string_view(debut, n); }
  // A whole number as Forme_entier writes it.
  void entier(int64_t n) {
    char chiffres[20];
    const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, n).ptr;
    append(chiffres, static_cast<size_t>(fin - chiffres));
  }

  bool deborde() const { return deborde_; }
  std::string_view vue() const { return {octets_, taille_}; }

 private:
  char octets_[Capacite];
  size_t taille_ = 0;
  bool deborde_ = false;
};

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
