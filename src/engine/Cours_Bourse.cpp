#include "engine/Cours_Bourse.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "amounts/Conversion_Euro.h"
#include "engine/Creation_Nouvel_Enregistrement.h"

namespace orvalis {

// Texts compared with literals of known length, without a call.
using namespace std::string_view_literals;

namespace {

constexpr double puissances_10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr uint32_t puissances_10_entieres[] = {1,      10,      100,      1000,      10000,
                                               100000, 1000000, 10000000, 100000000, 1000000000};

// As the point-decimal reading: up to this many digits the text is read exactly.
constexpr int32_t Chiffres_Exacts = 15;

// «00» to «99»: the digits of a price are written two at a time.
constexpr std::array<char, 200> paires_chiffres = [] {
  std::array<char, 200> p{};
  for (size_t k = 0; k < 100; ++k) {
    p[2 * k] = static_cast<char>('0' + k / 10);
    p[2 * k + 1] = static_cast<char>('0' + k % 10);
  }
  return p;
}();

bool chiffre(char c) {
  return c >= '0' && c <= '9';
}

// The digit's value, above 9 for any other byte.
unsigned valeur_chiffre(char c) {
  return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
}

// mantisse x 10^-decimales, as the point-decimal reading takes it.
struct Cours_Lu {
  uint64_t mantisse = 0;
  int32_t decimales = 0;
  double valeur() const { return static_cast<double>(mantisse) / puissances_10[decimales]; }
};

// A price grouped by threes in the source's form: one to three integer digits, not beginning with
// 0, the source's separator and three digits («1,035» US, «1.035» Quicken 4/6).
bool groupe_source(std::string_view t, size_t entiers, size_t decimales, char symbole, char groupe) {
  return symbole == groupe && entiers <= 3 && t[0] != '0' && decimales == 3;
}

// The digits from t[i] on, added to m; the place of the first byte that is not one.
size_t lire_chiffres(const char* t, size_t i, size_t n, uint64_t& m) {
  for (unsigned d; i < n && (d = valeur_chiffre(t[i])) <= 9; ++i) m = m * 10 + d;
  return i;
}

// A plain price holds at most this many bytes: its digits, a space and a decimal symbol. Within
// them a mantissa of every digit read fits 64 bits; the count is checked once they are read.
constexpr size_t Longueur_Simple = Chiffres_Exacts + 2;

bool lire_cours_simple(std::string_view texte, char groupe, Cours_Lu& lu) {
  const size_t n = texte.size();
  if (n == 0 || n > Longueur_Simple) return false;
  const char* const t = texte.data();
  uint64_t m = 0;
  // «1 234,5»: the space after the first digit is not part of the number.
  const bool espace = n > 2 && chiffre(t[0]) && t[1] == ' ';
  const size_t debut = espace ? 2 : 0;
  if (espace) m = valeur_chiffre(t[0]);
  size_t i = lire_chiffres(t, debut, n, m);
  const size_t entiers = i - debut;
  if (entiers == 0) return false;
  size_t decimales = 0;
  if (i < n) {
    const char symbole = t[i];
    if (symbole != ',' && symbole != '.') return false;
    const size_t fraction = i + 1;
    i = lire_chiffres(t, fraction, n, m);
    decimales = i - fraction;
    if (i != n || decimales == 0) return false;
    // The general path drops the separator: the digits are those of a whole number.
    if (!espace && groupe_source(texte, entiers, decimales, symbole, groupe))
      lu.decimales = 0;
    else
      lu.decimales = static_cast<int32_t>(decimales);
  }
  lu.mantisse = m;
  return static_cast<size_t>(espace) + entiers + decimales <= static_cast<size_t>(Chiffres_Exacts);
}

// The pattern texts of the conversion (grouped, with the regional symbols) read back as written.
bool reglages_relus(const Reglages_Numeriques& r) {
  const char d = r.decimal;
  if (chiffre(d) || d == ' ' || d == '-' || d == '+') return false;
  if (r.separateur.empty()) return true;
  const char g = r.separateur[0];
  return r.separateur.size() == 1 && !chiffre(g) && g != d && g != '-' && g != '+';
}

// n x 10^-decimales to four decimals, an exact half to the even neighbour, as the regional reading.
Fixe4 quatre_decimales(uint32_t n, int32_t decimales) {
  if (decimales <= 4) return Fixe4{static_cast<int64_t>(n) * puissances_10_entieres[4 - decimales]};
  const uint32_t unite = puissances_10_entieres[decimales - 4];
  int64_t q = n / unite;
  const uint32_t reste = n % unite, moitie = unite / 2;
  if (reste > moitie || (reste == moitie && q % 2 == 1)) ++q;
  return Fixe4{q};
}

void ecrire_paire(char* vers, uint32_t n) {
  std::memcpy(vers, paires_chiffres.data() + size_t{2} * n, 2);
}

// The ten digits of n (below 2^31), zeros before, ending at `fin`: two, then eight as four pairs,
// each by a division by a constant rather than a loop of them.
void dix_chiffres(uint32_t n, char* fin) {
  const uint32_t haut = n / 100000000, bas = n % 100000000;
  const uint32_t a = bas / 10000, b = bas % 10000;
  ecrire_paire(fin - 10, haut);
  ecrire_paire(fin - 8, a / 100);
  ecrire_paire(fin - 6, a % 100);
  ecrire_paire(fin - 4, b / 100);
  ecrire_paire(fin - 2, b % 100);
}

// How many digits n (1 to 2^31 - 1) has: from its length in bits (x log10(2) ~ 1233 / 4096), then
// one comparison with the power of ten.
size_t nombre_de_chiffres(uint32_t n) {
  const auto t = static_cast<size_t>(((32 - std::countl_zero(n)) * 1233) >> 12);
  return t + (n >= puissances_10_entieres[t] ? 1 : 0);
}

// The new line's shape of n x 10^-decimales: trailing zeros dropped, at least two decimals when
// there are any, a space after the first of four integer digits, no 0 before the comma:
// «15,244902» «2 147,54931» «12345,678» «12,50» «,50» «15» «1234» «0». The digits are laid out
// right-aligned after zeros, so that the integer part and the decimals are copied by fixed lengths.
void ecrire_cours(uint32_t n, int32_t decimales, Texte_Cours& texte) {
  char* p = texte.octets.data();
  if (n == 0) {
    *p = '0';
    texte.taille = 1;
    return;
  }
  constexpr size_t Fin = 16;  // where the digits end: room before for the ten digits
  char chiffres[2 * Fin];
  std::memset(chiffres, '0', sizeof chiffres);
  char* const fin = chiffres + Fin;
  dix_chiffres(n, fin);
  char* debut = fin - nombre_de_chiffres(n);
  char* const virgule = fin - decimales;
  // At least one digit before the decimals: a zero already laid there.
  if (debut >= virgule) debut = virgule - 1;
  const char* dernier = fin;
  while (dernier > virgule && dernier[-1] == '0') --dernier;
  const auto k = static_cast<size_t>(dernier - virgule);
  const auto entiers = static_cast<size_t>(virgule - debut);
  if (entiers == 4 && k > 0) {
    p[0] = debut[0];
    p[1] = ' ';
    std::memcpy(p + 2, debut + 1, 3);
    p += 5;
  } else if (entiers > 1 || debut[0] != '0') {
    std::memcpy(p, debut, Fin);  // at most 10 of them are the integer part's
    p += entiers;
  }
  if (k > 0) {
    *p++ = ',';
    std::memcpy(p, virgule, 8);  // at most 6 of them are decimals
    p += k;
    if (k == 1) *p++ = '0';
  }
  texte.taille = static_cast<size_t>(p - texte.octets.data());
}

}  // namespace

bool Cours_Euro_direct(const Contexte& c, std::string_view Cours, Texte_Cours& Texte, Fixe4& Valeur) {
  if (!reglages_relus(c.programme.Réglages)) return false;
  const char groupe = c.programme.Version_Source == "Q4_ou_6"sv ? '.' : ',';
  Cours_Lu lu;
  if (!lire_cours_simple(Cours, groupe, lu)) return false;
  const double x = lu.valeur();
  const Bande_Cours& b = Bande_cours(x);
  // Rounded as nearbyint rounds: beyond 2^51, where the rounding without a call does not hold, the
  // value stays beyond 32 bits, and the price goes to the general path.
  const double n = Arrondi_pair(x / Taux_Euro * b.echelle);
  // Beyond 32 bits the general path tells fault 6.
  if (!(n <= 2147483647.0)) return false;
  const auto entier = static_cast<uint32_t>(n);
  Valeur = quatre_decimales(entier, b.decimales);
  ecrire_cours(entier, b.decimales, Texte);
  return true;
}

void Cours_Euro_general(Contexte& c, std::string_view Cours, std::string& Texte, Fixe4& Valeur) {
  std::string& franc = c.execution.Cours;
  std::string& euro = c.execution.Nouveau_Montant;
  franc.assign(Cours);
  Sans_groupes_source(c.programme.Version_Source, franc);
  Cours_en_euros(c, franc, euro);
  Valeur = Lecture_regionale_fixe(euro, c.programme.Réglages);
  Texte = euro;
  Format_Cours_Valeur_Pour_Nouvel_Enregistrement(c, Texte);
}

}  // namespace orvalis
