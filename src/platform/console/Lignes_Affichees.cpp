#include "platform/console/Lignes_Affichees.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/Copie_Courte.h"
#include "base/Windows1252.h"

namespace orvalis {
namespace {

bool saut(char c) {
  return c == '\r' || c == '\n';
}

// A byte of the upper half as UTF-8, taken from vers_utf8 so that the code page is described in one
// place: a message holds few of them, most of them in lines that are not converted again.
char* ecrire_octet_haut(char octet, char* sortie) {
  const std::string forme = vers_utf8(std::string_view(&octet, 1));
  return sortie + forme.copy(sortie, forme.size());
}

// The rank in memory of the first byte marked by octets_a_voir.
size_t premier_marque(uint64_t marques) {
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<size_t>(std::countr_zero(marques)) / 8;
  } else {
    return static_cast<size_t>(std::countl_zero(marques)) / 8;
  }
}

// The line of `texte` that starts at `debut`, written at `sortie` in UTF-8: where it ends in the
// text (its first CR or LF, or the text's end) and in the output.
struct Ligne_Ecrite {
  size_t fin;
  char* sortie;
};

// The output has room for three bytes a byte of the text: eight bytes are moved where fewer may be
// kept.
[[gnu::always_inline]] inline Ligne_Ecrite ecrire_ligne(std::string_view texte, size_t debut, char* sortie) {
  const size_t n = texte.size();
  size_t i = debut;
  for (;;) {
    while (i + 8 <= n) {
      uint64_t w = 0;
      std::memcpy(&w, texte.data() + i, 8);
      std::memcpy(sortie, &w, 8);
      const uint64_t marques = Lignes_Affichees::octets_a_voir(w);
      const size_t tels_quels = marques == 0 ? 8 : premier_marque(marques);
      i += tels_quels;
      sortie += tels_quels;
      if (marques != 0) break;
    }
    if (i == n || saut(texte[i])) return {i, sortie};
    const char octet = texte[i++];
    if (static_cast<unsigned char>(octet) < 0x80) {
      *sortie++ = octet;
    } else {
      sortie = ecrire_octet_haut(octet, sortie);
    }
  }
}

char* copier(char* sortie, const char* de, size_t n) {
  std::memcpy(sortie, de, n);
  return sortie + n;
}

}  // namespace

char* Lignes_Affichees::ecrire_autrement(char* sortie, std::string_view cp1252) {
  if (!lignes_.empty()) {
    // The line that changed last time is most often the one that changes now.
    if (char* fin = ecrire_ligne_changee(sortie, cp1252, changee_)) return fin;
    const size_t k = premiere_ligne_changee(cp1252);
    if (k == lignes_.size()) return copier(sortie, utf8_.data(), utf8_.size());
    if (k != changee_) {
      if (char* fin = ecrire_ligne_changee(sortie, cp1252, k)) {
        changee_ = k;
        return fin;
      }
    }
  }
  return ecrire_tout(sortie, cp1252);
}

size_t Lignes_Affichees::premiere_ligne_changee(std::string_view texte) const {
  const size_t derniere = lignes_.size() - 1;
  for (size_t k = 0; k < derniere; ++k) {
    const size_t debut = lignes_[k].debut, suivante = lignes_[k + 1].debut;
    if (texte.size() < suivante || std::memcmp(texte.data() + debut, cp1252_.data() + debut, suivante - debut) != 0) {
      return k;
    }
  }
  const size_t debut = lignes_[derniere].debut;
  const bool meme_texte = texte.size() == cp1252_.size() &&
                          std::memcmp(texte.data() + debut, cp1252_.data() + debut, texte.size() - debut) == 0;
  return meme_texte ? lignes_.size() : derniere;
}

char* Lignes_Affichees::ecrire_ligne_changee(char* sortie, std::string_view texte, size_t k) const {
  const Ligne& gardee = lignes_[k];
  // Before the line, its break included, the kept text; after it, its break first, the kept end:
  // the text's last bytes, which most often are a fault's cause, a few dozen bytes compared without
  // a call. The line is then what lies between, converted.
  const size_t reste = cp1252_.size() - gardee.fin;
  if (texte.size() < gardee.debut + reste) return nullptr;
  const size_t fin = texte.size() - reste;
  if (!egal_court(texte.data() + fin, cp1252_.data() + gardee.fin, reste) ||
      std::memcmp(texte.data(), cp1252_.data(), gardee.debut) != 0) {
    return nullptr;
  }
  // The kept end starts with a break: the line ends there, unless it holds a break of its own.
  const Ligne_Ecrite nouvelle = ecrire_ligne(texte, gardee.debut, copier(sortie, utf8_.data(), gardee.debut_utf8));
  if (nouvelle.fin != fin) return nullptr;
  // An empty line between a CR and an LF: the two make one break, and the text has a line less.
  const bool cr_lf_joints =
      fin == gardee.debut && gardee.debut > 0 && texte[gardee.debut - 1] == '\r' && reste > 0 && texte[fin] == '\n';
  if (cr_lf_joints) return nullptr;
  const size_t suite_utf8 = utf8_.size() - gardee.fin_utf8;
  copier_court(nouvelle.sortie, utf8_.data() + gardee.fin_utf8, suite_utf8);
  return nouvelle.sortie + suite_utf8;
}

char* Lignes_Affichees::ecrire_morceau(char* sortie, std::string_view texte) {
  char* p = sortie;
  for (size_t debut = 0;;) {
    const Ligne_Ecrite ligne = ecrire_ligne(texte, debut, p);
    p = ligne.sortie;
    if (ligne.fin == texte.size()) return p;
    // CR LF is one line break, as a lone CR or LF is.
    const bool cr_lf = texte[ligne.fin] == '\r' && ligne.fin + 1 < texte.size() && texte[ligne.fin + 1] == '\n';
    debut = ligne.fin + (cr_lf ? 2 : 1);
    *p++ = '\n';
  }
}

char* Lignes_Affichees::ecrire_tout(char* sortie, std::string_view texte) {
  lignes_.clear();
  char* p = sortie;
  for (size_t debut = 0;;) {
    const Ligne_Ecrite ligne = ecrire_ligne(texte, debut, p);
    lignes_.push_back({debut, ligne.fin, static_cast<size_t>(p - sortie), static_cast<size_t>(ligne.sortie - sortie)});
    p = ligne.sortie;
    if (ligne.fin == texte.size()) break;
    // CR LF is one line break, as a lone CR or LF is.
    const bool cr_lf = texte[ligne.fin] == '\r' && ligne.fin + 1 < texte.size() && texte[ligne.fin + 1] == '\n';
    debut = ligne.fin + (cr_lf ? 2 : 1);
    *p++ = '\n';
  }
  cp1252_.assign(texte);
  utf8_.assign(sortie, p);
  changee_ = std::min(changee_, lignes_.size() - 1);
  return p;
}

}  // namespace orvalis
