#include "engine/Compte_Rendu.h"

#include "base/Windows1252.h"
#include "engine/Etat.h"
#include "engine/Ligne_Composee.h"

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
  // « \r\n***** Transaction n° 12 traitée *****\r\n \r\n», composed in the file's buffer: the
  // number takes a space before it when positive, as in every signed form of the report. The
  // texts are in Windows-1252 ("°" 0xB0, "é" 0xE9).
  constexpr size_t longueur = 64;
  Ligne_Composee<longueur> bloc(place(longueur));
  bloc.ajouter(" \r\n***** Transaction n\xB0");
  if (Numero_Transaction >= 0) bloc.ajouter(' ');
  bloc.ajouter_entier(Numero_Transaction);
  bloc.ajouter(
      " trait\xE9"
      "e *****\r\n \r\n");
  avancer(bloc.taille());
}

void Compte_Rendu::pied() {
  ligne(" ");
  ligne(" ***** Fin du compte-rendu *****");
}

}  // namespace orvalis
