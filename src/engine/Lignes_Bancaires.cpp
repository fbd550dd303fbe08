#include "engine/Lignes_Bancaires.h"

#include <cstddef>
#include <string_view>

#include "amounts/Ajustements_Cible.h"
#include "base/Copie_Courte.h"
#include "engine/Compte_Bourse.h"
#include "engine/Compte_Rendu.h"
#include "engine/Creation_Nouvel_Enregistrement.h"
#include "engine/Ventilation.h"

namespace orvalis {

// Texts compared with literals of known length, without a call.
using namespace std::string_view_literals;

namespace {

// The helpers of Traitement_Ligne_Bancaire are kept out of line: the lines written as read, most of
// them, then pass through it without saving the registers that the others need.

// The price of a memorized investment transaction, as an I line of an investment record.
[[gnu::noinline]] void Cours_memorise(Contexte& c) {
  Etat_Execution& e = c.execution;
  Compte_Rendu& cr = *c.compte_rendu;
  std::string& Cours = e.Cours;
  Cours.assign(e.Enr, 1);
  cr.trace_francs("I", Cours);
  Sans_groupes_source(c.programme.Version_Source, Cours);
  Cours_en_euros(c, Cours, e.Nouveau_Montant);
  Cours = e.Nouveau_Montant;
  Format_Cours_Valeur_Pour_Nouvel_Enregistrement(c, Cours);
  c.nouveau->ecrire("I");
  c.nouveau->ecrire_ligne(Cours);
  cr.trace_euros(Cours);
}

// A header, written; an investment header switches the run to the investment rules.
[[gnu::noinline]] void entete(Contexte& c) {
  Etat_Execution& e = c.execution;
  Noter_fin_enregistrement(e.Ventilation, e.Indice_Ligne);
  c.nouveau->ecrire_ligne(e.Enr);
  const auto position = e.Enr.find("Type:Invst");
  e.Section_Bourse = position == std::string::npos ? 0 : static_cast<int32_t>(position) + 1;
  if (e.Section_Bourse != 0) Traitement_Compte_Bourse(c);
}

// A U, T or $ line; the splits of the record are weighed at the first of them, before any is
// written. Until then the plan is the last record's, which names none of this record's lines.
[[gnu::noinline]] void ligne_montant(Contexte& c) {
  Etat_Execution& e = c.execution;
  const bool francs = Formes_du_run(c).francs;
  Plan_Ventilation& plan = e.Ventilation;
  if (francs && e.Code[0] == '$' && e.Indice_Ligne > plan.fin) Prevoir_Ventilation(c);
  const int64_t ajustement = francs && plan.ligne_ajustee == e.Indice_Ligne ? plan.ajustement : 0;
  Création_Nouvel_Enregistrement(c, ajustement);
  if (francs && e.Indice_Ligne == plan.derniere_ligne_montant && plan.ligne_ajustee != 0) Ecrire_ventilation_ajustee(c);
}

// A date line of at most this many bytes, most of them, is mended where it is written.
constexpr size_t Longueur_Date_Sur_Place = 256;

// A date line, corrected for a Quicken 6 target: written as read into the new file's buffer, then
// mended there, without a copy of its own; a longer one through its text, which refuses a length
// beyond 16-bit positions.
[[gnu::noinline]] void ligne_date(Contexte& c) {
  Etat_Execution& e = c.execution;
  const std::string_view Enr = e.Enr;
  if (e.Choix != "a_plus_d"sv) {
    c.nouveau->ecrire_ligne(Enr);
  } else if (Enr.size() <= Longueur_Date_Sur_Place) {
    char* const vers = c.nouveau->place(Enr.size() + 2);
    copier_court(vers, Enr.data(), Enr.size());
    vers[Enr.size()] = '\r';
    vers[Enr.size() + 1] = '\n';
    Correction_Date_pour_Q6(vers, Enr.size());
    c.nouveau->avancer(Enr.size() + 2);
  } else {
    e.Enr_Date = e.Enr;
    Correction_Date_pour_Q6(e.Enr_Date);
    c.nouveau->ecrire_ligne(e.Enr_Date);
  }
}

// A "^" line: the transaction it ends is numbered in the report.
[[gnu::noinline]] void fin_transaction(Contexte& c) {
  Etat_Execution& e = c.execution;
  Noter_fin_enregistrement(e.Ventilation, e.Indice_Ligne);
  ++e.Numero_Transaction;
  c.compte_rendu->bloc_transaction(e.Numero_Transaction);
  c.nouveau->ecrire_ligne(e.Enr);
}

// A line whose code a memorized transaction may give an amount or a price.
[[gnu::noinline]] void ligne_memorisee(Contexte& c, char code) {
  Etat_Execution& e = c.execution;
  if (!Paire_en_francs(e.Choix))
    c.nouveau->ecrire_ligne(e.Enr);
  else if (code == 'I')
    Cours_memorise(c);  // a memorized investment's price
  else
    Création_Nouvel_Enregistrement(c);  // a memorized loan's current balance and original amount
}

}  // namespace

// Every kind but the lines written as read is handled out of line and called last: no line pays
// for the registers that another kind needs.
void Traitement_Ligne_Bancaire(Contexte& c) {
  Etat_Execution& e = c.execution;
  const char code = e.Code[0];
  switch (code) {
    case 'U':
    case 'T':
    case '$': ligne_montant(c); return;
    case '^': fin_transaction(c); return;
    case '!': entete(c); return;
    case 'D': ligne_date(c); return;
    case '6':
    case '7':
    case 'I':
      if (e.Memorisees) {
        ligne_memorisee(c, code);
        return;
      }
      break;
    default: break;
  }
  c.nouveau->ecrire_ligne(e.Enr);
}

}  // namespace orvalis
