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
#include "base/Copie_Courte.h"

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
  // A piece; the room is the caller's to check (peut_recevoir).
  void ajouter(std::string_view morceau) {
    copier_court(octets_ + taille_, morceau.data(), morceau.size());
    taille_ += morceau.size();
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
