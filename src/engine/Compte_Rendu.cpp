#include "engine/Compte_Rendu.h"

#include <charconv>
#include <cstring>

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

namespace {

// The texts around a block's number, in Windows-1252 ("°" 0xB0, "é" 0xE9): the number takes a
// space before it when positive, as in every signed form of the report.
constexpr char Avant_Numero[] = " \r\n***** Transaction n\xB0 ";
constexpr char Apres_Numero[] =
    " trait\xE9"
    "e *****\r\n \r\n";
constexpr size_t Longueur_Avant = sizeof(Avant_Numero) - 1, Longueur_Apres = sizeof(Apres_Numero) - 1;

}  // namespace

void Compte_Rendu::Numero_Suivi::reporter() {
  size_t i = Fin;
  while (i > debut && chiffres[i - 1] == '9') chiffres[--i] = '0';
  if (i == debut)
    chiffres[--debut] = '1';
  else
    ++chiffres[i - 1];
}

void Compte_Rendu::Numero_Suivi::retenir(int32_t n) {
  valeur = n;
  char* const fin = chiffres + Fin;
  debut = static_cast<size_t>(std::to_chars(chiffres, fin, n).ptr - chiffres);
  // Laid out to end at Fin.
  std::memmove(fin - debut, chiffres, debut);
  debut = Fin - debut;
}

void Compte_Rendu::bloc_transaction(int32_t Numero_Transaction) {
  // Most blocks follow the one before: their number's digits are carried on, the block made of
  // three moves of known sizes in the file's buffer.
  if (!numero_.suivant(Numero_Transaction)) {
    if (Numero_Transaction < 0) {
      bloc_general(Numero_Transaction);
      return;
    }
    numero_.retenir(Numero_Transaction);
  }
  constexpr size_t longueur_max = Longueur_Avant + Numero_Suivi::Fin + Longueur_Apres;
  char* const p = place(longueur_max);
  const size_t chiffres = Numero_Suivi::Fin - numero_.debut;
  std::memcpy(p, Avant_Numero, Longueur_Avant);
  std::memcpy(p + Longueur_Avant, numero_.chiffres + numero_.debut, Numero_Suivi::Fin);
  std::memcpy(p + Longueur_Avant + chiffres, Apres_Numero, Longueur_Apres);
  avancer(Longueur_Avant + chiffres + Longueur_Apres);
}

// A negative number, which no run gives, composed piece by piece.
void Compte_Rendu::bloc_general(int32_t Numero_Transaction) {
  constexpr size_t longueur = 64;
  Ligne_Composee<longueur> bloc(place(longueur));
  bloc.ajouter(" \r\n***** Transaction n\xB0");
  bloc.ajouter_entier(Numero_Transaction);
  bloc.ajouter(Apres_Numero);
  avancer(bloc.taille());
}

void Compte_Rendu::pied() {
  ligne(" ");
  ligne(" ***** Fin du compte-rendu *****");
}

}  // namespace orvalis
