#include "engine/Sections.h"

namespace orvalis {

Genre_Entete Genre_entete(std::string_view ligne) {
  std::string_view entete = ligne;
  while (!entete.empty() && entete.back() == ' ') entete.remove_suffix(1);
  constexpr std::string_view listes[] = {"!Account",       "!Type:Cat",    "!Type:Class",  "!Type:Security",
                                         "!Type:Prices",   "!Type:Budget", "!Type:Payee",  "!Type:Invitem",
                                         "!Type:Template"};
  for (const std::string_view liste : listes)
    if (entete == liste) return Genre_Entete::Liste;
  if (entete.starts_with("!Option:") || entete.starts_with("!Clear:")) return Genre_Entete::Liste;
  if (ligne.find("Type:Invst") != std::string_view::npos) return Genre_Entete::Bourse;
  if (ligne.starts_with("!Type:")) return Genre_Entete::Transactions;
  return Genre_Entete::Autre;
}

}  // namespace orvalis
