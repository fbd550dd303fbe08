#include "engine/Ventilation.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "amounts/Conversion_Euro.h"
#include "amounts/Formes_Nombres.h"
#include "amounts/Montant_Direct.h"
#include "engine/Creation_Nouvel_Enregistrement.h"
#include "engine/Etat.h"

namespace orvalis {
namespace {

// The amount of a line as the conversion takes it; false when it cannot be taken.
bool lire(Contexte& c, int32_t numero, Montant_Plan& m) {
  const std::string_view ligne = c.execution.Table_Lignes[static_cast<size_t>(numero - 1)];
  if (ligne.size() > 32767) return false;
  const std::string_view lu = ligne.substr(ligne.empty() ? 0 : 1);
  const Montant_Retenu& retenu = c.montant_retenu;
  if (retenu.est(lu)) {
    // The total that the line before has just converted, most often.
    m.simple = true;
    m.centimes = retenu.centimes;
    m.francs = retenu.dix_milliemes;
    return true;
  }
  Montant_Converti simple;
  // A plain amount is read once; the others as the conversion reads them.
  if (Convertir_montant_simple(lu, Formes_du_run(c).source, simple)) {
    m.simple = true;
    m.centimes = simple.centimes;
    m.francs = simple.dix_milliemes;
    return true;
  }
  m.simple = false;
  std::string& Montant = c.execution.Montant;
  Montant.assign(lu);
  if (!Montant_lisible(Montant, c.programme.Version_Source)) return false;
  Preparer_Montant(c, Montant);
  const double francs = Lecture_point_decimal(Montant);
  int32_t centimes = 0;
  if (!Centimes_Euro_32_bits(francs, centimes)) return false;
  m.centimes = centimes;
  m.francs = std::llround(francs * 10000.0);
  return true;
}

// «-63,42 €» in the regional form of the pattern "##,##0.00"; a separator of one character is laid
// out with the cents' own digits, any other through the pattern.
void ajouter_euros(std::string& texte, int64_t centimes, const Reglages_Numeriques& r) {
  if (r.separateur.size() == 1) {
    Texte_Centimes t;
    Ecrire_centimes(centimes, Disposition{r.decimal, r.separateur[0], false}, t);
    texte.append(t.texte());
  } else {
    texte.append(Format_motif(chiffres_decimaux(centimes, 2), Motif_Europeen, r));
  }
  texte.append(" \x80");  // " €" in Windows-1252
}

// The split that takes the difference: the largest in francs among those that are not transfers,
// else among all.
const Montant_Plan& Ventilation_a_ajuster(const std::vector<Montant_Plan>& ventilations) {
  const Montant_Plan* cible = nullptr;
  for (const bool virements_aussi : {false, true}) {
    for (const Montant_Plan& m : ventilations)
      if ((virements_aussi || !m.virement) && (cible == nullptr || std::llabs(m.francs) > std::llabs(cible->francs)))
        cible = &m;
    if (cible != nullptr) break;
  }
  return *cible;
}

// The codes compared here are ASCII: a letter's capital is its bit 0x20 cleared, and no other byte
// becomes "S", "T" or "U" that way.
char code_de(std::string_view ligne) {
  if (ligne.empty()) return ' ';
  const char c = ligne[0];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c & ~0x20) : c;
}

// The record's first amount line, found back from its first split (the current line): the first
// U, T or $ line after the previous record's "^" or the last header.
int32_t premiere_ligne_montant(const Etat_Execution& e) {
  int32_t premiere = e.Indice_Ligne;
  for (int32_t i = e.Indice_Ligne - 1; i >= 1; --i) {
    const char code = code_de(e.Table_Lignes[static_cast<size_t>(i - 1)]);
    if (code == '^' || code == '!') break;
    if (code == 'U' || code == 'T' || code == '$') premiere = i;
  }
  return premiere;
}

// From the record's first amount line to its end (its "^" line, the line before a header, or the
// last line of the file): its total, its splits with whether each is a transfer, its last amount line.
int32_t releve_enregistrement(const Etat_Execution& e, int32_t debut, Plan_Ventilation& plan) {
  int32_t numero_total = 0;
  bool total_T = false, virement = false;
  int32_t i = debut;
  for (; i <= e.Nombre_Lignes; ++i) {
    const std::string_view ligne = e.Table_Lignes[static_cast<size_t>(i - 1)];
    const char code = code_de(ligne);
    if (code == '!') {
      --i;
      break;
    }
    if (code == '^') break;
    if (code == 'S') {
      const size_t premier = ligne.find_first_not_of(' ', 1);
      virement = premier != std::string_view::npos && ligne[premier] == '[';
    } else if (code == 'T' || (code == 'U' && !total_T)) {
      numero_total = i;
      total_T = code == 'T';
    } else if (code == '$') {
      Montant_Plan m;
      m.ligne = i;
      m.virement = virement;
      virement = false;
      plan.ventilations.push_back(m);
    }
    if (code == 'U' || code == 'T' || code == '$') plan.derniere_ligne_montant = i;
  }
  plan.fin = i > e.Nombre_Lignes ? e.Nombre_Lignes : i;
  return numero_total;
}

}  // namespace

void Prevoir_Ventilation(Contexte& c) {
  Etat_Execution& e = c.execution;
  Plan_Ventilation& plan = e.Ventilation;
  plan.ligne_ajustee = 0;
  plan.ajustement = 0;
  plan.compte_rendu.clear();
  plan.ventilations.clear();
  plan.total = Montant_Plan{};
  const int32_t numero_total = releve_enregistrement(e, premiere_ligne_montant(e), plan);
  std::vector<Montant_Plan>& ventilations = plan.ventilations;
  if (ventilations.empty() || numero_total == 0) return;

  Montant_Plan& total = plan.total;
  total.ligne = numero_total;
  if (!lire(c, numero_total, total)) return;
  int64_t francs = 0, centimes = 0;
  for (Montant_Plan& m : ventilations) {
    if (!lire(c, m.ligne, m)) return;
    francs += m.francs;
    centimes += m.centimes;
  }
  if (francs != total.francs || centimes == total.centimes) return;
  const Montant_Plan* cible = &Ventilation_a_ajuster(ventilations);
  plan.ligne_ajustee = cible->ligne;
  plan.ajustement = total.centimes - centimes;
  // In Windows-1252: "é" is 0xE9.
  const Reglages_Numeriques& r = c.programme.Réglages;
  plan.compte_rendu.assign(
      "Ventilation ajust\xE9"
      "e : ");
  ajouter_euros(plan.compte_rendu, cible->centimes, r);
  plan.compte_rendu.append(" devient ");
  ajouter_euros(plan.compte_rendu, cible->centimes + plan.ajustement, r);
  plan.compte_rendu.append(" pour \xE9galer le total de ");
  ajouter_euros(plan.compte_rendu, total.centimes, r);
}

const Montant_Plan* Montant_lu_dans_le_plan(const Plan_Ventilation& plan, int32_t numero) {
  if (plan.total.ligne == numero) return plan.total.simple ? &plan.total : nullptr;
  for (const Montant_Plan& m : plan.ventilations)
    if (m.ligne == numero) return m.simple ? &m : nullptr;
  return nullptr;
}

}  // namespace orvalis
