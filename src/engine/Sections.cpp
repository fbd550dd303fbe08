/*
 * Sorts "!" header lines by their text alone, with no state kept: exact names once trailing spaces
 * are cut, then prefixes or a fragment for the broader kinds.
 */
#include "engine/Sections.h"

namespace orvalis {

namespace {

std::string_view sans_espaces_finales(std::string_view ligne) {
  while (!ligne.empty() && ligne.back() == ' ') ligne.remove_suffix(1);
  return ligne;
}

}  // namespace

Genre_Liste Genre_liste(std::string_view ligne) {
  const std::string_view entete = sans_espaces_finales(ligne);
  // Never gives Aucune: «!Type:Class», a list with no case here, gives Autre.
  if (entete == "!Account") return Genre_Liste::Comptes;
  if (entete == "!Type:Cat" || entete == "!Type:Budget") return Genre_Liste::Categories;
  if (entete == "!Type:Prices") return Genre_Liste::Cours;
  return Genre_Liste::Autre;
}

bool Entete_memorisees(std::string_view ligne) {
  return sans_espaces_finales(ligne) == "!Type:Memorized";
}

Genre_Entete Genre_entete(std::string_view ligne) {
  const std::string_view entete = sans_espaces_finales(ligne);
  constexpr std::string_view listes[] = {"!Account",       "!Type:Cat",     "!Type:Class",
                                         "!Type:Security", "!Type:Prices",  "!Type:Budget",
                                         "!Type:Payee",    "!Type:Invitem", "!Type:Template"};
  // Whole names only: «!Type:Cat» with spaces after it is a list, «!Type:Cats» falls through to
  // Transactions.
  for (const std::string_view liste : listes)
    if (entete == liste) return Genre_Entete::Liste;
  if (entete.starts_with("!Option:") || entete.starts_with("!Clear:")) return Genre_Entete::Liste;
  // Tested before the «!Type:» prefix, which «!Type:Invst» also has and which would make it
  // Transactions.
  if (ligne.find("Type:Invst") != std::string_view::npos) return Genre_Entete::Bourse;
  if (ligne.starts_with("!Type:")) return Genre_Entete::Transactions;
  return Genre_Entete::Autre;
}

}  // namespace orvalis
