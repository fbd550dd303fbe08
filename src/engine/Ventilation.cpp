#include "engine/Ventilation.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "amounts/Conversion_Euro.h"
#include "amounts/Formes_Nombres.h"
#include "engine/Creation_Nouvel_Enregistrement.h"
#include "engine/Etat.h"
#include "platform/Windows1252.h"

namespace orvalis {
namespace {

struct Montant_Plan {
  int32_t ligne = 0;
  int64_t francs = 0;    // in ten-thousandths
  int64_t centimes = 0;  // its own conversion
  bool virement = false;
};

// The amount of a line as the conversion takes it; false when it cannot be taken.
bool lire(Contexte& c, std::string_view ligne, int32_t numero, Montant_Plan& m) {
  if (ligne.size() > 32767) return false;
  std::string& Montant = c.execution.Montant;
  Montant.assign(ligne.substr(ligne.empty() ? 0 : 1));
  if (!Montant_lisible(Montant, c.programme.Version_Source)) return false;
  Preparer_Montant(c, c.programme.Version_Source, Montant);
  const double francs = Lecture_point_decimal(Montant);
  try {
    m.centimes = Centimes_Euro(francs);
  } catch (const Faute&) {
    return false;
  }
  m.francs = std::llround(francs * 10000.0);
  m.ligne = numero;
  return true;
}

std::string euros(int64_t centimes, const Reglages_Numeriques& r) {
  return Format_motif(chiffres_decimaux(centimes, 2), Motif_Europeen, r) + T(" €");
}

}  // namespace

void Prevoir_Ventilation(Contexte& c) {
  Etat_Execution& e = c.execution;
  Plan_Ventilation& plan = e.Ventilation;
  plan = Plan_Ventilation{};
  Montant_Plan total;
  bool a_total = false, lisible = true, virement = false;
  std::string_view ligne_T, ligne_U;
  int32_t numero_T = 0, numero_U = 0;
  std::vector<Montant_Plan> ventilations;
  int32_t i = e.Indice_Ligne;
  for (; i <= e.Nombre_Lignes; ++i) {
    const std::string_view ligne = e.Table_Lignes[static_cast<size_t>(i - 1)];
    const char code = ligne.empty() ? ' ' : majuscule(ligne[0]);
    if (code == '!') {
      --i;
      break;
    }
    if (code == '^') break;
    if (code == 'S') {
      const std::string_view categorie = ligne.substr(1);
      const size_t debut = categorie.find_first_not_of(' ');
      virement = debut != std::string_view::npos && categorie[debut] == '[';
    } else if (code == 'T') {
      ligne_T = ligne;
      numero_T = i;
    } else if (code == 'U') {
      ligne_U = ligne;
      numero_U = i;
    } else if (code == '$') {
      Montant_Plan m;
      lisible = lisible && lire(c, ligne, i, m);
      m.virement = virement;
      virement = false;
      ventilations.push_back(m);
    }
    if (code == 'U' || code == 'T' || code == '$') plan.derniere_ligne_montant = i;
  }
  plan.fin = i > e.Nombre_Lignes ? e.Nombre_Lignes : i;
  if (numero_T != 0)
    a_total = lire(c, ligne_T, numero_T, total);
  else if (numero_U != 0)
    a_total = lire(c, ligne_U, numero_U, total);
  if (!a_total || !lisible || ventilations.empty()) return;

  int64_t francs = 0, centimes = 0;
  for (const Montant_Plan& m : ventilations) {
    francs += m.francs;
    centimes += m.centimes;
  }
  if (francs != total.francs || centimes == total.centimes) return;
  const Montant_Plan* cible = nullptr;
  for (const bool virements_aussi : {false, true}) {
    for (const Montant_Plan& m : ventilations)
      if ((virements_aussi || !m.virement) && (cible == nullptr || std::llabs(m.francs) > std::llabs(cible->francs)))
        cible = &m;
    if (cible != nullptr) break;
  }
  plan.ligne_ajustee = cible->ligne;
  plan.ajustement = total.centimes - centimes;
  const Reglages_Numeriques& r = c.programme.Réglages;
  plan.compte_rendu = T("Ventilation ajustée : ") + euros(cible->centimes, r) + " devient " +
                      euros(cible->centimes + plan.ajustement, r) + T(" pour égaler le total de ") +
                      euros(total.centimes, r);
}

}  // namespace orvalis
