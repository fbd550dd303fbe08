#pragma once
// A short line composed on the stack from a few pieces, so that it reaches its file in one write.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace orvalis {

template <size_t Capacite>
class Ligne_Composee {
 public:
  // Whether `longueur` more bytes fit.
  bool peut_recevoir(size_t longueur) const { return longueur <= Capacite - taille_; }

  // A literal: its size is known where it is written.
  template <size_t N>
  void ajouter(const char (&litteral)[N]) {
    static_assert(N - 1 <= Capacite);
    std::memcpy(octets_ + taille_, litteral, N - 1);
    taille_ += N - 1;
  }
  // The room is the caller's to check (peut_recevoir).
  void ajouter(std::string_view morceau) {
    std::memcpy(octets_ + taille_, morceau.data(), morceau.size());
    taille_ += morceau.size();
  }
  void ajouter(char c) { octets_[taille_++] = c; }

  std::string_view texte() const { return {octets_, taille_}; }

 private:
  char octets_[Capacite];
  size_t taille_ = 0;
};

}  // namespace orvalis
