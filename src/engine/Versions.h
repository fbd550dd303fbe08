#pragma once
// The display texts of the version codes: "Q4_ou_6" is "Q4 ou Q6", "Q98_ou_2000_Titres_Francs" is
// "Q98 ou Q2000 avec Titres en Francs", "Q2000_Titres_Euros" is "Q2000 avec Titres en Euros",
// "Q2000" is "Q2000". An unknown code leaves its text as it was.
#include <string>

namespace orvalis {

void Gestion_Label_Source_Cible(std::string& Version_Source, std::string& Version_Cible,
                                std::string& Texte_Version_Source, std::string& Texte_Version_Cible);

}  // namespace orvalis
