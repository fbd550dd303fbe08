/*
 * Gives the source and target version codes their display texts, each through its own chain of
 * exact, case-sensitive comparisons.
 */
#include "engine/Versions.h"

namespace orvalis {

void Gestion_Label_Source_Cible(std::string& Version_Source, std::string& Version_Cible,
                                std::string& Texte_Version_Source, std::string& Texte_Version_Cible) {
  if (Version_Source == "Q2000_Titres_Euros")
    Texte_Version_Source = "Q2000 avec Titres en Euros";
  else if (Version_Source == "Q4_ou_6")
    Texte_Version_Source = "Q4 ou Q6";
  else if (Version_Source == "Q98_ou_2000_Titres_Francs")
    Texte_Version_Source = "Q98 ou Q2000 avec Titres en Francs";
  // A separate chain: the target knows two codes only, so "Q2000_Titres_Euros" here leaves its
  // text untouched.
  if (Version_Cible == "Q2000")
    Texte_Version_Cible = "Q2000";
  else if (Version_Cible == "Q4_ou_6")
    Texte_Version_Cible = "Q4 ou Q6";
}

}  // namespace orvalis
