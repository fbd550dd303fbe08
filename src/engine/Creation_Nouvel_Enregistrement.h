#pragma once
// The rewriting of one amount line ("U", "T" or "$") of a bank record, and the text of the new "I"
// line of an investment record. For the line «T-1,234.56» of a Quicken 98 file for Quicken 2000 the
// new file receives «T-188.21» and the report «Code T -1,234.56 F = -188.21 €».
//
//   Format_Cours_Valeur_Pour_Nouvel_Enregistrement
//     «15,244902» -> «15,244902»   «3 048,98034» -> «3 048,98034»   «12 345,67800» -> «12345,678»
//     «12,500000» -> «12,50»        «0,500000» -> «,50»              «15,000000» -> «15»
#include <string>

#include "engine/Etat.h"

namespace orvalis {

void Création_Nouvel_Enregistrement(Contexte& c, std::string& Enr, std::string& Version_Source, std::string& Choix,
                                    std::string& Code, std::string& Nouveau_Montant, std::string& Nouveau_Enr,
                                    std::string& Symbole_décimal);

void Format_Cours_Valeur_Pour_Nouvel_Enregistrement(Contexte& c, std::string& Montant_Transaction_Bourse);

}  // namespace orvalis
