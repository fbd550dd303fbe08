#pragma once
// The rewriting of one amount line ("U", "T" or "$") of a bank record, and the text of the new "I"
// line of an investment record. For the line «T-1,234.56» of a Quicken 98 file for Quicken 2000 the
// new file receives «T-188.21» and the report «Code T -1,234.56 F = -188.21 €».
//
// Every amount of the run takes one path, Montant_Euro: the amount lines of the bank records, the
// balances and budgets of the lists, the amounts of the investment records. Every franc price takes
// Cours_en_euros: the "I" lines and the prices of a price list.
//
// For the pairs that convert francs, an amount line whose text, spaces aside, is not wholly a number
// of the source's form («T42.32CX», «Therefore, ...») is written as read, and the user is told
// (fault 13); an empty text is an amount of zero.
//
//   Format_Cours_Valeur_Pour_Nouvel_Enregistrement
//     «15,244902» -> «15,244902»   «3 048,98034» -> «3 048,98034»   «12 345,67800» -> «12345,678»
//     «12,500000» -> «12,50»        «0,500000» -> «,50»              «15,000000» -> «15»
#include <cstdint>
#include <string>
#include <string_view>

#include "amounts/Formes_Nombres.h"
#include "engine/Etat.h"

namespace orvalis {

// The line in hand (c.execution.Enr, its code c.execution.Code). `ajustement` cents are added to
// the conversion of this line (a split that takes the rounding difference of its record).
// Its two paths. The direct one takes a plain amount under ordinary regional settings (those of
// Montant_Euro_direct; of the other form too where Autre_forme_convertie holds) and writes each of
// its lines in one piece, and, for a pair in francs, writes as read and tells (fault 13) a text
// that the plain reading knows by its shape to be no number of the source's form
// (Lecture_Directe::Hors_forme); it returns false, nothing written, for any other line, which the
// general one takes with its fault handler.
bool Ligne_Montant_directe(Contexte& c, int64_t ajustement = 0);
void Ligne_Montant_generale(Contexte& c, int64_t ajustement = 0);
inline void Création_Nouvel_Enregistrement(Contexte& c, int64_t ajustement = 0) {
  if (!Ligne_Montant_directe(c, ajustement)) Ligne_Montant_generale(c, ajustement);
}

void Format_Cours_Valeur_Pour_Nouvel_Enregistrement(Contexte& c, std::string& Montant_Transaction_Bourse);

// The pairs whose amounts are in francs everywhere: "a_plus_d", "a_plus_e", "b_plus_e".
bool Paire_en_francs(std::string_view Choix);

// The run's pair and forms for the direct path, found at the first call of the run.
const Formes_Directes& Formes_trouvees(Contexte& c);
inline const Formes_Directes& Formes_du_run(Contexte& c) {
  return c.formes_directes.connues ? c.formes_directes : Formes_trouvees(c);
}
// Whether the general path converts the amounts of the other form rather than refusing them: the
// pair of securities in euros, whose source is read in the US form, checks no amount's shape, and
// reads a Quicken 4/6 text as Convertir_Q4_lu_comme_US does.
inline bool Autre_forme_convertie(const Formes_Directes& f) {
  return !f.francs && f.source == Forme_Texte::US;
}

// Empty, or spaces only: an amount of zero.
bool Texte_blanc(std::string_view texte);

// An amount text as read that the conversion can take: blank, or wholly a number of the source's form.
bool Montant_lisible(std::string_view Montant, std::string_view Version_Source);

// A franc amount as read to the point-decimal form, in place: «-1,234.56» and «-1.234,56» (Quicken
// 4/6) -> «-1234.56».
void Preparer_Montant(Contexte& c, std::string& Montant);

// The one path of every amount: a franc amount as read (Montant) to its euro text in the target's
// form (Nouveau_Montant): «-1,234.56» -> «-188.21» for Quicken 2000, «-1.234,56» -> «-188,21» for
// Quicken 4/6. `ajustement` cents are added before the text is shaped; `euros`, when given,
// receives the euro value (with four decimals) before it is shaped. The direct path takes the
// plain amounts (amounts/Montant_Direct.h), the general one the others, Montant then brought to
// the point-decimal form in place.
void Montant_Euro(Contexte& c, std::string& Montant, std::string& Nouveau_Montant, int64_t ajustement = 0,
                  Fixe4* euros = nullptr);
// The direct path alone: false, nothing written, when the amount is not plain (of the source's
// form, or of Quicken 4/6's where Autre_forme_convertie holds), its cents do not fit 32 bits, or
// the regional settings are not ordinary (a decimal symbol other than ",", a thousands separator
// missing, of another value than the one found at start-up, or a digit, a sign, a point or a
// comma), the general path's bytes being then other than the target's forms.
bool Montant_Euro_direct(Contexte& c, std::string_view Montant, int64_t ajustement, std::string& Nouveau_Montant,
                         Fixe4* euros = nullptr);
// The general path alone.
void Montant_Euro_general(Contexte& c, std::string& Montant, std::string& Nouveau_Montant, int64_t ajustement = 0,
                          Fixe4* euros = nullptr);

// A euro amount in the regional plain form to the target's form: «-1234,57» -> «-1,234.57» for
// Quicken 2000, «-1.234,57» for Quicken 4/6.
void Forme_cible(Contexte& c, std::string& Nouveau_Montant);

// The fault 13 of an amount text that is not a number, told under the name of the procedure that
// met it; the caller writes the line as read.
void Signaler_montant_illisible(Contexte& c, const std::string& nom);

// A quantity or a price grouped by threes in the source's form (Q7,500; I1,035.34; I1.035,34 for
// Quicken 4/6) loses its separators; any other text is left as it is.
void Sans_groupes_source(std::string_view Version_Source, std::string& texte);

// A franc price (Cours, brought to the point-decimal form in place) to its euro value in the
// pattern of its price band (Nouveau_Montant): «100» -> «15,244902», «14087» -> «2 147,54931».
void Cours_en_euros(Contexte& c, std::string& Cours, std::string& Nouveau_Montant);

}  // namespace orvalis
