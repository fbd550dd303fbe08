#include "amounts/Formes_Nombres.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "base/Faute.h"

namespace orvalis {
namespace {

constexpr double puissances_10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr uint64_t puissances_10_entieres[] = {1u,
                                               10u,
                                               100u,
                                               1000u,
                                               10000u,
                                               100000u,
                                               1000000u,
                                               10000000u,
                                               100000000u,
                                               1000000000u,
                                               10000000000u,
                                               100000000000u,
                                               1000000000000u,
                                               10000000000000u,
                                               100000000000000u,
                                               1000000000000000u};

// Up to this many digits a decimal text is read exactly into a whole number and its value is that
// number over a power of ten, both exact doubles.
constexpr int32_t Chiffres_Exacts = 15;

bool est_chiffre(char c) {
  return c >= '0' && c <= '9';
}

void retirer_zeros(Chiffres& c) {
  int32_t debut = 0;
  while (debut < c.nombre && c.chiffre[debut] == '0') ++debut;
  if (debut > 0) {
    std::memmove(c.chiffre, c.chiffre + debut, static_cast<size_t>(c.nombre - debut));
    c.nombre -= debut;
    c.point -= debut;
  }
  while (c.nombre > 0 && c.chiffre[c.nombre - 1] == '0') --c.nombre;
  if (c.nombre == 0) c = Chiffres{};
}

// The digits of a whole number over 10^decimales.
Chiffres chiffres_de(uint64_t m, int32_t decimales, bool negatif) {
  Chiffres c;
  if (m == 0) return Chiffres{};
  const auto res = std::to_chars(c.chiffre, c.chiffre + Chiffres::Capacite, m);
  c.nombre = static_cast<int32_t>(res.ptr - c.chiffre);
  c.point = c.nombre - decimales;
  // The first digit is not a zero; trailing ones go.
  while (c.chiffre[c.nombre - 1] == '0') --c.nombre;
  c.negatif = negatif;
  return c;
}

// The length of the integer part that ecrire_entier writes.
size_t longueur_entier(const Chiffres& c, size_t separateur, bool zero_seul) {
  if (c.point <= 0) return zero_seul ? 1 : 0;
  const auto chiffres = static_cast<size_t>(c.point);
  return chiffres + (chiffres - 1) / 3 * separateur;
}

// The integer digits, "0" when the integer part is zero or not when zero_seul is false; with a
// separator, one between each group of three counted from the right.
char* ecrire_entier(const Chiffres& c, char* p, std::string_view separateur, bool zero_seul) {
  if (c.point <= 0) {
    if (zero_seul) *p++ = '0';
    return p;
  }
  const int32_t presents = c.point < c.nombre ? c.point : c.nombre;  // the others are zeros
  if (separateur.empty()) {
    for (int32_t i = 0; i < presents; ++i) *p++ = c.chiffre[i];
    for (int32_t i = presents; i < c.point; ++i) *p++ = '0';
    return p;
  }
  for (int32_t i = 0; i < c.point; ++i) {
    *p++ = i < presents ? c.chiffre[i] : '0';
    const int32_t reste = c.point - 1 - i;
    if (reste > 0 && reste % 3 == 0) {
      std::memcpy(p, separateur.data(), separateur.size());
      p += separateur.size();
    }
  }
  return p;
}

// The decimals a digit set has.
int32_t decimales_de(const Chiffres& c) {
  return c.nombre > c.point ? c.nombre - c.point : 0;
}

// The decimal symbol and n decimals, nothing when n is 0.
char* ecrire_fraction(const Chiffres& c, char* p, char decimal, int32_t n) {
  if (n <= 0) return p;
  *p++ = decimal;
  // Zeros before the first digit when the point stands left of it, the digits after the point,
  // zeros after the last one.
  const int32_t zeros_avant = c.point < 0 ? (-c.point < n ? -c.point : n) : 0;
  const int32_t premier = c.point > 0 ? c.point : 0;
  const int32_t disponibles = c.nombre > premier ? c.nombre - premier : 0;
  const int32_t copies = disponibles < n - zeros_avant ? disponibles : n - zeros_avant;
  for (int32_t j = 0; j < zeros_avant; ++j) *p++ = '0';
  for (int32_t j = 0; j < copies; ++j) *p++ = c.chiffre[premier + j];
  for (int32_t j = zeros_avant + copies; j < n; ++j) *p++ = '0';
  return p;
}

// Rounds the magnitude to k decimals, an exact half going away from zero.
Chiffres arrondir(Chiffres c, int32_t k) {
  const int32_t garde = c.point + k;
  if (garde >= c.nombre) return c;
  if (garde < 0) return Chiffres{};
  const bool monter = c.chiffre[garde] >= '5';
  c.nombre = garde;
  if (monter) {
    int32_t i = c.nombre;
    while (i > 0 && c.chiffre[i - 1] == '9') c.chiffre[--i] = '0';
    if (i == 0) {
      std::memmove(c.chiffre + 1, c.chiffre, static_cast<size_t>(c.nombre));
      c.chiffre[0] = '1';
      ++c.nombre;
      ++c.point;
    } else {
      ++c.chiffre[i - 1];
    }
  }
  retirer_zeros(c);
  return c;
}

double depuis_decimal(bool negatif, std::string_view entier, std::string_view fraction) {
  // Up to 15 digits and 22 decimals, N / 10^k is the correctly rounded value: both are exact doubles.
  if (entier.size() + fraction.size() <= Chiffres_Exacts && fraction.size() <= 22) {
    int64_t n = 0;
    for (const char ch : entier) n = n * 10 + (ch - '0');
    for (const char ch : fraction) n = n * 10 + (ch - '0');
    const double v = static_cast<double>(n) / puissances_10[fraction.size()];
    return negatif ? -v : v;
  }
  std::string texte;
  texte.reserve(entier.size() + fraction.size() + 3);
  if (negatif) texte += '-';
  texte += entier.empty() ? std::string_view("0") : entier;
  if (!fraction.empty()) {
    texte += '.';
    texte += fraction;
  }
  double v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  (void)fin;
  if (erreur == std::errc::result_out_of_range) {
    const bool grand = entier.find_first_not_of('0') != std::string_view::npos;
    v = grand ? std::numeric_limits<double>::infinity() : 0.0;
    if (negatif) v = -v;
  }
  return v;
}

// The one grammar of a regional number: [spaces] [sign] digits (G between digits) [D digits]
// [spaces]. Each digit goes to its sink; false for any other shape.
template <class Entier, class Fraction>
bool analyser_regional(std::string_view t, const Reglages_Numeriques& r, bool& negatif, Entier&& entier,
                       Fraction&& fraction) {
  const char* p = t.data();
  const char* f = p + t.size();
  while (p != f && *p == ' ') ++p;
  while (f != p && f[-1] == ' ') --f;
  negatif = false;
  if (p != f && (*p == '-' || *p == '+')) negatif = *p++ == '-';
  const std::string_view g = r.separateur;
  // A separator stands between two digits.
  auto separateur = [&] {
    if (static_cast<size_t>(f - p) <= g.size() || !est_chiffre(p[g.size()])) return false;
    return g.size() == 1 ? *p == g[0] : std::memcmp(p, g.data(), g.size()) == 0;
  };
  bool chiffres = false;
  while (p != f) {
    if (est_chiffre(*p)) {
      entier(*p++);
      chiffres = true;
    } else if (chiffres && !g.empty() && separateur()) {
      p += g.size();
    } else {
      break;
    }
  }
  if (p != f && *p == r.decimal) {
    ++p;
    while (p != f && est_chiffre(*p)) {
      fraction(*p++);
      chiffres = true;
    }
  }
  return p == f && chiffres;
}

// A regional number of at most 15 digits in all, read as the whole number of its digits.
struct Lecture_Courte {
  bool negatif = false;
  bool courte = true;  // false beyond 15 digits: the texts of Lecture_Longue are needed
  uint64_t mantisse = 0;
  int32_t decimales = 0;
};

Lecture_Courte lire_regional_court(std::string_view t, const Reglages_Numeriques& r) {
  Lecture_Courte l;
  int32_t chiffres = 0;
  auto ajouter = [&](char ch) {
    if (++chiffres > Chiffres_Exacts) {
      l.courte = false;
      return;
    }
    l.mantisse = l.mantisse * 10 + static_cast<uint64_t>(ch - '0');
  };
  if (!analyser_regional(t, r, l.negatif, ajouter, [&](char ch) {
        ajouter(ch);
        ++l.decimales;
      }))
    throw Faute(Type_incompatible);
  return l;
}

struct Lecture_Longue {
  bool negatif = false;
  std::string entier, fraction;
};

Lecture_Longue lire_regional_long(std::string_view t, const Reglages_Numeriques& r) {
  Lecture_Longue l;
  if (!analyser_regional(
          t, r, l.negatif, [&](char ch) { l.entier += ch; }, [&](char ch) { l.fraction += ch; }))
    throw Faute(Type_incompatible);
  return l;
}

// Digits and decimal exponent of a to_chars text in scientific form ("1.2345e+03").
Chiffres chiffres_scientifiques(std::string_view s, bool negatif) {
  Chiffres c;
  const size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') c.chiffre[c.nombre++] = s[i];
  int32_t exposant = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exposant);
  c.point = exposant + 1;
  retirer_zeros(c);
  c.negatif = negatif && !c.vide();
  return c;
}

// A value of at most fifteen digits with a few decimals, the amounts and prices of a run: when
// m x 10^k is a whole number N below 10^15 and N / 10^k reads back as m, N x 10^-k is the value's
// 15-digit form (see below).
bool chiffres_courts(double m, bool negatif, Chiffres& c) {
  for (int32_t k = 0; k <= 8; ++k) {
    const double t = m * puissances_10[k];
    if (t >= 1e15) return false;
    if (t != std::floor(t) || t / puissances_10[k] != m) continue;
    c = chiffres_de(static_cast<uint64_t>(t), k, negatif);
    return true;
  }
  return false;
}

}  // namespace

Chiffres chiffres_decimaux(int64_t entier, int32_t decimales) {
  const uint64_t m = entier < 0 ? 0 - static_cast<uint64_t>(entier) : static_cast<uint64_t>(entier);
  return chiffres_de(m, decimales, entier < 0);
}

Chiffres chiffres_15(double valeur) {
  if (!std::isfinite(valeur)) throw Faute(Depassement_capacite);
  if (valeur == 0) return Chiffres{};
  const double m = std::fabs(valeur);
  Chiffres court;
  if (chiffres_courts(m, valeur < 0, court)) return court;
  char tampon[64];
  // The shortest form that reads back as the same number is, when it has at most 15 digits, the
  // correctly rounded 15-digit form too: the 15-digit grid is more than four times coarser than the
  // doubles, so no other 15-digit number lies as close. Longer ones are rounded exactly.
  auto res = std::to_chars(tampon, tampon + sizeof tampon, m, std::chars_format::scientific);
  Chiffres c = chiffres_scientifiques(std::string_view(tampon, static_cast<size_t>(res.ptr - tampon)), valeur < 0);
  if (c.nombre <= 15) return c;
  res = std::to_chars(tampon, tampon + sizeof tampon, m, std::chars_format::scientific, 14);
  return chiffres_scientifiques(std::string_view(tampon, static_cast<size_t>(res.ptr - tampon)), valeur < 0);
}

double Lecture_point_decimal(std::string_view texte) {
  // Most amounts have at most 15 digits: they are read without building texts.
  uint64_t n = 0;
  int32_t chiffres = 0, decimales = 0;
  bool negatif = false, signe_possible = true, point_vu = false;
  for (const char ch : texte) {
    const auto d = static_cast<unsigned char>(ch - '0');
    if (d < 10) {
      if (++chiffres > Chiffres_Exacts) break;
      n = n * 10 + d;
      decimales += point_vu ? 1 : 0;
      signe_possible = false;
    } else if (ch == ' ' || ch == '\t' || ch == '\n') {
    } else if (ch == '.' && !point_vu) {
      point_vu = true;
      signe_possible = false;
    } else if ((ch == '-' || ch == '+') && signe_possible) {
      negatif = ch == '-';
      signe_possible = false;
    } else {
      break;
    }
  }
  if (chiffres == 0) return 0.0;
  if (chiffres <= Chiffres_Exacts) {
    const double v = static_cast<double>(n) / puissances_10[decimales];
    return negatif ? -v : v;
  }
  std::string entier, fraction;
  negatif = false, signe_possible = true, point_vu = false;
  for (const char ch : texte) {
    if (ch == ' ' || ch == '\t' || ch == '\n') continue;
    if (signe_possible && (ch == '-' || ch == '+')) {
      negatif = ch == '-';
    } else if (est_chiffre(ch)) {
      (point_vu ? fraction : entier) += ch;
    } else if (ch == '.' && !point_vu) {
      point_vu = true;
    } else {
      break;
    }
    signe_possible = false;
  }
  return depuis_decimal(negatif, entier, fraction);
}

double Lecture_regionale_double(std::string_view texte, const Reglages_Numeriques& r) {
  const Lecture_Courte l = lire_regional_court(texte, r);
  if (l.courte) {
    const double v = static_cast<double>(l.mantisse) / puissances_10[l.decimales];
    return l.negatif ? -v : v;
  }
  const Lecture_Longue longue = lire_regional_long(texte, r);
  return depuis_decimal(longue.negatif, longue.entier, longue.fraction);
}

Fixe4 Lecture_regionale_fixe(std::string_view texte, const Reglages_Numeriques& r) {
  // Magnitude in ten-thousandths, at most 2^63 (the negative bound).
  constexpr uint64_t limite = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1;
  const Lecture_Courte courte = lire_regional_court(texte, r);
  bool negatif = courte.negatif;
  uint64_t m = 0;
  if (courte.courte) {
    // Below 10^15, so that m below fits 64 bits.
    if (courte.decimales <= 4) {
      m = courte.mantisse * puissances_10_entieres[4 - courte.decimales];
      if (m > limite) throw Faute(Depassement_capacite);
    } else {
      const uint64_t unite = puissances_10_entieres[courte.decimales - 4];
      const uint64_t reste = courte.mantisse % unite, moitie = unite / 2;
      m = courte.mantisse / unite;
      if (reste > moitie || (reste == moitie && (m % 2) == 1)) ++m;
    }
  } else {
    const Lecture_Longue l = lire_regional_long(texte, r);
    negatif = l.negatif;
    auto ajouter = [&](char chiffre) {
      const auto d = static_cast<uint64_t>(chiffre - '0');
      if (m > (limite - d) / 10) throw Faute(Depassement_capacite);
      m = m * 10 + d;
    };
    for (const char ch : l.entier) ajouter(ch);
    for (size_t i = 0; i < 4; ++i) ajouter(i < l.fraction.size() ? l.fraction[i] : '0');
    if (l.fraction.size() > 4) {
      const char suivant = l.fraction[4];
      const bool reste = l.fraction.find_first_not_of('0', 5) != std::string::npos;
      const bool monter = suivant > '5' || (suivant == '5' && (reste || (m % 2) == 1));
      if (monter) {
        if (m == limite) throw Faute(Depassement_capacite);
        ++m;
      }
    }
  }
  if (!negatif && m == limite) throw Faute(Depassement_capacite);
  Fixe4 f;
  f.dix_milliemes = negatif ? static_cast<int64_t>(0 - m) : static_cast<int64_t>(m);
  return f;
}

std::string Forme_regionale(const Chiffres& c, char decimal) {
  const int32_t decimales = decimales_de(c);
  std::string r(static_cast<size_t>(c.negatif) + longueur_entier(c, 0, true) +
                    (decimales > 0 ? static_cast<size_t>(decimales) + 1 : 0),
                '\0');
  char* p = r.data();
  if (c.negatif) *p++ = '-';
  p = ecrire_entier(c, p, {}, true);
  ecrire_fraction(c, p, decimal, decimales);
  return r;
}

std::string Forme_regionale(double valeur, char decimal) {
  return Forme_regionale(chiffres_15(valeur), decimal);
}

std::string Forme_regionale(Fixe4 valeur, char decimal) {
  return Forme_regionale(valeur.en_double(), decimal);
}

std::string Forme_entier(int64_t valeur) {
  char tampon[24];
  const auto res = std::to_chars(tampon, tampon + sizeof tampon, valeur);
  return std::string(tampon, res.ptr);
}

std::string Forme_signee(double valeur) {
  const Chiffres c = chiffres_15(valeur);
  if (c.vide()) return " 0";
  const int32_t decimales = decimales_de(c);
  std::string r(1 + longueur_entier(c, 0, false) + (decimales > 0 ? static_cast<size_t>(decimales) + 1 : 0), '\0');
  char* p = r.data();
  *p++ = c.negatif ? '-' : ' ';
  p = ecrire_entier(c, p, {}, false);
  ecrire_fraction(c, p, '.', decimales);
  return r;
}

std::string Forme_signee_entier(int64_t valeur) {
  char tampon[24];
  tampon[0] = ' ';
  const auto res = std::to_chars(tampon + 1, tampon + sizeof tampon, valeur);
  char* debut = valeur < 0 ? tampon + 1 : tampon;
  return std::string(debut, res.ptr);
}

std::string Forme_signee(std::string_view texte, const Reglages_Numeriques& r) {
  return Forme_signee(Lecture_regionale_double(texte, r));
}

std::string Format_motif(const Chiffres& valeur, Motif m, const Reglages_Numeriques& r) {
  const Chiffres c = arrondir(valeur, m.decimales);
  const std::string_view separateur = m.groupes ? std::string_view(r.separateur) : std::string_view();
  const bool signe = c.negatif && !c.vide();
  std::string texte(static_cast<size_t>(signe) + longueur_entier(c, separateur.size(), true) +
                        (m.decimales > 0 ? static_cast<size_t>(m.decimales) + 1 : 0),
                    '\0');
  char* p = texte.data();
  if (signe) *p++ = '-';
  p = ecrire_entier(c, p, separateur, true);
  ecrire_fraction(c, p, r.decimal, m.decimales);
  return texte;
}

std::string Format_motif(double valeur, Motif motif, const Reglages_Numeriques& r) {
  return Format_motif(chiffres_15(valeur), motif, r);
}

std::string Format_motif(std::string_view texte, Motif motif, const Reglages_Numeriques& r) {
  // Up to 15 significant digits the text's own digits are those of the number it reads as.
  const Lecture_Courte courte = lire_regional_court(texte, r);
  if (courte.courte) return Format_motif(chiffres_de(courte.mantisse, courte.decimales, courte.negatif), motif, r);
  const Lecture_Longue l = lire_regional_long(texte, r);
  const std::string_view entier = l.entier, fraction = l.fraction;
  const std::string tous = l.entier + l.fraction;
  const size_t premier = tous.find_first_not_of('0');
  if (premier == std::string::npos) return Format_motif(Chiffres{}, motif, r);
  const size_t dernier = tous.find_last_not_of('0');
  if (dernier - premier + 1 > 15) return Format_motif(depuis_decimal(l.negatif, entier, fraction), motif, r);
  Chiffres c;
  c.negatif = l.negatif;
  c.nombre = static_cast<int32_t>(dernier - premier + 1);
  std::memcpy(c.chiffre, tous.data() + premier, static_cast<size_t>(c.nombre));
  c.point = static_cast<int32_t>(entier.size()) - static_cast<int32_t>(premier);
  return Format_motif(c, motif, r);
}

int32_t Code_caractere(std::string_view texte) {
  if (texte.empty()) throw Faute(Argument_incorrect);
  return static_cast<unsigned char>(texte[0]);
}

bool Test_chiffre_espace(std::string_view texte) {
  return texte.size() >= 2 && est_chiffre(texte[0]) && texte[1] == ' ';
}

}  // namespace orvalis
