#include "engine/Compte_Rendu.h"

#include "amounts/Formes_Nombres.h"
#include "base/Windows1252.h"
#include "engine/Etat.h"

namespace orvalis {

std::string Nom_compte_rendu(const std::string& CRHD, const std::string& Date_CR, const std::string& Heure_CR,
                             const std::string& suffixe) {
  if (CRHD == "O") return "CR_Orvalis_du_" + Date_CR + "_a_" + Heure_CR + suffixe + ".WRI";
  return "CR_Orvalis" + suffixe + ".WRI";
}

void Compte_Rendu::entete(const Etat_Programme& p, const Etat_Execution& e) {
  static const std::string titre = en_1252(" - Compte_rendu du traitement d'Orvalis - ");
  ligne(e.Date_Jour + titre);
  ligne("Conversion du fichier: " + e.Fichier_Source);
  ligne("de " + p.Texte_Version_Source + " vers " + p.Texte_Version_Cible);
  ligne(" ");
}

void Compte_Rendu::bloc_transaction(int32_t Numero_Transaction) {
  static const std::string debut = en_1252("***** Transaction n°");
  static const std::string fin = en_1252("traitée *****");
  ligne(" ");
  morceau(debut);
  morceau(Forme_signee_entier(Numero_Transaction));
  morceau(" ");
  ligne(fin);
  ligne(" ");
}

void Compte_Rendu::pied() {
  ligne(" ");
  ligne(" ***** Fin du compte-rendu *****");
}

}  // namespace orvalis
