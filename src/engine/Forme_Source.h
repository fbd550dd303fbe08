#pragma once
// Whether the amounts of a file are written in the form of the source version chosen: Quicken 4
// and 6 write 1.234,56, Quicken 98 and 2000 write 1,234.56, and a wrong choice makes every amount a
// hundred or a thousand times wrong. Only money lines count (T, U and $ of bank, cash, card and
// memorized records, and of the lines before any header, which are converted as bank records; T,
// U, $ and O of investment records), never a price or a quantity, which are often written either
// way; an amount that both forms can read (543, 1.234, 1,234) counts for none.
//
//   Forme_montant("5.762,36") -> Virgule     Forme_montant("543.00") -> Point
//   Forme_montant("-1,5")     -> Virgule     Forme_montant("1,234")  -> Indecise
//   Forme_montant("1234")     -> Indecise    Forme_montant("12 F")   -> Indecise
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Tableau_Lignes.h"

namespace orvalis {

enum class Forme_Montant {
  Virgule,  // only the 1.234,56 form reads it
  Point,    // only the 1,234.56 form reads it
  Indecise,
};

Forme_Montant Forme_montant(std::string_view montant);

struct Formes_Relevees {
  int32_t virgule = 0, point = 0;  // money lines that only one form reads
};

// The survey made line by line as the file is read, so that no second pass over the lines is needed.
class Releve_Formes {
 public:
  // Inline: every line passes here, and most of them are told by their first byte alone.
  void ligne(std::string_view ligne) {
    if (ligne.empty()) return;
    const Code code = Codes[static_cast<unsigned char>(ligne[0])];
    if (code == Code::Autre) return;
    if (code == Code::Entete) {
      entete(ligne);
    } else if (section_ == Section::Bourse || (code == Code::Montant && section_ == Section::Banque)) {
      montant(ligne.substr(1));
    }
  }
  const Formes_Relevees& formes() const { return formes_; }

 private:
  enum class Section : uint8_t { Aucune, Banque, Bourse };
  // What a line's first byte makes of it, in either letter case: T, U and $ hold money in both
  // kinds of record, O only in investment records.
  enum class Code : uint8_t { Autre, Entete, Montant, Montant_Bourse };
  static constexpr std::array<Code, 256> Codes = [] {
    std::array<Code, 256> c{};
    c['!'] = Code::Entete;
    for (const char m : {'T', 't', 'U', 'u', '$'}) c[static_cast<unsigned char>(m)] = Code::Montant;
    c['O'] = c['o'] = Code::Montant_Bourse;
    return c;
  }();

  void entete(std::string_view ligne);
  void montant(std::string_view montant);

  // Lines before any header are converted as bank records.
  Section section_ = Section::Banque;
  Formes_Relevees formes_;
};

Formes_Relevees Relever_formes(const Tableau_Lignes& lignes);

// The lines of the question when the amounts contradict the source version (at least five money
// lines, or all of them when there are fewer, and more than nine in ten of those that tell), else
// an empty text.
std::string Question_forme_source(const Formes_Relevees& formes, const std::string& Version_Source);

}  // namespace orvalis
