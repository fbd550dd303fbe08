#pragma once
// A message as a terminal shows it (texte_affiche: UTF-8, each CR, LF or CR LF one "\n"), made with
// the last text converted whole and its UTF-8 form kept: the messages of a forced run differ from
// one another by one line, the input line in hand, and a text that differs from the kept one in one
// line is written as the kept form with that line alone converted. The kept text is not changed
// then: its lines before and after the one that differs are all that is used of it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/Copie_Courte.h"

namespace orvalis {

class Lignes_Affichees {
 public:
  // The most bytes the UTF-8 form of a text of n bytes takes: three for one.
  static constexpr size_t Borne(size_t n) { return 3 * n; }

  // Writes texte_affiche(cp1252) at `sortie`, which has room for Borne(cp1252.size()) bytes;
  // returns the end of what was written. Inlined where it is called: a forced run's messages take
  // the first path, with no call but to compare and copy what stands before the line.
  [[gnu::always_inline]] char* ecrire(char* sortie, std::string_view cp1252) {
    if (char* fin = ecrire_ligne_simple(sortie, cp1252)) return fin;
    return ecrire_autrement(sortie, cp1252);
  }

  // texte_affiche(cp1252) written at `sortie` as ecrire() writes it, nothing kept: a piece of a
  // text, whose first byte follows no CR and whose last byte no LF follows.
  static char* ecrire_morceau(char* sortie, std::string_view cp1252);
  // The same for an input line, most often 1 to 16 bytes copied as they are: checked and moved a
  // few bytes at a time, without a call.
  [[gnu::always_inline]] static char* ecrire_ligne_morceau(char* sortie, std::string_view ligne) {
    const size_t n = ligne.size();
    if (n == 0) return sortie;
    if (n <= 16 && courte_telle_quelle(ligne.data(), n)) {
      copier_court(sortie, ligne.data(), n);
      return sortie + n;
    }
    return ecrire_morceau(sortie, ligne);
  }

  // The bytes of a word, as read from memory, that are not copied as they are, each as its high
  // bit: those of the upper half and those below 14 (CR, LF and the other controls). Exact for each
  // byte, no carry running from one into the next.
  static uint64_t octets_a_voir(uint64_t w) {
    constexpr uint64_t Uns = 0x0101010101010101, Hauts = 0x8080808080808080;
    const uint64_t des_14 = (w & ~Hauts) + Uns * (0x80 - 14);  // high bit set from 14 on
    return (w | ~des_14) & Hauts;
  }

 private:
  // A line of the kept text: its bytes cp1252_[debut, fin), up to its break or the text's end, and
  // its UTF-8 form utf8_[debut_utf8, fin_utf8).
  struct Ligne {
    size_t debut, fin, debut_utf8, fin_utf8;
  };
  // The first kept line that the text does not repeat at the same place with the same break after
  // it (the last line: with the text ending there too); lignes_.size() when the text is the kept one.
  size_t premiere_ligne_changee(std::string_view texte) const;
  // The text as the kept one but for its line k, whatever that holds: that line converted, the rest
  // copied from the kept form; null when the text differs otherwise (what was written at `sortie`
  // is then to be written again).
  char* ecrire_ligne_changee(char* sortie, std::string_view texte, size_t k) const;
  // The text as the kept one but for the line that differed last, when that line is 8 to 16 bytes
  // copied as they are (no control, no byte of the upper half), as the input line of most fault
  // messages is: two overlapping words moved. Null otherwise, having written nothing.
  [[gnu::always_inline]] char* ecrire_ligne_simple(char* sortie, std::string_view texte) const {
    if (lignes_.empty()) return nullptr;
    const Ligne& gardee = lignes_[changee_];
    // Before the line, its break included, the kept text; after it, its break first, the kept
    // end: the text's last bytes, most often a fault's cause, compared without a call.
    const size_t reste = cp1252_.size() - gardee.fin;
    const size_t n = texte.size() - reste - gardee.debut;
    if (texte.size() < gardee.debut + reste || n < 8 || n > 16) return nullptr;
    const char* ligne = texte.data() + gardee.debut;
    if (!courte_telle_quelle(ligne, n) || !egal_court(ligne + n, cp1252_.data() + gardee.fin, reste) ||
        std::memcmp(texte.data(), cp1252_.data(), gardee.debut) != 0) {
      return nullptr;
    }
    char* p = sortie;
    std::memcpy(p, utf8_.data(), gardee.debut_utf8);
    p += gardee.debut_utf8;
    copier_court(p, ligne, n);
    p += n;
    const size_t suite_utf8 = utf8_.size() - gardee.fin_utf8;
    copier_court(p, utf8_.data() + gardee.fin_utf8, suite_utf8);
    return p + suite_utf8;
  }
  // Whether the n bytes at p, 1 to 16, are all copied as they are: two overlapping words, two
  // overlapping halves, or the three bytes, as copier_court moves them.
  [[gnu::always_inline]] static bool courte_telle_quelle(const char* p, size_t n) {
    uint64_t debut = 0, fin = 0;
    if (n >= 8) {
      std::memcpy(&debut, p, 8);
      std::memcpy(&fin, p + n - 8, 8);
    } else if (n >= 4) {
      uint32_t d = 0, f = 0;
      std::memcpy(&d, p, 4);
      std::memcpy(&f, p + n - 4, 4);
      debut = d | uint64_t{0x2020202000000000};  // the other half of spaces, copied as they are
      fin = f | uint64_t{0x2020202000000000};
    } else {
      const auto octet = [](char c) { return uint64_t{static_cast<unsigned char>(c)}; };
      debut = octet(p[0]) | octet(p[n / 2]) << 8 | octet(p[n - 1]) << 16 | uint64_t{0x2020202020000000};
      fin = debut;
    }
    return (octets_a_voir(debut) | octets_a_voir(fin)) == 0;
  }
  // ecrire() on any other text.
  [[gnu::noinline]] char* ecrire_autrement(char* sortie, std::string_view cp1252);
  // The whole text converted line by line, and kept.
  char* ecrire_tout(char* sortie, std::string_view texte);

  std::string cp1252_, utf8_;  // the last text converted whole and its form
  std::vector<Ligne> lignes_;  // its lines, first to last; none before the first text
  size_t changee_ = 0;         // the line that differed last
};

}  // namespace orvalis
