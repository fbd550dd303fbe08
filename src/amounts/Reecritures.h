#pragma once
// The rewritings of an amount text from one form into another, each in place. Positions are 16-bit
// numbers: a text of more than 32 767 characters is fault 6 before anything changes.
//
//   Point_devient_Virgule           «1.234.56» -> «1,234.56»
//   Virgule_devient_Point           «12,75» -> «12.75»
//   Suppression_Point               «1.234.567,89» -> «1234567,89»
//   Format_US_Vers_Europe           «1,234,567.89» -> «1234567.89» (the point-decimal form)
//   Format_Europe_Vers_US (32)      «1 234 567,89» -> «1,234,567.89»
//   Format_Cours_Valeur_Pour_Conversion  «1 234,5» -> «1234.5»   «12 345,5» -> «12 345.5»
//
// Amounts of a thousand million and more carry three separators or more: every separator is
// handled, not only the first two, so that such an amount is never cut short.
#include <cstdint>
#include <string>

#include "amounts/Contexte_Montants.h"

namespace orvalis {

// Without a fault handler: a fault is one of the caller.
void Point_devient_Virgule(std::string& Nouveau_Montant);
void Virgule_devient_Point(std::string& Montant);
void Suppression_Point(std::string& Montant);

// With their own fault handler.
void Format_US_Vers_Europe(Contexte_Montants& c, std::string& Montant);
void Format_Europe_Vers_US(Contexte_Montants& c, std::string& Nouveau_Montant, int32_t& Valeur_Ascii_espace);
void Format_Cours_Valeur_Pour_Conversion(Contexte_Montants& c, std::string& Montant_Transaction_Bourse);

// Fault 6 for a text beyond the reach of a 16-bit position.
void Verifier_longueur_16(const std::string& texte);

}  // namespace orvalis
