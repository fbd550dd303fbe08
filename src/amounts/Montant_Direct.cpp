#include "amounts/Montant_Direct.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "amounts/Conversion_Euro.h"

namespace orvalis {
namespace {

constexpr double puissances_10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// As the point-decimal reading: up to this many digits the text is read exactly.
constexpr int32_t Chiffres_Exacts = 15;

constexpr char paires_chiffres[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digit's value, above 9 for any other character.
uint64_t valeur_chiffre(char c) {
  return uint64_t{static_cast<unsigned char>(c)} - uint64_t{'0'};
}

bool chiffre(char c) {
  return valeur_chiffre(c) <= 9;
}

// The digits from p on, added to v; returns where they end. Past 19 digits v wraps around, which
// the caller's count of digits refuses.
[[gnu::always_inline]] inline const char* lire_chiffres(const char* p, const char* fin, uint64_t& v) {
  for (; p != fin; ++p) {
    const uint64_t d = valeur_chiffre(*p);
    if (d > 9) break;
    v = v * 10 + d;
  }
  return p;
}

// The groups of three digits that follow the first, each after its separator; null when one is cut
// short or followed by a fourth digit.
template <char groupe>
[[gnu::always_inline]] inline const char* lire_groupes(const char* p, const char* fin, uint64_t& v, int32_t& chiffres) {
  while (p != fin && *p == groupe) {
    if (fin - p < 4 || !chiffre(p[1]) || !chiffre(p[2]) || !chiffre(p[3])) return nullptr;
    v = v * 1000 + valeur_chiffre(p[1]) * 100 + valeur_chiffre(p[2]) * 10 + valeur_chiffre(p[3]);
    chiffres += 3;
    p += 4;
  }
  return p != fin && chiffre(*p) ? nullptr : p;
}

// The integer digits [p, fin) of an amount: digits alone, or the first group of one to three digits,
// not beginning with 0, then groups of three after their separator. Null for any other text;
// where they end otherwise.
template <char groupe>
[[gnu::always_inline]] inline const char* lire_entier(const char* p, const char* fin, uint64_t& mantisse,
                                                      int32_t& chiffres) {
  const char* const debut = p;
  p = lire_chiffres(p, fin, mantisse);
  chiffres = static_cast<int32_t>(p - debut);
  if (p != fin && *p == groupe) {
    if (chiffres == 0 || chiffres > 3 || *debut == '0') return nullptr;
    p = lire_groupes<groupe>(p, fin, mantisse, chiffres);
  }
  return p;
}

// The amount of money's own shape, most lines: the decimal symbol and two digits at its end. Its
// integer part is read up to the symbol and the two decimals at once, without a loop; `suite`
// receives the amount, its two decimals known where it is compiled.
template <char groupe, char decimal, class Suite>
[[gnu::always_inline]] inline Lecture_Directe lire_deux_decimales(const char* p, const char* fin, bool negatif,
                                                                  Suite& suite) {
  const char* const symbole = fin - 3;
  uint64_t mantisse = 0;
  int32_t chiffres = 0;
  if (lire_entier<groupe>(p, symbole, mantisse, chiffres) != symbole || chiffres > Chiffres_Exacts - 2)
    return Lecture_Directe::Autre;
  return suite(Montant_Francs{negatif, mantisse * 100 + valeur_chiffre(fin[-2]) * 10 + valeur_chiffre(fin[-1]), 2});
}

// Any other shape than two decimals, out of line: the amounts of money's own shape are read
// without saving the registers that this reading needs.
template <char groupe, char decimal, class Suite>
[[gnu::noinline]] Lecture_Directe lire_autre_forme(const char* p, const char* fin, bool negatif, Suite& suite) {
  uint64_t mantisse = 0;
  int32_t chiffres = 0;
  p = lire_entier<groupe>(p, fin, mantisse, chiffres);
  if (p == nullptr) return Lecture_Directe::Autre;
  int32_t decimales = 0;
  if (p != fin && *p == decimal) {
    const char* const apres_symbole = ++p;
    p = lire_chiffres(p, fin, mantisse);
    decimales = static_cast<int32_t>(p - apres_symbole);
    chiffres += decimales;
  }
  if (p != fin || chiffres == 0 || chiffres > Chiffres_Exacts) return Lecture_Directe::Autre;
  return suite(Montant_Francs{negatif, mantisse, decimales});
}

// The reading for one form, its symbols known where it is compiled; `suite` receives a plain
// amount and gives the result.
template <char groupe, char decimal, class Suite>
[[gnu::always_inline]] inline Lecture_Directe lire(std::string_view t, Suite&& suite) {
  const char* p = t.data();
  const char* const fin = p + t.size();
  const bool negatif = p != fin && *p == '-';
  if (negatif) ++p;
  if (fin - p >= 3 && fin[-3] == decimal && chiffre(fin[-2]) && chiffre(fin[-1]))
    return lire_deux_decimales<groupe, decimal>(p, fin, negatif, suite);
  if (Centimes_autre_forme(t, groupe)) return Lecture_Directe::Hors_forme;
  return lire_autre_forme<groupe, decimal>(p, fin, negatif, suite);
}

template <char groupe, char decimal>
[[gnu::always_inline]] inline bool lire_simple(std::string_view t, Montant_Francs& m) {
  const auto garder = [&m](const Montant_Francs& lu) {
    m = lu;
    return Lecture_Directe::Simple;
  };
  return lire<groupe, decimal>(t, garder) == Lecture_Directe::Simple;
}

// Writes the two digits of d (below 100) before p.
char* deux_chiffres(char* p, uint64_t d) {
  p -= 2;
  std::memcpy(p, paires_chiffres + 2 * d, 2);
  return p;
}

// The symbols of the two target forms, known where their writing is compiled.
struct Disposition_US {
  static constexpr char decimal = '.', groupe = ',';
  static constexpr bool sans_groupes_des_11_chiffres = false;
};
struct Disposition_Q4 {
  static constexpr char decimal = ',', groupe = '.';
  static constexpr bool sans_groupes_des_11_chiffres = true;
};

// The magnitude of a count of cents laid out before `p`, from the right: two decimals, the symbol,
// the integer digits by threes, the first group. Returns where it begins.
template <class Entier, class Symboles>
[[gnu::always_inline]] inline char* ecrire_magnitude(Entier m, const Symboles& d, char* p) {
  const char groupe = d.groupe;
  p = deux_chiffres(p, m % 100);
  m /= 100;
  *--p = d.decimal;
  const bool groupes = !d.sans_groupes_des_11_chiffres || uint64_t{m} < 10000000000u;
  while (m >= 1000) {
    const Entier trois = m % 1000;
    m /= 1000;
    p = deux_chiffres(p, trois % 100);
    *--p = static_cast<char>('0' + trois / 100);
    if (groupes) *--p = groupe;
  }
  if (m >= 10) {
    p = deux_chiffres(p, m % 100);
    if (m >= 100) *--p = static_cast<char>('0' + m / 100);
  } else {
    *--p = static_cast<char>('0' + m);
  }
  return p;
}

template <class Symboles>
[[gnu::always_inline]] inline void ecrire_centimes(int64_t centimes, const Symboles& d, Texte_Centimes& sortie) {
  const uint64_t m = centimes < 0 ? 0 - static_cast<uint64_t>(centimes) : static_cast<uint64_t>(centimes);
  char* const fin = sortie.octets + Texte_Centimes::Fin;
  // The cents of the amounts of a run fit 32 bits, whose divisions take fewer instructions.
  char* p = m <= UINT32_MAX ? ecrire_magnitude(static_cast<uint32_t>(m), d, fin) : ecrire_magnitude(m, d, fin);
  if (centimes < 0) *--p = '-';
  sortie.debut = static_cast<size_t>(p - sortie.octets);
}

// The franc amount in ten-thousandths as llround(francs x 10000) gives it. With at most four
// decimals and below 2^50 ten-thousandths, the two roundings of francs x 10000 stay within a
// quarter of the whole number of the text's digits: that number is the result.
int64_t dix_milliemes_de(const Montant_Francs& m, double francs) {
  static constexpr uint64_t facteurs[] = {10000, 1000, 100, 10, 1};
  if (m.decimales <= 4) {
    const uint64_t exact = m.mantisse * facteurs[m.decimales];
    if (m.mantisse < (uint64_t{1} << 50) && exact < (uint64_t{1} << 50))
      return m.negatif ? -static_cast<int64_t>(exact) : static_cast<int64_t>(exact);
  }
  return std::llround(francs * 10000.0);
}

}  // namespace

double Montant_Francs::valeur() const {
  // The same division as the point-decimal reading, so that the same double comes out.
  const double v = static_cast<double>(mantisse) / puissances_10[decimales];
  return negatif ? -v : v;
}

bool Lire_montant_simple(std::string_view t, Forme_Texte forme, Montant_Francs& m) {
  return forme == Forme_Texte::US ? lire_simple<',', '.'>(t, m) : lire_simple<'.', ','>(t, m);
}

namespace {

// The conversion of an amount read: false, `m` left as it was, for cents beyond 32 bits.
[[gnu::always_inline]] inline bool convertir_lu(const Montant_Francs& lu, Montant_Converti& m) {
  const double francs = lu.valeur();
  int32_t centimes = 0;
  if (!Centimes_Euro_32_bits(francs, centimes)) return false;
  m.francs = francs;
  m.centimes = centimes;
  m.dix_milliemes = dix_milliemes_de(lu, francs);
  return true;
}

// The reading and the conversion for one form, in one piece.
template <char groupe, char decimal>
Lecture_Directe convertir(std::string_view t, Montant_Converti& m) {
  return lire<groupe, decimal>(t, [&m](const Montant_Francs& lu) {
    return convertir_lu(lu, m) ? Lecture_Directe::Simple : Lecture_Directe::Autre;
  });
}

// A plain amount of Quicken 4/6's form [p, fin), its sign left out, read in one pass as the
// general reading of a US source takes it: every comma removed, the first point the decimal one,
// the reading stopped at a second point. So the first group after a point gives three decimals,
// the digits after the comma are decimals after one group, whole digits after none, and nothing
// after two or more. False for any other text; the text's fifteen digits at most are read exactly.
bool lire_Q4_comme_US(const char* p, const char* fin, Montant_Francs& m) {
  const char* const debut = p;
  uint64_t valeur = 0;
  p = lire_chiffres(p, fin, valeur);
  int32_t chiffres = static_cast<int32_t>(p - debut), decimales = 0, groupes = 0;
  if (p != fin && *p == '.') {
    if (chiffres == 0 || chiffres > 3 || *debut == '0') return false;
    for (; p != fin && *p == '.'; p += 4, chiffres += 3) {
      if (fin - p < 4 || !chiffre(p[1]) || !chiffre(p[2]) || !chiffre(p[3])) return false;
      if (groupes++ != 0) continue;
      valeur = valeur * 1000 + valeur_chiffre(p[1]) * 100 + valeur_chiffre(p[2]) * 10 + valeur_chiffre(p[3]);
      decimales = 3;
    }
    if (p != fin && chiffre(*p)) return false;
  }
  if (p != fin && *p == ',') {
    const char* const apres_virgule = ++p;
    uint64_t suite = valeur;  // wraps past 19 digits, which the count refuses
    p = lire_chiffres(p, fin, suite);
    const auto n = static_cast<int32_t>(p - apres_virgule);
    chiffres += n;
    if (groupes < 2) valeur = suite;
    if (groupes == 1) decimales += n;
  }
  if (p != fin || chiffres == 0 || chiffres > Chiffres_Exacts) return false;
  m.mantisse = valeur;
  m.decimales = decimales;
  return true;
}

}  // namespace

Lecture_Directe Convertir_montant(std::string_view t, Forme_Texte forme, Montant_Converti& m) {
  return forme == Forme_Texte::US ? convertir<',', '.'>(t, m) : convertir<'.', ','>(t, m);
}

bool Convertir_Q4_lu_comme_US(std::string_view t, Montant_Converti& m) {
  const char* p = t.data();
  const char* const fin = p + t.size();
  Montant_Francs lu;
  lu.negatif = p != fin && *p == '-';
  if (lu.negatif) ++p;
  return lire_Q4_comme_US(p, fin, lu) && convertir_lu(lu, m);
}

bool Convertir_montant_simple(std::string_view t, Forme_Texte forme, Montant_Converti& m) {
  return (forme == Forme_Texte::US ? convertir<',', '.'>(t, m) : convertir<'.', ','>(t, m)) == Lecture_Directe::Simple;
}

void Ecrire_centimes(int64_t centimes, const Disposition& d, Texte_Centimes& sortie) {
  ecrire_centimes(centimes, d, sortie);
}

void Ecrire_centimes_US(int64_t centimes, Texte_Centimes& sortie) {
  ecrire_centimes(centimes, Disposition_US{}, sortie);
}

void Ecrire_centimes_Q4(int64_t centimes, Texte_Centimes& sortie) {
  ecrire_centimes(centimes, Disposition_Q4{}, sortie);
}

void Ecrire_centimes(int64_t centimes, Forme_Texte forme, std::string& texte) {
  Texte_Centimes sortie;
  Ecrire_centimes(centimes, forme, sortie);
  texte.assign(sortie.texte());
}

}  // namespace orvalis
