#pragma once
// A message as a terminal shows it (texte_affiche: UTF-8, each CR, LF or CR LF one "\n"), made with
// the last text converted whole and its UTF-8 form kept: the messages of a forced run differ from
// one another by one line, the input line in hand, and a text that differs from the kept one in one
// line is written as the kept form with that line alone converted. The kept text is not changed
// then: its lines before and after the one that differs are all that is used of it.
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
  // ecrire() when the line that differed last is not the only one that differs now.
  [[gnu::noinline]] char* ecrire_autrement(char* sortie, std::string_view cp1252);
  // The whole text converted line by line, and kept.
  char* ecrire_tout(char* sortie, std::string_view texte);

  std::string cp1252_, utf8_;  // the last text converted whole and its form
  std::vector<Ligne> lignes_;  // its lines, first to last; none before the first text
  size_t changee_ = 0;         // the line that differed last
};

}  // namespace orvalis
