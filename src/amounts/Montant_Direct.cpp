#include "amounts/Montant_Direct.h"

#include <cstring>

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
const char* lire_chiffres(const char* p, const char* fin, uint64_t& v) {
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
const char* lire_groupes(const char* p, const char* fin, uint64_t& v, int32_t& chiffres) {
  while (p != fin && *p == groupe) {
    if (fin - p < 4 || !chiffre(p[1]) || !chiffre(p[2]) || !chiffre(p[3])) return nullptr;
    v = v * 1000 + valeur_chiffre(p[1]) * 100 + valeur_chiffre(p[2]) * 10 + valeur_chiffre(p[3]);
    chiffres += 3;
    p += 4;
  }
  return p != fin && chiffre(*p) ? nullptr : p;
}

// The reading for one form, its symbols known where it is compiled.
template <char groupe, char decimal>
bool lire_simple(std::string_view t, Montant_Francs& m) {
  const char* p = t.data();
  const char* const fin = p + t.size();
  const bool negatif = p != fin && *p == '-';
  if (negatif) ++p;
  uint64_t mantisse = 0;
  const char* const debut = p;
  p = lire_chiffres(p, fin, mantisse);
  int32_t chiffres = static_cast<int32_t>(p - debut);
  if (p != fin && *p == groupe) {
    // Grouped: the first group of one to three digits, not beginning with 0, then groups of three.
    if (chiffres == 0 || chiffres > 3 || *debut == '0') return false;
    p = lire_groupes<groupe>(p, fin, mantisse, chiffres);
    if (p == nullptr) return false;
  }
  int32_t decimales = 0;
  if (p != fin && *p == decimal) {
    const char* const apres_symbole = ++p;
    p = lire_chiffres(p, fin, mantisse);
    decimales = static_cast<int32_t>(p - apres_symbole);
    chiffres += decimales;
  }
  if (p != fin || chiffres == 0 || chiffres > Chiffres_Exacts) return false;
  m.negatif = negatif;
  m.mantisse = mantisse;
  m.decimales = decimales;
  return true;
}

// Writes the two digits of d (below 100) before p.
char* deux_chiffres(char* p, uint64_t d) {
  p -= 2;
  std::memcpy(p, paires_chiffres + 2 * d, 2);
  return p;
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

void Ecrire_centimes(int64_t centimes, const Disposition& d, Texte_Centimes& sortie) {
  const char groupe = d.groupe;
  const char decimal = d.decimal;
  uint64_t m = centimes < 0 ? 0 - static_cast<uint64_t>(centimes) : static_cast<uint64_t>(centimes);
  // From the right: two decimals, the symbol, the integer digits by threes, the first group.
  char* p = deux_chiffres(sortie.octets + Texte_Centimes::Fin, m % 100);
  m /= 100;
  *--p = decimal;
  const bool groupes = !d.sans_groupes_des_11_chiffres || m < 10000000000u;
  while (m >= 1000) {
    const uint64_t trois = m % 1000;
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
  if (centimes < 0) *--p = '-';
  sortie.debut = static_cast<size_t>(p - sortie.octets);
}

void Ecrire_centimes(int64_t centimes, Forme_Texte forme, std::string& texte) {
  Texte_Centimes sortie;
  Ecrire_centimes(centimes, forme, sortie);
  texte.assign(sortie.texte());
}

}  // namespace orvalis
