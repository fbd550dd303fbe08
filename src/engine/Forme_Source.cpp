#include "engine/Forme_Source.h"

#include <algorithm>

#include "base/Windows1252.h"
#include "engine/Sections.h"

namespace orvalis {
namespace {

bool chiffre(char c) {
  return c >= '0' && c <= '9';
}

// Digits, grouped by threes with `separateur` or not grouped at all, then `decimal` and digits
// or nothing.
bool lisible(std::string_view t, char separateur, char decimal) {
  size_t i = 0;
  while (i < t.size() && chiffre(t[i])) ++i;
  if (i == 0) return false;
  if (i <= 3) {
    while (i + 4 <= t.size() && t[i] == separateur && chiffre(t[i + 1]) && chiffre(t[i + 2]) && chiffre(t[i + 3]) &&
           (i + 4 == t.size() || !chiffre(t[i + 4])))
      i += 4;
  }
  if (i == t.size()) return true;
  if (t[i] != decimal || i + 1 == t.size()) return false;
  return std::all_of(t.begin() + static_cast<std::ptrdiff_t>(i) + 1, t.end(), chiffre);
}

// The integer part [p, f) of an amount that ends with the decimal symbol and two digits: digits
// alone, or one to three digits then groups of `separateur` and three digits. The one question
// that most money lines ask, answered without going through the whole amount twice; what lisible
// answers for such an amount.
bool entier_lisible(const char* p, const char* f, char separateur) {
  const char* q = p;
  while (q != f && chiffre(*q)) ++q;
  if (q == p) return false;
  if (q == f) return true;
  if (q - p > 3 || (f - q) % 4 != 0) return false;
  for (; q != f; q += 4)
    if (q[0] != separateur || !chiffre(q[1]) || !chiffre(q[2]) || !chiffre(q[3])) return false;
  return true;
}

}  // namespace

// Bank, cash, card and memorized records, the header in any letter case; any other account or
// list holds no amount that counts.
void Releve_Formes::entete(std::string_view ligne) {
  const Genre_Entete genre = Genre_entete(ligne);
  if (genre == Genre_Entete::Bourse) {
    choisir(Section::Bourse);
    return;
  }
  choisir(Section::Aucune);
  if (genre == Genre_Entete::Liste) return;
  std::string type;
  for (const char c : sans_espaces(ligne)) type += majuscule(c);
  if (type == "!TYPE:BANK" || type == "!TYPE:CASH" || type == "!TYPE:CCARD" || type == "!TYPE:MEMORIZED")
    choisir(Section::Banque);
}

Forme_Montant Forme_montant(std::string_view montant) {
  std::string_view t = sans_espaces(montant);
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  // Two decimals, as money has: the other form, whose symbol there groups by threes, cannot read it.
  if (const size_t n = t.size(); n >= 4 && chiffre(t[n - 1]) && chiffre(t[n - 2])) {
    const char *debut = t.data(), *symbole = debut + n - 3;
    if (*symbole == ',') return entier_lisible(debut, symbole, '.') ? Forme_Montant::Virgule : Forme_Montant::Indecise;
    if (*symbole == '.') return entier_lisible(debut, symbole, ',') ? Forme_Montant::Point : Forme_Montant::Indecise;
  }
  const bool virgule = lisible(t, '.', ','), point = lisible(t, ',', '.');
  if (virgule == point) return Forme_Montant::Indecise;
  return virgule ? Forme_Montant::Virgule : Forme_Montant::Point;
}

Formes_Relevees Relever_formes(const Tableau_Lignes& lignes) {
  Releve_Formes releve;
  for (size_t n = 0; n < lignes.size(); ++n) releve.ligne(lignes[n]);
  return releve.formes();
}

std::string Question_forme_source(const Formes_Relevees& formes, const std::string& Version_Source) {
  const int64_t lues = int64_t{formes.virgule} + formes.point;
  const bool source_virgule = Version_Source == "Q4_ou_6";
  const int64_t contraires = source_virgule ? formes.point : formes.virgule;
  if (lues == 0 || contraires < std::min<int64_t>(5, lues) || 10 * contraires <= 9 * lues) return {};
  const std::string question = en_1252("Voulez-vous tout de même convertir ce fichier ?");
  if (source_virgule)
    return en_1252("Les montants de ce fichier sont écrits sous la forme 1,234.56 (Quicken 98 ou 2000)") + '\n' +
           "alors que la version Source choisie est Quicken 4 ou 6." + '\n' + question;
  return en_1252("Les montants de ce fichier sont écrits sous la forme 1.234,56 (Quicken 4 ou 6)") + '\n' +
         "alors que la version Source choisie est Quicken 98 ou 2000." + '\n' + question;
}

}  // namespace orvalis
