#include "engine/Lignes_Bancaires.h"

#include <string_view>

#include "amounts/Ajustements_Cible.h"
#include "engine/Compte_Bourse.h"
#include "engine/Compte_Rendu.h"
#include "engine/Creation_Nouvel_Enregistrement.h"

namespace orvalis {

// Texts compared with literals of known length, without a call.
using namespace std::string_view_literals;

void Traitement_Ligne_Bancaire(Contexte& c) {
  Etat_Execution& e = c.execution;
  Etat_Programme& p = c.programme;
  Fichier_Ecriture& nouveau = *c.nouveau;
  const char code = e.Code[0];
  if (code == '!') {
    nouveau.ecrire_ligne(e.Enr);
    const auto position = e.Enr.find("Type:Invst");
    e.Section_Bourse = position == std::string::npos ? 0 : static_cast<int32_t>(position) + 1;
    if (e.Section_Bourse != 0) Traitement_Compte_Bourse(c, e.Enr, p.Version_Source, e.Choix, e.Code, p.Symbole_décimal);
  } else if (code == 'D') {
    e.Enr_Date = e.Enr;
    if (e.Choix == "a_plus_d"sv) Correction_Date_pour_Q6(e.Enr_Date);
    nouveau.ecrire_ligne(e.Enr_Date);
  } else if (code == 'U' || code == 'T' || code == '$') {
    Création_Nouvel_Enregistrement(c, e.Enr, p.Version_Source, e.Choix, e.Code, e.Nouveau_Montant, e.Nouveau_Enr,
                                   p.Symbole_décimal);
  } else if (code == '^') {
    ++e.Numero_Transaction;
    c.compte_rendu->bloc_transaction(e.Numero_Transaction);
    nouveau.ecrire_ligne(e.Enr);
  } else {
    nouveau.ecrire_ligne(e.Enr);
  }
}

}  // namespace orvalis
