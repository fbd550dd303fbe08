#pragma once
// The common amount read once into its digits and written straight in the target's form. The
// general path (Preparer_Montant, Conversion_Euro, Forme_cible) brings the text through several
// intermediate forms; for a plain amount under ordinary regional settings these give the same
// bytes, with the same double arithmetic:
//
//   plain amount      [-] digits, the source's group separator only between groups of three (the
//                     first of one to three digits, not beginning with 0), at most one decimal
//                     symbol, 1 to 15 digits in all, nothing else: «-1,234.56» «.50» «12.» (US),
//                     «-1.234,56» (Quicken 4/6); not «», « 12», «+5», «1e5», «1,2345.6», «12,34»
//                     (US), 16 digits or more
//   written           US «-1,234.57», Quicken 4/6 «-1.234,57» (no points from eleven integer
//                     digits on), from a count of cents
//
// Any other text, and the cents beyond 32 bits (fault 6 on the general path), are left to it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/Copie_Courte.h"

namespace orvalis {

// How an amount text is written: «1,234.56» (US, Quicken 98 and 2000) or «1.234,56» (Quicken 4/6).
enum class Forme_Texte { US, Quicken_4_6 };

// The longest plain amount: a sign, fifteen digits, four group separators and the decimal symbol.
inline constexpr size_t Longueur_Max_Montant_Simple = 21;

// mantisse x 10^-decimales, as the point-decimal reading takes it.
struct Montant_Francs {
  bool negatif = false;
  uint64_t mantisse = 0;
  int32_t decimales = 0;
  double valeur() const;
};

// False, `m` left as it was, for any text that is not a plain amount of the form.
bool Lire_montant_simple(std::string_view texte, Forme_Texte forme, Montant_Francs& m);

// A plain amount read and converted at once: its value in francs, its euro cents (those of
// Centimes_Euro_32_bits) and its francs in ten-thousandths (those of llround(francs x 10000)).
struct Montant_Converti {
  double francs = 0;
  int64_t centimes = 0;
  int64_t dix_milliemes = 0;
};
// False, `m` left as it was, for any text that is not a plain amount of the form or whose cents
// do not fit 32 bits.
bool Convertir_montant_simple(std::string_view texte, Forme_Texte forme, Montant_Converti& m);

// What the plain reading makes of a text: a plain amount, read and converted; a text that is no
// number of the form at all (spaces and signs anywhere), told by its shape without the general
// reading; or any other text, left to the general reading. The one shape told is the cents of the
// other form: the form's group separator before the last two digits («-1,234.56» read as Quicken
// 4/6, «-1.234,56» as US), a group of two digits that no number of the form has.
enum class Lecture_Directe : uint8_t { Simple, Hors_forme, Autre };
Lecture_Directe Convertir_montant(std::string_view texte, Forme_Texte forme, Montant_Converti& m);

// A plain amount of Quicken 4/6's form read as the general path of a US source reads it, which
// removes every comma and reads the point-decimal form up to a second point: for the pair of
// securities in euros, which converts the amounts of a file in the other form rather than refusing
// them, «-1.234,56» is -1.23456 francs, «-331,75» -33175, «12,5» 125, «1.234.567,89» 1.234. False,
// `m` left as it was, for any other text (a plain amount of Quicken 4/6's form only: «1.234.56»,
// «1,234.56», « 12,50» are not), or cents beyond 32 bits.
bool Convertir_Q4_lu_comme_US(std::string_view texte, Montant_Converti& m);

// The shape told above, by itself: the form's group separator (`groupe`) before the last two
// characters, both digits.
inline bool Centimes_autre_forme(std::string_view texte, char groupe) {
  const size_t n = texte.size();
  return n >= 3 && texte[n - 3] == groupe && static_cast<unsigned char>(texte[n - 2] - '0') <= 9 &&
         static_cast<unsigned char>(texte[n - 1] - '0') <= 9;
}
inline bool Centimes_autre_forme(std::string_view texte, Forme_Texte forme) {
  return Centimes_autre_forme(texte, forme == Forme_Texte::US ? ',' : '.');
}

// The text of a count of cents, held in place so that it is written without an allocation. The
// text ends at `Fin`; the room after it lets it be copied by one fixed-size move.
struct Texte_Centimes {
  // The longest, «-92,233,720,368,547,758.08», has 26 characters.
  static constexpr size_t Fin = 32;
  char octets[2 * Fin]{};
  size_t debut = Fin;  // the text is octets[debut, Fin)
  std::string_view texte() const { return {octets + debut, Fin - debut}; }
  // The text to `vers`, which has room for `Fin` bytes; returns its length.
  size_t copier(char* vers) const {
    std::memcpy(vers, octets + debut, Fin);
    return Fin - debut;
  }
};

// The last plain amount taken by the direct path of the amount lines, with its conversion: a bank
// record's T line repeats its U line, and the plan of its splits reads that total again, so that
// the text is read and written once. Its cents and text hold for one run's forms.
struct Montant_Retenu {
  char lu[Longueur_Max_Montant_Simple]{};
  size_t longueur = 0;        // none retained while 0
  int64_t dix_milliemes = 0;  // the francs
  int64_t centimes = 0;
  Texte_Centimes euros;  // the cents in the run's target form, written there by the caller
  // The text of a line whose cents take a rounding difference: room kept here rather than made
  // for every line.
  Texte_Centimes euros_ajustes;

  // Whether `texte` is the retained amount's, byte for byte: of at most Longueur_Max_Montant_Simple
  // bytes, compared by two overlapping moves of a fixed size, in place (a T line after its U).
  [[gnu::always_inline]] bool est(std::string_view texte) const {
    const size_t n = texte.size();
    if (n != longueur || n == 0) return false;
    const char* const t = texte.data();
    if (n >= 16) return egaux<16>(t, 0) && egaux<16>(t, n - 16);
    if (n >= 8) return egaux<8>(t, 0) && egaux<8>(t, n - 8);
    if (n >= 4) return egaux<4>(t, 0) && egaux<4>(t, n - 4);
    return lu[0] == t[0] && lu[n / 2] == t[n / 2] && lu[n - 1] == t[n - 1];
  }
  // `texte` (at most Longueur_Max_Montant_Simple bytes) in place of the retained one; its euros'
  // text is then to be written in `euros`.
  void retenir(std::string_view texte, const Montant_Converti& m) {
    copier_court(lu, texte.data(), texte.size());
    longueur = texte.size();
    dix_milliemes = m.dix_milliemes;
    centimes = m.centimes;
  }

 private:
  template <size_t N>
  bool egaux(const char* t, size_t debut) const {
    return std::memcmp(lu + debut, t + debut, N) == 0;  // of a fixed size: no call
  }
};

// How a count of cents is laid out: the decimal symbol, the group separator, and whether the
// groups stop from eleven integer digits on (Quicken 4/6).
struct Disposition {
  char decimal;
  char groupe;
  bool sans_groupes_des_11_chiffres;
};
constexpr Disposition Disposition_de(Forme_Texte forme) {
  return forme == Forme_Texte::US ? Disposition{'.', ',', false} : Disposition{',', '.', true};
}

// The cents laid out: with the US disposition «-1,234.57», with a regional one of "," and a
// space «-1 234,57».
void Ecrire_centimes(int64_t centimes, const Disposition& d, Texte_Centimes& sortie);
// The cents in each form, its symbols known where it is compiled.
void Ecrire_centimes_US(int64_t centimes, Texte_Centimes& sortie);
void Ecrire_centimes_Q4(int64_t centimes, Texte_Centimes& sortie);
inline void Ecrire_centimes(int64_t centimes, Forme_Texte forme, Texte_Centimes& sortie) {
  if (forme == Forme_Texte::US)
    Ecrire_centimes_US(centimes, sortie);
  else
    Ecrire_centimes_Q4(centimes, sortie);
}
// The same text, in place of `texte`'s contents.
void Ecrire_centimes(int64_t centimes, Forme_Texte forme, std::string& texte);

}  // namespace orvalis
