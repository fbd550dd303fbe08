#include "engine/Lignes_Bancaires.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "amounts/Ajustements_Cible.h"
#include "engine/Code_Ligne.h"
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
  if (francs && e.Indice_Ligne == plan.derniere_ligne_montant && !plan.compte_rendu.empty())
    c.compte_rendu->ligne(plan.compte_rendu);
}

// A date line for a Quicken 6 target, corrected.
[[gnu::noinline]] void ligne_date_q6(Contexte& c) {
  Etat_Execution& e = c.execution;
  e.Enr_Date = e.Enr;
  Correction_Date_pour_Q6(e.Enr_Date);
  c.nouveau->ecrire_ligne(e.Enr_Date);
}

// What the bank rules leave as it was read, besides the amounts and the headers: a date unless the
// target is Quicken 6, and the balances and price of a memorized transaction unless they are in francs.
// A transaction's end is among them, told in the report.
enum Genre_Telle_Quelle : uint8_t {
  Convertie = 0,
  Toujours = 1,
  Date = 2,
  Memorisee = 4,
  Fin_Transaction = 8,
};

constexpr uint8_t Genre_telle_quelle(char code) {
  switch (code) {
    case 'U':
    case 'T':
    case '$':
    case '!': return Convertie;
    case 'D': return Date;
    case '6':
    case '7':
    case 'I': return Memorisee;
    case '^': return Toujours | Fin_Transaction;
    default: return Toujours;
  }
}

// The genre of a line by its first byte, letter case included: one look-up for each line of a run.
inline constexpr std::array<uint8_t, 256> Genres_Premier_Octet = [] {
  std::array<uint8_t, 256> t{};
  for (size_t b = 0; b < t.size(); ++b) t[b] = Genre_telle_quelle(Majuscules_1252[b]);
  return t;
}();

// The genres that a run of lines written as read takes under the pair and section in hand.
struct Lignes_Telles_Quelles {
  uint8_t genres;  // those of Genre_Telle_Quelle that the run takes

  Lignes_Telles_Quelles(bool dates, bool memorisees_en_francs)
      : genres(static_cast<uint8_t>(Toujours | (dates ? Date : 0) | (memorisees_en_francs ? 0 : Memorisee))) {}

  static uint8_t genre(std::string_view ligne) {
    return ligne.empty() ? Genre_telle_quelle(' ') : Genres_Premier_Octet[static_cast<unsigned char>(ligne[0])];
  }
  bool prend(uint8_t genre) const { return (genre & genres) != 0; }
};

// Whether `suivante` follows `ligne` in the input's bytes after a CR LF: the two, with that end
// between them, are then already the bytes that the new file gets.
bool contigues(std::string_view ligne, std::string_view suivante) {
  const char* fin = ligne.data() + ligne.size();
  return suivante.data() == fin + 2 && fin[0] == '\r' && fin[1] == '\n';
}

// The first line after `ligne` that the line loop is to see itself: the progress is told at the
// lines that complete a tenth, whose numbers ascend, and at the last one. Found again only when the
// run passes it.
size_t ligne_a_dire(Etat_Execution& e, size_t ligne, size_t fin) {
  auto& l = e.Ligne_A_Dire;
  if (l.fin == fin && l.depuis <= ligne && ligne < l.limite) return l.limite;
  l = {.depuis = ligne, .limite = fin, .fin = fin};
  for (const int32_t seuil : e.Seuils) {
    if (seuil > 0 && static_cast<size_t>(seuil) > ligne) {
      l.limite = std::min(static_cast<size_t>(seuil), fin);
      break;
    }
  }
  return l.limite;
}

// The line in hand and the ones after it that are written as read, in one copy as long as they follow
// one another in the input's bytes; the loop goes on after the last of them.
[[gnu::noinline]] void lignes_telles_quelles(Contexte& c, Lignes_Telles_Quelles telles_quelles) {
  Etat_Execution& e = c.execution;
  const size_t fin = std::min(static_cast<size_t>(e.Nombre_Lignes), e.Table_Lignes.size());
  auto indice = static_cast<size_t>(e.Indice_Ligne);
  const size_t limite = ligne_a_dire(e, indice, fin);
  // The loop gives the lines of the table; a line given otherwise is written alone.
  std::string_view ligne = e.Enr;
  const bool de_la_table = indice >= 1 && indice < limite && e.Table_Lignes[indice - 1].data() == ligne.data();
  const char* const debut = ligne.data();
  uint8_t genre = Genre_telle_quelle(e.Code[0]);
  for (;;) {
    if ((genre & Fin_Transaction) != 0) c.compte_rendu->bloc_transaction(++e.Numero_Transaction);
    if (!de_la_table || indice + 1 >= limite) break;
    const std::string_view suivante = e.Table_Lignes[indice];
    if (!contigues(ligne, suivante)) break;
    genre = Lignes_Telles_Quelles::genre(suivante);
    if (!telles_quelles.prend(genre)) break;
    ligne = suivante;
    ++indice;
  }
  if (ligne.data() != debut) {
    e.Indice_Ligne = static_cast<int32_t>(indice);
    e.Enr = ligne;
    e.Code[0] = Code_ligne(ligne);
  }
  c.nouveau->ecrire_ligne({debut, static_cast<size_t>(ligne.data() + ligne.size() - debut)});
}

}  // namespace

void Traitement_Ligne_Bancaire(Contexte& c) {
  Etat_Execution& e = c.execution;
  const char code = e.Code[0];
  switch (code) {
    case 'U':
    case 'T':
    case '$': ligne_montant(c); return;
    case '!': entete(c); return;
    default: break;
  }
  const Lignes_Telles_Quelles telles_quelles(e.Choix != "a_plus_d"sv, e.Memorisees && Paire_en_francs(e.Choix));
  if (telles_quelles.prend(Genre_telle_quelle(code)))
    lignes_telles_quelles(c, telles_quelles);
  else if (code == 'D')
    ligne_date_q6(c);
  else if (code == 'I')
    Cours_memorise(c);
  else  // A memorized loan's current balance and original amount.
    Création_Nouvel_Enregistrement(c);
}

}  // namespace orvalis
