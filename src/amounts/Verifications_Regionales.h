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
#include <string>

#include "errors/Rapport_Fautes.h"
#include "platform/Regional.h"

namespace orvalis {

// Each check has a fault handler: a fault is shown under the check's name, without an input line,
// and the check ends normally. The warning names `Adresse_Contact`.

// The second character of 0.01 in the regional plain form; D "," or "." is supported.
void Vérification_symbole_décimal(Rapport_Fautes& r, const std::string& Adresse_Contact,
                                  const Reglages_Numeriques& regional, std::string& Symbole_décimal);

// The code of the second character of 9999.99 laid out as "##,##0.00"; a space (32) or a no-break
// space (160) is supported.
void Vérification_valeur_Ascii_espace(Rapport_Fautes& r, const std::string& Adresse_Contact,
                                      const Reglages_Numeriques& regional, int32_t& Valeur_Ascii_espace);

}  // namespace orvalis
