#pragma once
// A short line composed from a few pieces, on the stack or straight in a file's buffer (room of
// Capacite bytes made by Fichier_Ecriture::place), so that it reaches its file in one write or
// without a copy. The pieces are a few bytes each: copied by fixed-size moves rather than by a call.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "amounts/Montant_Direct.h"

namespace orvalis {

template <size_t Capacite>
class Ligne_Composee {
 public:
  Ligne_Composee() : octets_(propres_) {}
  // Composed in `place`, which has room for Capacite bytes.
  explicit Ligne_Composee(char* place) : octets_(place) {}
  Ligne_Composee(const Ligne_Composee&) = delete;
  Ligne_Composee& operator=(const Ligne_Composee&) = delete;

  // Whether `longueur` more bytes fit.
  bool peut_recevoir(size_t longueur) const { return longueur <= Capacite - taille_; }

  // A literal: its size is known where it is written.
  template <size_t N>
  void ajouter(const char (&litteral)[N]) {
    static_assert(N - 1 <= Capacite);
    std::memcpy(octets_ + taille_, litteral, N - 1);
    taille_ += N - 1;
  }
  // A piece of up to 32 bytes by two overlapping moves, which read and write nothing outside the
  // piece; the room is the caller's to check (peut_recevoir).
  void ajouter(std::string_view morceau) {
    char* vers = octets_ + taille_;
    const char* de = morceau.data();
    const size_t n = morceau.size();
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
    taille_ += n;
  }
  // The text of a count of cents by one move of Texte_Centimes::Fin bytes: that is the room it needs.
  void ajouter(const Texte_Centimes& centimes) { taille_ += centimes.copier(octets_ + taille_); }
  // A whole number, written in place.
  void ajouter_entier(int32_t n) {
    // Eleven characters at most: «-2147483648».
    taille_ = static_cast<size_t>(std::to_chars(octets_ + taille_, octets_ + Capacite, n).ptr - octets_);
  }
  void ajouter(char c) { octets_[taille_++] = c; }

  std::string_view texte() const { return {octets_, taille_}; }
  size_t taille() const { return taille_; }

 private:
  char propres_[Capacite];
  char* octets_;
  size_t taille_ = 0;
};

}  // namespace orvalis
