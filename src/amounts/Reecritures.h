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
//   Suppression_Groupes_Milliers (",", ".")  «1,035.34» -> «1035.34»   «-1,234,567.5» -> «-1234567.5»
//                                            «12,5», «0,125», «1,2345», «18.75» unchanged
//   Suppression_Groupes_Milliers (".", ",")  «1.035,34» -> «1035,34»   «1.000» -> «1000»
//                                            «10,5», «1.2345», «1 234,5» unchanged
//
// Amounts of a thousand million and more carry three separators or more: every separator is
// handled, not only the first two, so that such an amount is never cut short.
#include <cstdint>
#include <string>
#include <string_view>

#include "amounts/Contexte_Montants.h"

namespace orvalis {

// Without a fault handler: a fault is one of the caller.
void Point_devient_Virgule(std::string& Nouveau_Montant);
void Virgule_devient_Point(std::string& Montant);
void Suppression_Point(std::string& Montant);

// A quantity or a price that is wholly a number grouped by threes in the source's form (spaces
// around it, an optional "-", 1 to 3 digits not beginning with 0, groups of `groupe` and three
// digits, then optionally `decimal` and digits) loses its group separators; any other text, a
// decimal comma among them, is left as it is. Without a fault handler and never a fault: a text
// beyond 16-bit positions is left for the next rewriting to refuse.
void Suppression_Groupes_Milliers(std::string& texte, char groupe, char decimal);

// Spaces aside, wholly a number of a source's form: an optional sign, the integer digits either
// without separators or grouped by threes with `groupe` (the first group not beginning with 0),
// then optionally `decimal` and digits; at least one digit. With "," and "." (US form):
// «-1,234.56», «1234.56», « 12.5 », «.50» are numbers; «42.32CX», «Therefore», «12,34», «1.234,56»,
// «» are not.
bool Nombre_de_la_forme(std::string_view texte, char groupe, char decimal);

// With their own fault handler.
void Format_US_Vers_Europe(Contexte_Montants& c, std::string& Montant);
void Format_Europe_Vers_US(Contexte_Montants& c, std::string& Nouveau_Montant, int32_t& Valeur_Ascii_espace);
void Format_Cours_Valeur_Pour_Conversion(Contexte_Montants& c, std::string& Montant_Transaction_Bourse);

// Fault 6 for a text beyond the reach of a 16-bit position.
void Verifier_longueur_16(const std::string& texte);

}  // namespace orvalis
