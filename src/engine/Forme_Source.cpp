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

enum class Genre_Section { Aucun, Banque, Bourse };

// Bank, cash, card and memorized records, the header in any letter case; any other account or
// list holds no amount that counts.
Genre_Section genre_section(std::string_view entete) {
  const Genre_Entete genre = Genre_entete(entete);
  if (genre == Genre_Entete::Bourse) return Genre_Section::Bourse;
  if (genre == Genre_Entete::Liste) return Genre_Section::Aucun;
  std::string type;
  for (const char c : sans_espaces(entete)) type += majuscule(c);
  const bool banque =
      type == "!TYPE:BANK" || type == "!TYPE:CASH" || type == "!TYPE:CCARD" || type == "!TYPE:MEMORIZED";
  return banque ? Genre_Section::Banque : Genre_Section::Aucun;
}

}  // namespace

Forme_Montant Forme_montant(std::string_view montant) {
  std::string_view t = sans_espaces(montant);
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  // Two decimals, as money has: the other form, whose symbol there groups by threes, cannot read it.
  if (const size_t n = t.size(); n >= 4 && chiffre(t[n - 1]) && chiffre(t[n - 2])) {
    if (t[n - 3] == ',') return lisible(t, '.', ',') ? Forme_Montant::Virgule : Forme_Montant::Indecise;
    if (t[n - 3] == '.') return lisible(t, ',', '.') ? Forme_Montant::Point : Forme_Montant::Indecise;
  }
  const bool virgule = lisible(t, '.', ','), point = lisible(t, ',', '.');
  if (virgule == point) return Forme_Montant::Indecise;
  return virgule ? Forme_Montant::Virgule : Forme_Montant::Point;
}

Formes_Relevees Relever_formes(const Tableau_Lignes& lignes) {
  Formes_Relevees r;
  // Lines before any header are converted as bank records.
  Genre_Section section = Genre_Section::Banque;
  for (size_t n = 0; n < lignes.size(); ++n) {
    const std::string_view ligne = lignes[n];
    if (ligne.empty()) continue;
    const char code = majuscule(ligne[0]);
    if (code == '!') {
      section = genre_section(ligne);
      continue;
    }
    const bool montant = section != Genre_Section::Aucun && (code == 'T' || code == 'U' || code == '$' ||
                                                             (code == 'O' && section == Genre_Section::Bourse));
    if (!montant) continue;
    switch (Forme_montant(ligne.substr(1))) {
      case Forme_Montant::Virgule: ++r.virgule; break;
      case Forme_Montant::Point: ++r.point; break;
      case Forme_Montant::Indecise: break;
    }
  }
  return r;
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
