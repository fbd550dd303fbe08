#pragma once
// The start-up checks of the regional number settings D (decimal symbol) and G (thousands
// separator), given as values: each finds its setting by laying out a known number, hands it back
// by reference, and warns when the conversion cannot work with it. A warning stops nothing.
//
//   D ","  G no-break space   ->  Symbole_décimal «,»   Valeur_Ascii_espace 160   no warning
//   D ","  G space            ->  Symbole_décimal «,»   Valeur_Ascii_espace 32    no warning
//   D "."  G ","              ->  Symbole_décimal «.»   Valeur_Ascii_espace 44    separator warning
//   D ","  no G               ->  «9999,99»: Valeur_Ascii_espace 57 («9»)         separator warning
//   D ";"                     ->  Symbole_décimal «;»                             decimal warning
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Etat.h"
#include "platform/Interface_Utilisateur.h"
#include "platform/Regional.h"

namespace orvalis {

// The second character of 0.01 in the regional plain form; D "," or "." is supported.
void Vérification_symbole_décimal(Etat_Programme& p, Boite_Message& boite, const Reglages_Numeriques& regional,
                                  std::string& Symbole_décimal);

// The code of the second character of 9999.99 laid out as "##,##0.00"; a space (32) or a no-break
// space (160) is supported.
void Vérification_valeur_Ascii_espace(Etat_Programme& p, Boite_Message& boite, const Reglages_Numeriques& regional,
                                      int32_t& Valeur_Ascii_espace);

// The checks' own fault handler: Procédure_Courante is the check's name (Windows-1252); a fault is shown in a box
// titled "Erreur" (style 0, the fault's help attached) and cleared, and the check ends normally.
void Sous_gestionnaire_verification(Etat_Programme& p, Boite_Message& boite, const std::string& nom,
                                    const std::function<void()>& corps);

}  // namespace orvalis
