#pragma once
// A message as a terminal shows it (texte_affiche: UTF-8, each CR, LF or CR LF one "\n"), made line
// by line with the lines of the previous text kept: the messages of a forced run differ from one
// another by one line, the input line in hand, and the others are not converted again.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

class Lignes_Affichees {
 public:
  // The most bytes the UTF-8 form of a text of n bytes takes: three for one.
  static constexpr size_t Borne(size_t n) { return 3 * n; }

  // Writes texte_affiche(cp1252) at `sortie`, which has room for Borne(cp1252.size()) bytes;
  // returns the end of what was written.
  char* ecrire(char* sortie, std::string_view cp1252);

 private:
  struct Ligne {
    std::string cp1252, utf8;  // utf8 unused for a line of plain ASCII, its own UTF-8 form
    bool ascii = true;
    const std::string& affichee() const { return ascii ? cp1252 : utf8; }
  };
  // Whether the text starts with the kept line, followed by a line break or by nothing.
  static bool commence_par(std::string_view texte, const Ligne& gardee);
  // The line at the start of the text (up to its first CR or LF) converted and kept in place of `gardee`.
  static void convertir(std::string_view texte, Ligne& gardee);

  std::vector<Ligne> lignes_;  // the previous text's lines, first to last
};

}  // namespace orvalis
