#include "amounts/Montant_Direct.h"

namespace orvalis {
namespace {

constexpr double puissances_10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// As the point-decimal reading: up to this many digits the text is read exactly.
constexpr int32_t Chiffres_Exacts = 15;

bool chiffre(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double Montant_Francs::valeur() const {
  // The same division as the point-decimal reading, so that the same double comes out.
  const double v = static_cast<double>(mantisse) / puissances_10[decimales];
  return negatif ? -v : v;
}

bool Lire_montant_simple(std::string_view t, Forme_Texte forme, Montant_Francs& m) {
  const char groupe = forme == Forme_Texte::US ? ',' : '.';
  const char decimal = forme == Forme_Texte::US ? '.' : ',';
  const size_t n = t.size();
  size_t i = 0;
  m = Montant_Francs{};
  if (i < n && t[i] == '-') {
    m.negatif = true;
    ++i;
  }
  int32_t chiffres = 0;
  const auto ajouter = [&](char ch) {
    m.mantisse = m.mantisse * 10 + static_cast<uint64_t>(ch - '0');
    ++chiffres;
  };
  const size_t debut = i;
  while (i < n && chiffre(t[i]) && chiffres < Chiffres_Exacts + 1) ajouter(t[i++]);
  if (i < n && t[i] == groupe) {
    // Grouped: the first group of one to three digits, not beginning with 0, then groups of three.
    if (i == debut || i - debut > 3 || t[debut] == '0') return false;
    while (i < n && t[i] == groupe) {
      if (i + 3 >= n || !chiffre(t[i + 1]) || !chiffre(t[i + 2]) || !chiffre(t[i + 3])) return false;
      ajouter(t[i + 1]);
      ajouter(t[i + 2]);
      ajouter(t[i + 3]);
      i += 4;
      if (i < n && chiffre(t[i])) return false;
    }
  }
  if (i < n && t[i] == decimal) {
    ++i;
    while (i < n && chiffre(t[i]) && chiffres < Chiffres_Exacts + 1) {
      ajouter(t[i++]);
      ++m.decimales;
    }
  }
  return i == n && chiffres > 0 && chiffres <= Chiffres_Exacts;
}

void Ecrire_centimes(int64_t centimes, Forme_Texte forme, std::string& texte) {
  const char groupe = forme == Forme_Texte::US ? ',' : '.';
  const char decimal = forme == Forme_Texte::US ? '.' : ',';
  uint64_t m = centimes < 0 ? 0 - static_cast<uint64_t>(centimes) : static_cast<uint64_t>(centimes);
  // The digits from the right: two decimals, the symbol, the integer digits grouped by threes.
  char tampon[40];
  char* fin = tampon + sizeof tampon;
  char* p = fin;
  *--p = static_cast<char>('0' + m % 10);
  m /= 10;
  *--p = static_cast<char>('0' + m % 10);
  m /= 10;
  *--p = decimal;
  char entier[24];
  int32_t k = 0;
  do {
    entier[k++] = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  // Quicken 4/6 takes no points from eleven integer digits on.
  const bool groupes = forme == Forme_Texte::US || k <= 10;
  for (int32_t j = 0; j < k; ++j) {
    if (groupes && j > 0 && j % 3 == 0) *--p = groupe;
    *--p = entier[j];
  }
  if (centimes < 0) *--p = '-';
  texte.assign(p, static_cast<size_t>(fin - p));
}

}  // namespace orvalis
