#pragma once
// The splits of a bank record converted one by one can miss the converted total by a cent or more:
// T-500.00 with $-84.00 and $-416.00 gives T-76.22 with $-12.81 and $-63.42. The total keeps its
// own conversion (it is the bank's amount); the difference goes to the split of largest amount that
// is not a transfer (category in brackets, "[Compte]", whose other side is converted in its own
// account), or to the largest split when all are transfers: $-63.41. A record whose franc splits
// do not add up to its franc total is left as converted.
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvalis {

struct Contexte;

// A split as the plan weighs it.
struct Montant_Plan {
  int32_t ligne = 0;
  std::string_view texte;  // the whole line, a view of the input's table
  int64_t francs = 0;      // in ten-thousandths
  int64_t centimes = 0;    // its own conversion
  bool virement = false;
  bool simple = false;  // read as a plain amount (amounts/Montant_Direct.h): its cents are those of the direct path
};

// What the record holding the current amount line needs; made at its first split, a record
// without splits having nothing to weigh.
struct Plan_Ventilation {
  // A line at or before the start of the record in hand: the one after the last "^" or header
  // that the bank lines met (Noter_fin_enregistrement), where the plan's walk starts.
  int32_t debut_possible = 1;
  int32_t fin = 0;                         // the last line of the record
  int32_t derniere_ligne_montant = 0;      // its last U, T or $ line
  int32_t ligne_ajustee = 0;               // the split that takes the difference; 0 for none
  int64_t ajustement = 0;                  // in cents
  int64_t centimes_ajustee = 0;            // that split's own conversion
  std::vector<Montant_Plan> ventilations;  // the record's splits; kept from one record to the next for its room
  Montant_Plan total;                      // the record's total, read once its splits are there
};

// The plan of the record whose first split ("$") is the current line, kept in the run's state.
void Prevoir_Ventilation(Contexte& c);
// The line `numero` ("^" or a header) ends a record: the next starts after it.
inline void Noter_fin_enregistrement(Plan_Ventilation& plan, int32_t numero) {
  plan.debut_possible = numero + 1;
}

// The report's line of a record whose split was adjusted, after its last amount line: «Ventilation
// ajustée : -63,42 € devient -63,41 € pour égaler le total de -76,22 €», composed there.
void Ecrire_ventilation_ajustee(Contexte& c);

// The amount of line `numero` as the plan read it, when it read it as a plain amount: its line is
// not read again. Null for any other line.
const Montant_Plan* Montant_lu_dans_le_plan(const Plan_Ventilation& plan, int32_t numero);
// The lines after the planned record, most of them, told without a call.
inline const Montant_Plan* Montant_lu_au_plan(const Plan_Ventilation& plan, int32_t numero) {
  return numero > plan.fin ? nullptr : Montant_lu_dans_le_plan(plan, numero);
}

}  // namespace orvalis
