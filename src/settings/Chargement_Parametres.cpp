#include "settings/Chargement_Parametres.h"

#include "base/Faute.h"
#include "settings/Fichier_Ini.h"

namespace orvalis {
namespace {

constexpr int16_t Lignes_Fichier_Ini = 6;

// The number of lines, counted no further than one past six: that is enough to know a repair is due,
// and a huge file cannot overflow the count.
int16_t compter_lignes(Systeme_Fichiers& fichiers, const std::string& chemin) {
  auto fichier = fichiers.ouvrir_lecture(chemin);
  std::string ligne;
  int16_t n = 0;
  while (n <= Lignes_Fichier_Ini && fichier->lire_ligne(ligne)) ++n;
  fichier->fermer();
  return n;
}

void charger(Etat_Programme& p, Systeme_Fichiers& fichiers, Dossier_Parametres& dossier) {
  p.Dossier_Windows = Recherche_dossier_Windows(dossier);
  p.Fichier_ini = p.Dossier_Windows + "/" + std::string(Nom_Fichier_Ini);
  if (fichiers.existe(p.Fichier_ini).empty()) {
    Création_fichier_Ini(fichiers, p, p.Fichier_ini, p.Ini_cassé);
    return;
  }
  if (compter_lignes(fichiers, p.Fichier_ini) != Lignes_Fichier_Ini) {
    Lecture_fichier_Ini(fichiers, p, p.Fichier_ini);
    p.Ini_cassé = "O";
    // No deletion first: the repaired file replaces the old one in one rename.
    Création_fichier_Ini(fichiers, p, p.Fichier_ini, p.Ini_cassé);
  }
  Lecture_fichier_Ini(fichiers, p, p.Fichier_ini);
}

}  // namespace

void Chargement_Parametres(Etat_Programme& p, Systeme_Fichiers& fichiers, Dossier_Parametres& dossier) {
  try {
    charger(p, fichiers, dossier);
  } catch (const Faute&) {
    Valeurs_manquantes_par_defaut(p, fichiers);
  }
}

}  // namespace orvalis
