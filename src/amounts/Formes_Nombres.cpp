#include "amounts/Formes_Nombres.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "errors/Faute.h"

namespace orvalis {
namespace {

constexpr double puissances_10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool est_chiffre(char c) { return c >= '0' && c <= '9'; }

void retirer_zeros(Chiffres& c) {
  size_t debut = 0;
  while (debut < c.chiffres.size() && c.chiffres[debut] == '0') ++debut;
  c.chiffres.erase(0, debut);
  c.point -= static_cast<int32_t>(debut);
  while (!c.chiffres.empty() && c.chiffres.back() == '0') c.chiffres.pop_back();
  if (c.chiffres.empty()) c = Chiffres{};
}

// The digit of 10^e in a digit set.
char chiffre_a(const Chiffres& c, int32_t e) {
  const int32_t i = c.point - 1 - e;
  return i >= 0 && i < static_cast<int32_t>(c.chiffres.size()) ? c.chiffres[static_cast<size_t>(i)] : '0';
}

// The integer digits, "0" when the integer part is zero or not when zero_seul is false; with a
// separator, one between each group of three counted from the right.
void ecrire_entier(const Chiffres& c, std::string& texte, std::string_view separateur, bool zero_seul) {
  if (c.point <= 0) {
    if (zero_seul) texte += '0';
    return;
  }
  for (int32_t e = c.point - 1; e >= 0; --e) {
    texte += chiffre_a(c, e);
    if (!separateur.empty() && e > 0 && e % 3 == 0) texte += separateur;
  }
}

// The decimals of a digit set: as many as it has, or exactly k when k is given.
void ecrire_fraction(const Chiffres& c, std::string& texte, char decimal, int32_t k = -1) {
  const int32_t n = k >= 0 ? k : static_cast<int32_t>(c.chiffres.size()) - c.point;
  if (n <= 0) return;
  texte += decimal;
  for (int32_t e = -1; e >= -n; --e) texte += chiffre_a(c, e);
}

// Rounds the magnitude to k decimals, an exact half going away from zero.
Chiffres arrondir(Chiffres c, int32_t k) {
  const int32_t garde = c.point + k;
  const auto n = static_cast<int32_t>(c.chiffres.size());
  if (garde >= n) return c;
  if (garde < 0) return Chiffres{};
  const bool monter = c.chiffres[static_cast<size_t>(garde)] >= '5';
  c.chiffres.resize(static_cast<size_t>(garde));
  if (monter) {
    size_t i = c.chiffres.size();
    while (i > 0 && c.chiffres[i - 1] == '9') c.chiffres[--i] = '0';
    if (i == 0) {
      c.chiffres.insert(c.chiffres.begin(), '1');
      ++c.point;
    } else {
      ++c.chiffres[i - 1];
    }
  }
  retirer_zeros(c);
  if (c.chiffres.empty()) return Chiffres{};
  return c;
}

double depuis_decimal(bool negatif, std::string_view entier, std::string_view fraction) {
  // Up to 15 digits and 22 decimals, N / 10^k is the correctly rounded value: both are exact doubles.
  if (entier.size() + fraction.size() <= 15 && fraction.size() <= 22) {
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

struct Lecture {
  bool negatif = false;
  std::string entier, fraction;
};

Lecture lire_regional(std::string_view t, const Reglages_Numeriques& r) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  Lecture l;
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) l.negatif = t[i++] == '-';
  const std::string_view g = r.separateur;
  while (i < t.size()) {
    if (est_chiffre(t[i])) {
      l.entier += t[i++];
    } else if (!g.empty() && !l.entier.empty() && t.substr(i, g.size()) == g && i + g.size() < t.size() &&
               est_chiffre(t[i + g.size()])) {
      i += g.size();
    } else {
      break;
    }
  }
  if (i < t.size() && t[i] == r.decimal) {
    ++i;
    while (i < t.size() && est_chiffre(t[i])) l.fraction += t[i++];
  }
  if (i != t.size() || (l.entier.empty() && l.fraction.empty())) throw Faute(Type_incompatible);
  return l;
}

Chiffres chiffres_decimaux(const Lecture& l) {
  Chiffres c;
  c.chiffres = l.entier + l.fraction;
  c.point = static_cast<int32_t>(l.entier.size());
  retirer_zeros(c);
  c.negatif = l.negatif && !c.chiffres.empty();
  return c;
}

// Digits and decimal exponent of a to_chars text in scientific form ("1.2345e+03").
Chiffres chiffres_scientifiques(std::string_view s, bool negatif) {
  Chiffres c;
  c.negatif = negatif;
  const size_t e = s.find('e');
  c.chiffres.reserve(17);
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') c.chiffres += s[i];
  int32_t exposant = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exposant);
  c.point = exposant + 1;
  retirer_zeros(c);
  c.negatif = negatif;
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
    char tampon[24];
    const auto res = std::to_chars(tampon, tampon + sizeof tampon, static_cast<int64_t>(t));
    c.negatif = negatif;
    c.chiffres.assign(tampon, res.ptr);
    c.point = static_cast<int32_t>(c.chiffres.size()) - k;
    retirer_zeros(c);
    c.negatif = negatif;
    return true;
  }
  return false;
}

}  // namespace

Chiffres chiffres_decimaux(int64_t entier, int32_t decimales) {
  Chiffres c;
  if (entier == 0) return c;
  c.negatif = entier < 0;
  const uint64_t m = entier < 0 ? 0 - static_cast<uint64_t>(entier) : static_cast<uint64_t>(entier);
  char tampon[24];
  const auto res = std::to_chars(tampon, tampon + sizeof tampon, m);
  c.chiffres.assign(tampon, res.ptr);
  c.point = static_cast<int32_t>(c.chiffres.size()) - decimales;
  retirer_zeros(c);
  c.negatif = entier < 0;
  return c;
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
  if (c.chiffres.size() <= 15) return c;
  res = std::to_chars(tampon, tampon + sizeof tampon, m, std::chars_format::scientific, 14);
  return chiffres_scientifiques(std::string_view(tampon, static_cast<size_t>(res.ptr - tampon)), valeur < 0);
}

double Lecture_point_decimal(std::string_view texte) {
  // Most amounts have at most 15 digits: they are read without building texts.
  {
    int64_t n = 0;
    int32_t chiffres = 0, decimales = 0;
    bool negatif = false, signe_vu = false, point_vu = false;
    for (const char ch : texte) {
      if (ch == ' ' || ch == '\t' || ch == '\n') continue;
      if (!signe_vu && chiffres == 0 && !point_vu && (ch == '-' || ch == '+')) {
        negatif = ch == '-';
      } else if (est_chiffre(ch)) {
        if (++chiffres > 15) break;
        n = n * 10 + (ch - '0');
        if (point_vu) ++decimales;
      } else if (ch == '.' && !point_vu) {
        point_vu = true;
      } else {
        break;
      }
      signe_vu = true;
    }
    if (chiffres == 0) return 0.0;
    if (chiffres <= 15) {
      const double v = static_cast<double>(n) / puissances_10[decimales];
      return negatif ? -v : v;
    }
  }
  std::string entier, fraction;
  bool negatif = false, signe_vu = false, point_vu = false, chiffre_vu = false;
  for (const char ch : texte) {
    if (ch == ' ' || ch == '\t' || ch == '\n') continue;
    if (!signe_vu && !chiffre_vu && !point_vu && (ch == '-' || ch == '+')) {
      signe_vu = true;
      negatif = ch == '-';
    } else if (est_chiffre(ch)) {
      chiffre_vu = true;
      (point_vu ? fraction : entier) += ch;
    } else if (ch == '.' && !point_vu) {
      point_vu = true;
    } else {
      break;
    }
    signe_vu = true;
  }
  if (!chiffre_vu) return 0.0;
  return depuis_decimal(negatif, entier, fraction);
}

double Lecture_regionale_double(std::string_view texte, const Reglages_Numeriques& r) {
  const Lecture l = lire_regional(texte, r);
  return depuis_decimal(l.negatif, l.entier, l.fraction);
}

Fixe4 Lecture_regionale_fixe(std::string_view texte, const Reglages_Numeriques& r) {
  const Lecture l = lire_regional(texte, r);
  // Magnitude in ten-thousandths, kept within 2^63 (the negative bound) while it is built.
  constexpr uint64_t limite = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1;
  uint64_t m = 0;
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
  if (!l.negatif && m == limite) throw Faute(Depassement_capacite);
  Fixe4 f;
  f.dix_milliemes = l.negatif ? static_cast<int64_t>(0 - m) : static_cast<int64_t>(m);
  return f;
}

std::string Forme_regionale(const Chiffres& c, char decimal) {
  std::string r;
  r.reserve(c.chiffres.size() + 4);
  if (c.negatif) r += '-';
  ecrire_entier(c, r, {}, true);
  ecrire_fraction(c, r, decimal);
  return r;
}

std::string Forme_regionale(double valeur, char decimal) { return Forme_regionale(chiffres_15(valeur), decimal); }

std::string Forme_regionale(Fixe4 valeur, char decimal) { return Forme_regionale(valeur.en_double(), decimal); }

std::string Forme_entier(int64_t valeur) {
  char tampon[24];
  const auto res = std::to_chars(tampon, tampon + sizeof tampon, valeur);
  return std::string(tampon, res.ptr);
}

std::string Forme_signee(double valeur) {
  const Chiffres c = chiffres_15(valeur);
  if (c.chiffres.empty()) return " 0";
  std::string r = c.negatif ? "-" : " ";
  ecrire_entier(c, r, {}, false);
  ecrire_fraction(c, r, '.');
  return r;
}

std::string Forme_signee_entier(int64_t valeur) {
  return valeur < 0 ? Forme_entier(valeur) : " " + Forme_entier(valeur);
}

std::string Forme_signee(std::string_view texte, const Reglages_Numeriques& r) {
  return Forme_signee(Lecture_regionale_double(texte, r));
}

std::string Format_motif(const Chiffres& valeur, std::string_view motif, const Reglages_Numeriques& r) {
  const size_t point = motif.find('.');
  const bool groupes = motif.substr(0, point).find(',') != std::string_view::npos;
  int32_t k = 0;
  if (point != std::string_view::npos)
    for (const char ch : motif.substr(point + 1)) k += ch == '0' ? 1 : 0;
  const Chiffres c = arrondir(valeur, k);
  std::string texte;
  texte.reserve(c.chiffres.size() + static_cast<size_t>(k) + 8);
  if (c.negatif && !c.chiffres.empty()) texte += '-';
  ecrire_entier(c, texte, groupes ? std::string_view(r.separateur) : std::string_view(), true);
  ecrire_fraction(c, texte, r.decimal, k);
  return texte;
}

std::string Format_motif(double valeur, std::string_view motif, const Reglages_Numeriques& r) {
  return Format_motif(chiffres_15(valeur), motif, r);
}

std::string Format_motif(std::string_view texte, std::string_view motif, const Reglages_Numeriques& r) {
  const Lecture l = lire_regional(texte, r);
  // Up to 15 significant digits the text's own digits are those of the number it reads as.
  Chiffres c = chiffres_decimaux(l);
  if (c.chiffres.size() <= 15) return Format_motif(c, motif, r);
  return Format_motif(depuis_decimal(l.negatif, l.entier, l.fraction), motif, r);
}

int32_t Code_caractere(std::string_view texte) {
  if (texte.empty()) throw Faute(Argument_incorrect);
  return static_cast<unsigned char>(texte[0]);
}

bool Test_chiffre_espace(std::string_view texte) {
  return texte.size() >= 2 && est_chiffre(texte[0]) && texte[1] == ' ';
}

}  // namespace orvalis
