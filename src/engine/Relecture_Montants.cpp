#include "engine/Relecture_Montants.h"

#include <cstdlib>
#include <string>

namespace orvalis {
namespace {

// Products of a cent count, a power of ten and the rate need more than 64 bits.
__extension__ typedef __int128 Grand;

constexpr int32_t Decimales_Maximum = 12;
constexpr int64_t Taux_Cent_Millemes = 655957;  // 6.55957 francs to the euro

bool chiffre(char c) {
  return c >= '0' && c <= '9';
}

struct Puissances {
  Grand p[39];
  constexpr Puissances() : p() {
    p[0] = 1;
    for (int k = 1; k < 39; ++k) p[k] = p[k - 1] * 10;
  }
};
constexpr Puissances Puissances_Dix;

Grand puissance_dix(int32_t n) {
  return Puissances_Dix.p[n];
}

constexpr int64_t Puissances_64[] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000};

// Digits gathered into an exact decimal, those beyond reach dropped (and marked).
class Accumulateur {
 public:
  void entier(char c) {
    if (valeur_.entier > (INT64_MAX - 9) / 10) {
      valeur_.hors_limites = true;
      return;
    }
    valeur_.entier = valeur_.entier * 10 + (c - '0');
  }
  void fraction(char c) {
    if (valeur_.decimales >= Decimales_Maximum || valeur_.entier > (INT64_MAX - 9) / 10) {
      valeur_.coupe = valeur_.coupe || c != '0';
      return;
    }
    valeur_.entier = valeur_.entier * 10 + (c - '0');
    ++valeur_.decimales;
  }
  Decimal_Exact fin(bool negatif) const {
    Decimal_Exact d = valeur_;
    if (negatif) d.entier = -d.entier;
    return d;
  }
  bool debordement() const { return valeur_.hors_limites; }

 private:
  Decimal_Exact valeur_;
};

// The integer part at the start of t: plain digits, or 1 to 3 digits then groups of `groupe` and
// three digits. Its length, 0 when there is none.
size_t partie_entiere(std::string_view t, char groupe) {
  size_t n = 0;
  while (n < t.size() && chiffre(t[n])) ++n;
  // A leading 0 opens no group: 0,125 is not 125.
  if (n == 0 || n > 3 || t[0] == '0' || n == t.size() || t[n] != groupe) return n;
  size_t p = n;
  while (p + 3 < t.size() && t[p] == groupe && chiffre(t[p + 1]) && chiffre(t[p + 2]) && chiffre(t[p + 3]) &&
         (p + 4 == t.size() || !chiffre(t[p + 4])))
    p += 4;
  // A separator that does not open a group of three is no part of the number.
  return p;
}

// Sign, integer part (grouped or not), optional decimal part: the whole text.
std::optional<Decimal_Exact> lire_forme(std::string_view t, char groupe, char decimal, bool deux_decimales,
                                        bool groupes_exiges) {
  bool negatif = false;
  size_t p = 0;
  if (p < t.size() && (t[p] == '-' || t[p] == '+')) {
    negatif = t[p] == '-';
    ++p;
  }
  const std::string_view reste = t.substr(p);
  const size_t n = partie_entiere(reste, groupe);
  Accumulateur a;
  bool groupe_vu = false;
  for (size_t k = 0; k < n; ++k) {
    if (reste[k] == groupe) {
      groupe_vu = true;
    } else {
      a.entier(reste[k]);
    }
  }
  size_t chiffres_entiers = 0;
  for (size_t k = 0; k < n; ++k)
    if (chiffre(reste[k])) ++chiffres_entiers;
  // Written amounts are grouped by threes; the Quicken 4/6 form leaves eleven digits and more alone.
  if (groupes_exiges) {
    const bool sans_points = groupe == '.' && chiffres_entiers >= 11;
    if (groupe_vu == sans_points && chiffres_entiers > 3) return std::nullopt;
  }
  size_t q = n;
  size_t decimales = 0;
  bool point = false;
  if (q < reste.size() && reste[q] == decimal) {
    point = true;
    ++q;
    while (q < reste.size() && chiffre(reste[q])) {
      a.fraction(reste[q]);
      ++q;
      ++decimales;
    }
  }
  if (q != reste.size() || n + decimales == 0) return std::nullopt;
  if (deux_decimales && (!point || decimales != 2 || n == 0)) return std::nullopt;
  return a.fin(negatif);
}

// x = francs / 6.55957 x 10^k as a fraction num / den, den > 0.
void quotient(const Decimal_Exact& francs, int32_t k, Grand& num, Grand& den) {
  num = static_cast<Grand>(francs.entier) * puissance_dix(5 + k);
  den = static_cast<Grand>(Taux_Cent_Millemes) * puissance_dix(francs.decimales);
}

// Whole numbers of the plain forms read a group at a time: the length of the text tells where its
// separators stand, "1,234,567" being one to three digits, then groups of a separator and three.
struct Entier_Lu {
  // `k` digits from `p` on, appended to v.
  static bool chiffres(const char* p, size_t k, int64_t& v) {
    for (size_t i = 0; i < k; ++i) {
      const auto d = static_cast<unsigned>(p[i] - '0');
      if (d > 9) return false;
      v = v * 10 + static_cast<int64_t>(d);
    }
    return true;
  }
  // The text has the grouped form's separator where the grouped form has one.
  static bool groupe(const char* p, size_t longueur, char groupe) {
    return longueur > 4 && longueur % 4 != 0 && p[longueur % 4] == groupe;
  }
  // A separator `g` and three digits.
  static bool trois(const char* p, char g, int64_t& v) {
    const auto a = static_cast<unsigned>(p[1] - '0'), b = static_cast<unsigned>(p[2] - '0'),
               c = static_cast<unsigned>(p[3] - '0');
    if (p[0] != g || a > 9 || b > 9 || c > 9) return false;
    v = v * 1000 + static_cast<int64_t>(a * 100 + b * 10 + c);
    return true;
  }
  // The separated groups that follow the first, from `p` to `p + longueur`.
  static bool groupes(const char* p, size_t longueur, char g, int64_t& v) {
    for (size_t k = longueur % 4; k < longueur; k += 4)
      if (!trois(p + k, g, v)) return false;
    return true;
  }
  // Fifteen digits at most, grouped by threes with `groupe` or not grouped at all.
  static bool en_groupes(const char* p, size_t longueur, char g, int64_t& v) {
    if (!groupe(p, longueur, g)) return longueur <= 15 && chiffres(p, longueur, v);
    if (longueur - longueur / 4 > 15 || !chiffres(p, longueur % 4, v)) return false;
    return groupes(p, longueur, g, v);
  }
  static size_t nombre_chiffres(size_t longueur, bool groupes) { return groupes ? longueur - longueur / 4 : longueur; }
};

}  // namespace

std::optional<Decimal_Exact> Lire_nombre_source(std::string_view texte, char groupe, char decimal) {
  if (relecture_detail::groupe_avant_deux_derniers(texte, groupe, decimal)) return std::nullopt;
  return relecture_detail::Lire_nombre_source_pas_a_pas(texte, groupe, decimal);
}

namespace relecture_detail {

std::optional<Decimal_Exact> Lire_nombre_source_pas_a_pas(std::string_view texte, char groupe, char decimal) {
  // One pass, spaces and tabs passed over: this runs for every amount of a file.
  Decimal_Exact d;
  bool negatif = false, debut = true, apres_decimal = false, groupes = false;
  int32_t serie = 0, chiffres = 0;
  char premier = '\0';
  int64_t v = 0;
  for (const char c : texte) {
    if (c == ' ' || c == '\t') continue;
    if (chiffre(c)) {
      if (premier == '\0') premier = c;
      ++chiffres;
      debut = false;
      if (!apres_decimal) {
        ++serie;
        if (v > (INT64_MAX - 9) / 10) {
          d.hors_limites = true;
          continue;
        }
        v = v * 10 + (c - '0');
      } else if (d.decimales >= Decimales_Maximum || v > (INT64_MAX - 9) / 10) {
        d.coupe = d.coupe || c != '0';
      } else {
        v = v * 10 + (c - '0');
        ++d.decimales;
      }
    } else if (debut && (c == '-' || c == '+')) {
      negatif = c == '-';
      debut = false;
    } else if (c == groupe && !apres_decimal && serie > 0 && (groupes ? serie == 3 : serie <= 3 && premier != '0')) {
      groupes = true;
      serie = 0;
    } else if (c == decimal && !apres_decimal) {
      if (groupes && serie != 3) return std::nullopt;
      apres_decimal = true;
      debut = false;
    } else {
      return std::nullopt;
    }
  }
  if (chiffres == 0 || (groupes && !apres_decimal && serie != 3)) return std::nullopt;
  d.entier = negatif ? -v : v;
  return d;
}

}  // namespace relecture_detail

bool Lire_centimes_simples(std::string_view texte, char groupe, char decimal, int64_t& centimes) {
  const size_t n = texte.size();
  if (n < 4 || n > 24 || texte[n - 3] != decimal) return false;
  const bool negatif = texte[0] == '-';
  const char* const debut = texte.data() + (negatif ? 1 : 0);
  const auto longueur = static_cast<size_t>(texte.data() + n - 3 - debut);
  int64_t v = 0;
  if (longueur == 0 || !Entier_Lu::en_groupes(debut, longueur, groupe, v)) return false;
  if (Entier_Lu::groupe(debut, longueur, groupe) && debut[0] == '0') return false;  // 0,125 is not 125
  if (!Entier_Lu::chiffres(texte.data() + n - 2, 2, v)) return false;
  centimes = negatif ? -v : v;
  return true;
}

bool Lire_centimes_courts(std::string_view texte, char groupe, char decimal, int64_t& centimes) {
  // Straight through, no loop over groups: this runs twice for every amount of a new file.
  const bool negatif = !texte.empty() && texte[0] == '-';
  if (negatif) texte.remove_prefix(1);
  const size_t n = texte.size();
  if (n < 4 || n > 10 || texte[n - 3] != decimal) return false;
  const char* const p = texte.data();
  const size_t entiers = n - 3;  // 1 to 3 digits, or 1 to 3, the separator and 3
  const bool groupe_lu = entiers > 4;
  if (entiers == 4 || (groupe_lu && (p[entiers - 4] != groupe || p[0] == '0'))) return false;
  // Each digit read, whatever it is, and the text refused at the end if one was none.
  unsigned pas_chiffre = 0;
  auto chiffre_a = [&](size_t k) {
    const auto d = static_cast<unsigned>(p[k] - '0');
    pas_chiffre |= d > 9 ? 1U : 0U;
    return d;
  };
  const size_t tete = groupe_lu ? entiers - 4 : entiers;
  unsigned v = chiffre_a(0);
  if (tete > 1) v = v * 10 + chiffre_a(1);
  if (tete > 2) v = v * 10 + chiffre_a(2);
  if (groupe_lu) v = v * 1000 + chiffre_a(tete + 1) * 100 + chiffre_a(tete + 2) * 10 + chiffre_a(tete + 3);
  v = v * 100 + chiffre_a(n - 2) * 10 + chiffre_a(n - 1);
  if (pas_chiffre != 0) return false;
  centimes = negatif ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
  return true;
}

Decimal_Exact Lire_point_decimal_exact(std::string_view texte, bool sans_virgules) {
  // One pass over the text: this runs for every amount of a file.
  Decimal_Exact d;
  const char* p = texte.data();
  const char* const f = p + texte.size();
  auto blanc = [&](char c) { return c == ' ' || c == '\t' || c == '\n' || (sans_virgules && c == ','); };
  while (p != f && blanc(*p)) ++p;
  bool negatif = false;
  if (p != f && (*p == '-' || *p == '+')) negatif = *p++ == '-';
  int64_t v = 0;
  for (; p != f; ++p) {
    const char c = *p;
    if (chiffre(c)) {
      if (v > (INT64_MAX - 9) / 10) {
        d.hors_limites = true;
      } else {
        v = v * 10 + (c - '0');
      }
    } else if (!blanc(c)) {
      break;
    }
  }
  if (p != f && *p == '.') {
    for (++p; p != f; ++p) {
      const char c = *p;
      if (chiffre(c)) {
        if (d.decimales >= Decimales_Maximum || v > (INT64_MAX - 9) / 10) {
          d.coupe = d.coupe || c != '0';
        } else {
          v = v * 10 + (c - '0');
          ++d.decimales;
        }
      } else if (!blanc(c)) {
        break;
      }
    }
  }
  d.entier = negatif ? -v : v;
  return d;
}

std::optional<int64_t> Lire_euros(std::string_view texte, char groupe, char decimal) {
  // A group at a time: this runs for every amount of a new file.
  const size_t n = texte.size();
  if (n < 4 || texte[n - 3] != decimal) return std::nullopt;
  const bool negatif = texte[0] == '-';
  const char* const debut = texte.data() + (negatif ? 1 : 0);
  const auto longueur = static_cast<size_t>(texte.data() + n - 3 - debut);
  const bool groupes = Entier_Lu::groupe(debut, longueur, groupe);
  const size_t chiffres = Entier_Lu::nombre_chiffres(longueur, groupes);
  // Grouped by threes; the Quicken 4/6 form leaves eleven digits and more alone.
  const bool sans_points = groupe == '.' && chiffres >= 11;
  if (longueur == 0 || chiffres > 16 || (chiffres > 3 && groupes == sans_points)) return std::nullopt;
  int64_t v = 0;
  if (groupes) {
    if (!Entier_Lu::chiffres(debut, longueur % 4, v) || !Entier_Lu::groupes(debut, longueur, groupe, v))
      return std::nullopt;
  } else if (!Entier_Lu::chiffres(debut, longueur, v)) {
    return std::nullopt;
  }
  if (!Entier_Lu::chiffres(texte.data() + n - 2, 2, v) || (v == 0 && negatif)) return std::nullopt;
  return negatif ? -v : v;
}

std::optional<int64_t> Lire_euros_simples(std::string_view texte) {
  if (texte.empty() || texte[0] == '+') return std::nullopt;
  const auto d = lire_forme(texte, '\0', '.', false, false);
  if (!d || d->coupe || d->hors_limites || d->decimales > 2) return std::nullopt;
  if (d->entier == 0 && texte[0] == '-') return std::nullopt;
  return d->decimales == 2 ? d->entier : d->entier * (d->decimales == 1 ? 10 : 100);
}

std::optional<Decimal_Exact> Lire_cours_source_exact(std::string_view texte, char groupe, char decimal) {
  if (Decimal_Exact d; relecture_detail::Lire_cours_simple(texte, groupe, decimal, d)) return d;
  return relecture_detail::Lire_cours_source_exact_pas_a_pas(texte, groupe, decimal);
}

namespace relecture_detail {

bool Lire_cours_simple(std::string_view t, char groupe, char decimal, Decimal_Exact& d) {
  const bool separateurs = (groupe == ',' && decimal == '.') || (groupe == '.' && decimal == ',');
  if (!separateurs || t.size() > 17 || t.empty() || !chiffre(t[0])) return false;
  int64_t v = 0;
  size_t p = 0;
  auto chiffres = [&] {
    const size_t debut = p;
    for (; p < t.size() && chiffre(t[p]); ++p) v = v * 10 + (t[p] - '0');
    return p - debut;
  };
  // "3 228,44": the space after the first digit goes.
  const bool espace = t.size() >= 3 && t[1] == ' ' && chiffre(t[2]);
  if (espace) {
    v = t[0] - '0';
    p = 2;
  }
  const size_t entiers = chiffres();
  if (p == t.size()) {
    d = Decimal_Exact{v, 0};
    return true;
  }
  const char separateur = t[p];
  if (separateur != ',' && separateur != '.') return false;
  ++p;
  const size_t decimales = chiffres();
  if (p != t.size() || decimales == 0 || decimales > static_cast<size_t>(Decimales_Maximum)) return false;
  // One to three digits (no leading 0), the separator of the source's groups and three: a group.
  const bool groupe_de_trois = !espace && separateur == groupe && entiers <= 3 && t[0] != '0' && decimales == 3;
  d = Decimal_Exact{v, groupe_de_trois ? 0 : static_cast<int32_t>(decimales)};
  return true;
}

std::optional<Decimal_Exact> Lire_cours_source_exact_pas_a_pas(std::string_view texte, char groupe, char decimal) {
  std::string t(texte);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.erase(0, 1);
  if (t.find('/') != std::string::npos) return std::nullopt;
  // A number grouped by threes in the source's form, Q7,500 or I1,035.34, loses its separators.
  if (const auto groupe_par_trois = lire_forme(t, groupe, decimal, false, false);
      groupe_par_trois && t.find(groupe) != std::string::npos)
    return groupe_par_trois;
  // Otherwise the decimal comma of a price is its point, and a digit followed by a space is a
  // price written with a space after its first digit.
  if (const auto v = t.find(','); v != std::string::npos) t[v] = '.';
  if (t.size() >= 2 && chiffre(t[0]) && t[1] == ' ') t.erase(1, 1);
  bool un_chiffre = false;
  for (const char c : t) {
    if (c == ' ' || c == '\t' || c == '-' || c == '+') continue;
    un_chiffre = chiffre(c);
    break;
  }
  if (!un_chiffre && !(t.size() > 1 && t.find('.') != std::string::npos)) return std::nullopt;
  const Decimal_Exact d = Lire_point_decimal_exact(t);
  return d;
}

}  // namespace relecture_detail

std::optional<double> Lire_cours_source(std::string_view texte, char groupe, char decimal) {
  if (const auto exact = Lire_cours_source_exact(texte, groupe, decimal))
    return static_cast<double>(exact->entier) / static_cast<double>(Puissances_64[exact->decimales]);
  // A whole number and a fraction: "1 15/16", "50 1/2", "15/16".
  std::string_view t = texte;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  bool negatif = false;
  if (!t.empty() && t[0] == '-') {
    negatif = true;
    t.remove_prefix(1);
  }
  auto nombre = [&](std::string_view& s, int64_t& v) {
    size_t n = 0;
    v = 0;
    while (n < s.size() && chiffre(s[n]) && n < 12) v = v * 10 + (s[n++] - '0');
    s.remove_prefix(n);
    return n > 0;
  };
  int64_t entier = 0, haut = 0, bas = 0;
  std::string_view s = t;
  if (!nombre(s, entier)) return std::nullopt;
  if (!s.empty() && s[0] == ' ') {
    while (!s.empty() && s[0] == ' ') s.remove_prefix(1);
    if (!nombre(s, haut)) return std::nullopt;
  } else {
    haut = entier;
    entier = 0;
  }
  if (s.empty() || s[0] != '/') return std::nullopt;
  s.remove_prefix(1);
  if (!nombre(s, bas) || !s.empty() || bas == 0) return std::nullopt;
  const double v = static_cast<double>(entier) + static_cast<double>(haut) / static_cast<double>(bas);
  return negatif ? -v : v;
}

std::optional<Decimal_Exact> Lire_cours_ecrit(std::string_view texte) {
  if (texte.empty() || texte.front() == ' ' || texte.back() == ' ') return std::nullopt;
  bool negatif = false;
  size_t p = 0;
  if (texte[0] == '-') {
    negatif = true;
    p = 1;
  }
  Accumulateur a;
  size_t chiffres = 0;
  bool point = false;
  char avant = '\0';
  for (; p < texte.size(); ++p) {
    const char c = texte[p];
    if (chiffre(c)) {
      point ? a.fraction(c) : a.entier(c);
      ++chiffres;
    } else if (c == ' ' && !point && chiffre(avant) && p + 1 < texte.size() && chiffre(texte[p + 1])) {
      // a space among the integer digits
    } else if ((c == ',' || c == '.') && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
    avant = c;
  }
  if (chiffres == 0) return std::nullopt;
  return a.fin(negatif);
}

int32_t Decimales_cours(const Decimal_Exact& francs) {
  if (francs.hors_limites) return francs.entier < 0 ? 6 : 2;
  const Grand echelle = puissance_dix(francs.decimales);
  const Grand valeur = francs.entier;
  constexpr int64_t seuils[] = {14087, 140866, 1408657, 14086570};
  for (int32_t b = 0; b < 4; ++b)
    if (valeur < static_cast<Grand>(seuils[b]) * echelle) return 6 - b;
  return 2;
}

bool Convertible(const Decimal_Exact& francs, int32_t k) {
  if (francs.hors_limites) return false;
  // Below a hundred million francs every amount and price fits.
  if (francs.decimales <= 10 && francs.entier > -Puissances_64[francs.decimales + 8] &&
      francs.entier < Puissances_64[francs.decimales + 8] && k <= 2)
    return true;
  // Far from the limit, a double settles it; near it, the exact conversion.
  const double euros = static_cast<double>(francs.entier) / static_cast<double>(Puissances_64[francs.decimales]) /
                       6.55957 * static_cast<double>(Puissances_64[k]);
  if (euros > -2.1e9 && euros < 2.1e9) return true;
  return Conversion_exacte(francs, k).has_value();
}

std::optional<int64_t> Conversion_exacte(const Decimal_Exact& francs, int32_t k) {
  if (francs.hors_limites) return std::nullopt;
  Grand num, den;
  quotient(francs, k, num, den);
  const bool negatif = num < 0;
  const Grand a = negatif ? -num : num;
  Grand q = a / den;
  const Grand r = a % den;
  if (2 * r > den || (2 * r == den && (q % 2) != 0)) ++q;
  const Grand n = negatif ? -q : q;
  if (n > INT32_MAX || n < INT32_MIN) return std::nullopt;
  return static_cast<int64_t>(n);
}

bool Dans_arrondi(const Decimal_Exact& francs, const Decimal_Exact& euros, int32_t k) {
  if (euros.decimales > k || francs.hors_limites || euros.hors_limites) return false;
  // euros x 10^k - francs x 10^(5+k) / 655957 over the common denominator 655957 x 10^d:
  // within half a unit when twice its numerator is at most the denominator.
  // Most values fit 64 bits: the same test without the wide products.
  if (!francs.coupe && !euros.coupe && k <= 6 && francs.decimales <= 6) {
    int64_t num64, den64, ecrit64, produit;
    if (!__builtin_mul_overflow(francs.entier, Puissances_64[5 + k], &num64) &&
        !__builtin_mul_overflow(Taux_Cent_Millemes, Puissances_64[francs.decimales], &den64) &&
        !__builtin_mul_overflow(euros.entier, Puissances_64[k - euros.decimales], &ecrit64) &&
        !__builtin_mul_overflow(ecrit64, den64, &produit)) {
      int64_t ecart;
      if (!__builtin_sub_overflow(produit, num64, &ecart) && ecart > INT64_MIN / 4 && ecart < INT64_MAX / 4) {
        if (ecart < 0) ecart = -ecart;
        return 2 * ecart <= den64;
      }
    }
  }
  Grand num, den;
  quotient(francs, k, num, den);
  const Grand ecrit = static_cast<Grand>(euros.entier) * puissance_dix(k - euros.decimales);
  Grand ecart = ecrit * den - num;
  if (ecart < 0) ecart = -ecart;
  if (francs.coupe || euros.coupe) return 2 * ecart <= den + den / 1000000;
  return 2 * ecart <= den;
}

bool Dans_arrondi_centimes(const Decimal_Exact& francs, int64_t centimes) {
  // The usual amount in 64 bits: francs x 10^7 / 655957 is the value in cents.
  if (!francs.coupe && !francs.hors_limites && francs.decimales <= 7 && francs.entier > -100000000000 &&
      francs.entier < 100000000000 && centimes > -10000000000 && centimes < 10000000000) {
    const int64_t ecart = centimes * Taux_Cent_Millemes - francs.entier * Puissances_64[7 - francs.decimales];
    return 2 * (ecart < 0 ? -ecart : ecart) <= Taux_Cent_Millemes;
  }
  return Dans_arrondi(francs, Decimal_Exact{centimes, 2, false}, 2);
}

bool Somme_egale(const std::vector<Decimal_Exact>& parts, const Decimal_Exact& total) {
  int32_t d = total.decimales;
  for (const Decimal_Exact& p : parts) d = p.decimales > d ? p.decimales : d;
  auto echelle = [d](const Decimal_Exact& x) { return static_cast<Grand>(x.entier) * puissance_dix(d - x.decimales); };
  Grand somme = 0;
  for (const Decimal_Exact& p : parts) somme += echelle(p);
  return somme == echelle(total);
}

}  // namespace orvalis
