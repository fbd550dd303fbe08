#include "platform/console/Lignes_Affichees.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/Windows1252.h"

namespace orvalis {
namespace {

bool saut(char c) {
  return c == '\r' || c == '\n';
}

// The line at the start of a text: its length, up to the first CR or LF, and whether it is plain
// ASCII. Eight bytes are looked at a time until one of them may end the line.
struct Ligne_En_Tete {
  size_t longueur;
  bool ascii;
};

Ligne_En_Tete ligne_en_tete(std::string_view texte) {
  constexpr uint64_t Uns = 0x0101010101010101, Hauts = 0x8080808080808080;
  auto contient = [](uint64_t w, char c) {
    const uint64_t x = w ^ (Uns * static_cast<unsigned char>(c));
    return ((x - Uns) & ~x & Hauts) != 0;
  };
  size_t n = 0;
  uint64_t hauts = 0;
  for (uint64_t w = 0; n + 8 <= texte.size(); n += 8) {
    std::memcpy(&w, texte.data() + n, 8);
    if (contient(w, '\r') || contient(w, '\n')) break;
    hauts |= w;
  }
  for (; n < texte.size() && !saut(texte[n]); ++n) hauts |= static_cast<unsigned char>(texte[n]);
  return {n, (hauts & Hauts) == 0};
}

}  // namespace

bool Lignes_Affichees::commence_par(std::string_view texte, const Ligne& gardee) {
  const size_t n = gardee.cp1252.size();
  return texte.size() >= n && std::memcmp(texte.data(), gardee.cp1252.data(), n) == 0 &&
         (texte.size() == n || saut(texte[n]));
}

void Lignes_Affichees::convertir(std::string_view texte, Ligne& gardee) {
  const Ligne_En_Tete ligne = ligne_en_tete(texte);
  gardee.cp1252.assign(texte.data(), ligne.longueur);
  gardee.ascii = ligne.ascii;
  if (!gardee.ascii) gardee.utf8 = vers_utf8(gardee.cp1252);
}

char* Lignes_Affichees::ecrire(char* sortie, std::string_view cp1252) {
  std::string_view reste = cp1252;
  for (size_t rang = 0;; ++rang) {
    if (rang == lignes_.size()) lignes_.emplace_back();
    Ligne& ligne = lignes_[rang];
    if (!commence_par(reste, ligne)) convertir(reste, ligne);
    const std::string& affichee = ligne.affichee();
    sortie = std::copy(affichee.begin(), affichee.end(), sortie);
    reste.remove_prefix(ligne.cp1252.size());
    if (reste.empty()) return sortie;
    // CR LF is one line break, as a lone CR or LF is.
    reste.remove_prefix(reste.size() >= 2 && reste[0] == '\r' && reste[1] == '\n' ? 2 : 1);
    *sortie++ = '\n';
  }
}

}  // namespace orvalis
