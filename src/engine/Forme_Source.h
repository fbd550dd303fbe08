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
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Seize_Octets.h"
#include "engine/Tableau_Lignes.h"

namespace orvalis {

enum class Forme_Montant {
  Virgule,  // only the 1.234,56 form reads it
  Point,    // only the 1,234.56 form reads it
  Indecise,
};

Forme_Montant Forme_montant(std::string_view montant);

// The same answer for the amount of `longueur` bytes (1 to 16) that ends at `fin`, from a reader
// that holds the sixteen bytes before `fin`. Inline, for the survey of every amount line: an amount
// without spaces around it and with two decimals, as money mostly is written (the other form, whose
// symbol there groups by threes, cannot read it), is told by one look at those bytes and its
// integer part alone; any other goes through Forme_montant. Bit j of each mask below tells
// fin[j - 16]: the decimal symbol is bit 13, the integer part bits [entier, 13), the places of its
// separators if grouped bits 1, 5 and 9.
[[gnu::always_inline]] inline Forme_Montant Forme_montant_seize(const char* fin, size_t longueur) {
  const char* const debut = fin - longueur;
#ifdef ORVALIS_SSE2
  const char symbole = fin[-3];
  // Below 4 bytes, or a sign and 3, no integer part is left: entier >= 13.
  const size_t entier = 16 - longueur + static_cast<size_t>(*debut == '-');
  if (entier < 13 && (symbole == ',' || symbole == '.')) {
    const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(fin - 16));
    const __m128i valeurs = _mm_sub_epi8(octets, _mm_set1_epi8('0'));
    const auto chiffres =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(valeurs, _mm_set1_epi8(9)), valeurs)));
    const auto masque = [&octets](char c) {
      return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, _mm_set1_epi8(c))));
    };
    const bool virgule = symbole == ',';
    const unsigned separateurs = virgule ? masque('.') : masque(',');
    const unsigned partie = 0x1FFFu & (0xFFFFu << entier), groupes = 0x222u & partie, voulus = partie | 0xC000u;
    // Digits alone around the symbol, or one to three digits first, then groups of the separator and
    // three digits: both told without a branch, as amounts of either kind follow one another.
    const bool seuls = (chiffres & voulus) == voulus;
    const bool groupe = ((groupes >> entier) & 1) == 0 && (separateurs & partie) == groupes &&
                        (chiffres & voulus) == (voulus ^ groupes);
    if (seuls | groupe) return virgule ? Forme_Montant::Virgule : Forme_Montant::Point;
    if (*debut != ' ' && (chiffres & 0xC000u) == 0xC000u) return Forme_Montant::Indecise;
  }
#endif
  return Forme_montant({debut, longueur});
}

struct Formes_Relevees {
  int32_t virgule = 0, point = 0;  // money lines that only one form reads
};

// What a line's first byte makes of it, in either letter case, for the checks made as the file is
// read: a header, or an amount (T, U and $ in both kinds of record, O in investment records only).
// "^", which ends a record, is nothing to the survey but tells the QIF check (Examen_QIF) a
// record's end, until the check needs no more of them: one look serves both.
enum class Code_Ligne : uint8_t { Autre, Fin_Enregistrement, Entete, Montant };
using Codes_Lignes = std::array<Code_Ligne, 256>;
using Codes_Possibles = std::array<uint8_t, 256>;

namespace forme_detail {

enum class Section : uint8_t { Aucune, Banque, Bourse };

constexpr Codes_Lignes codes_section(Section section, bool fins) {
  const bool banque = section == Section::Banque, bourse = section == Section::Bourse;
  Codes_Lignes c{};
  c['!'] = Code_Ligne::Entete;
  if (fins) c['^'] = Code_Ligne::Fin_Enregistrement;
  if (banque || bourse)
    for (const char m : {'T', 't', 'U', 'u', '$'}) c[static_cast<unsigned char>(m)] = Code_Ligne::Montant;
  if (bourse) c['O'] = c['o'] = Code_Ligne::Montant;
  return c;
}

constexpr Codes_Possibles possibles(const Codes_Lignes& codes) {
  Codes_Possibles p{};
  for (size_t b = 0; b < p.size(); ++b) p[b] = codes[b] == Code_Ligne::Autre ? 0 : 1;
  return p;
}

}  // namespace forme_detail

// The survey made line by line as the file is read, so that no second pass over the lines is needed.
// Most lines are told by their first byte alone, through the codes of the section at hand.
class Releve_Formes {
 public:
  using Code = Code_Ligne;

  // The codes of the section at hand. An empty line's first byte is taken to be its end's, CR or LF:
  // Autre, as every byte that tells the survey nothing.
  const Codes_Lignes& codes() const { return *codes_; }
  // 1 for a byte that is a code in some section, 0 for any other: the codes of investment records,
  // which hold the others'.
  const Codes_Possibles& codes_possibles() const { return Possibles[static_cast<size_t>(fins_)]; }
  // The QIF check needs no more record ends (the file begins with a header, or one was met): "^"
  // is then told as any other byte, which costs nothing.
  void sans_fins_enregistrement() {
    fins_ = false;
    codes_ = &Codes[static_cast<size_t>(fins_)][static_cast<size_t>(section_)];
  }

  // A line of any kind, empty ones included.
  void ligne(std::string_view ligne) {
    if (!ligne.empty()) ligne_codee(codes()[static_cast<unsigned char>(ligne[0])], ligne);
  }
  // A line whose first byte gives `code`; `seize_avant`: the sixteen bytes before its end can be
  // read.
  void ligne_codee(Code code, std::string_view ligne, bool seize_avant = false) {
    if (code == Code::Montant) {
      montant(ligne.data() + ligne.size(), ligne.size() - 1, seize_avant);  // the code never lacks
    } else if (code == Code::Entete) {
      entete(ligne);
    }
  }
  // The amount of `longueur` bytes that ends at `fin`, on a line whose code is Montant. Inline: a
  // third of the lines are amounts.
  [[gnu::always_inline]] void montant(const char* fin, size_t longueur, bool seize_avant) {
    // One comparison for a length of 1 to 16: an empty amount wraps round.
    compter(seize_avant && longueur - 1 < 16 ? Forme_montant_seize(fin, longueur)
                                             : Forme_montant({fin - longueur, longueur}));
  }
  // A header, whose section gives the codes of the lines after it.
  void entete(std::string_view ligne);
  const Formes_Relevees& formes() const { return formes_; }

 private:
  using Section = forme_detail::Section;
  // By record ends told or not, then by section.
  static constexpr std::array<std::array<Codes_Lignes, 3>, 2> Codes = {{
      {forme_detail::codes_section(Section::Aucune, false), forme_detail::codes_section(Section::Banque, false),
       forme_detail::codes_section(Section::Bourse, false)},
      {forme_detail::codes_section(Section::Aucune, true), forme_detail::codes_section(Section::Banque, true),
       forme_detail::codes_section(Section::Bourse, true)},
  }};
  static constexpr std::array<Codes_Possibles, 2> Possibles = {forme_detail::possibles(Codes[0][2]),
                                                               forme_detail::possibles(Codes[1][2])};
  void choisir(Section section) {
    section_ = section;
    codes_ = &Codes[static_cast<size_t>(fins_)][static_cast<size_t>(section_)];
  }

  void compter(Forme_Montant forme) {
    switch (forme) {
      case Forme_Montant::Virgule: ++formes_.virgule; break;
      case Forme_Montant::Point: ++formes_.point; break;
      case Forme_Montant::Indecise: break;
    }
  }

  // Lines before any header are converted as bank records.
  Section section_ = Section::Banque;
  bool fins_ = true;
  const Codes_Lignes* codes_ = &Codes[static_cast<size_t>(fins_)][static_cast<size_t>(section_)];
  Formes_Relevees formes_;
};

Formes_Relevees Relever_formes(const Tableau_Lignes& lignes);

// The lines of the question when the amounts contradict the source version (at least five money
// lines, or all of them when there are fewer, and more than nine in ten of those that tell), else
// an empty text.
std::string Question_forme_source(const Formes_Relevees& formes, const std::string& Version_Source);

}  // namespace orvalis
