/*
 * Reads and writes the settings file through the Cles_Ini table, whose member pointers tie each
 * key to its field in Etat_Programme. Reading cuts a line into key and value and stores the values
 * of known keys; writing walks the same table, so the lines come out in its order.
 */
#include "settings/Fichier_Ini.h"

#include "settings/Remplacement_Fichier.h"

namespace orvalis {
namespace {

// The temporary file beside the given one.
std::string voisin_temporaire(const std::string& fichier) {
  // The temporary name keeps the folder of the file: "/a/Orvalis.INI" gives "/a/New_Orvalis.INI",
  // and a path without a slash gives the bare name.
  const auto barre = fichier.rfind('/');
  const std::string dossier = barre == std::string::npos ? std::string() : fichier.substr(0, barre + 1);
  return dossier + std::string(Nom_Nouveau_Fichier_Ini);
}

}  // namespace

std::string Cle_ligne(std::string_view ligne) {
  return std::string(ligne.substr(0, 4));
}

std::string Valeur_ligne(std::string_view ligne) {
  // substr throws when its start lies past the end, so a line such as "DEC" must stop here;
  // "DEST=", five characters long, has an empty value too.
  if (ligne.size() <= 5) return {};
  return std::string(ligne.substr(5, Longueur_Max_Valeur));
}

const Cle_Ini* Trouver_cle(std::string_view nom) {
  for (const Cle_Ini& cle : Cles_Ini)
    if (cle.nom == nom) return &cle;
  return nullptr;
}

std::string Valeur_par_defaut(const Cle_Ini& cle, const Systeme_Fichiers& fichiers) {
  return cle.defaut.empty() ? fichiers.dossier_temporaire() : std::string(cle.defaut);
}

std::string Recherche_dossier_Windows(Dossier_Parametres& dossier) {
  return dossier.chemin();
}

void Lecture_fichier_Ini(Systeme_Fichiers& fichiers, Etat_Programme& p, const std::string& Fichier_ini) {
  auto fichier = fichiers.ouvrir_lecture(Fichier_ini);
  std::string ligne;
  while (fichier->lire_ligne(ligne)) {
    // A line with an unknown key is skipped, but "DEST=" does match and empties the value in
    // memory.
    if (const Cle_Ini* cle = Trouver_cle(Cle_ligne(ligne))) p.*cle->valeur = Valeur_ligne(ligne);
  }
  fichier->fermer();
}

void Création_fichier_Ini(Systeme_Fichiers& fichiers, Etat_Programme& p, const std::string& Fichier_ini,
                          const std::string& Ini_cassé) {
  const bool reparation = Ini_cassé == "O";
  if (!reparation)
    for (const Cle_Ini& cle : Cles_Ini) p.*cle.valeur = Valeur_par_defaut(cle, fichiers);
  Ecriture_par_remplacement(fichiers, voisin_temporaire(Fichier_ini), Fichier_ini, [&](Fichier_Ecriture& f) {
    f.ecrire_ligne(Section_Ini);
    for (const Cle_Ini& cle : Cles_Ini) {
      const std::string& valeur = p.*cle.valeur;
      // In a repair, an empty value is replaced in the line alone; the caller sees it in memory
      // only by reading the file again.
      f.ecrire_ligne(std::string(cle.nom) + "=" + (valeur.empty() ? Valeur_par_defaut(cle, fichiers) : valeur));
    }
  });
}

void Valeurs_manquantes_par_defaut(Etat_Programme& p, const Systeme_Fichiers& fichiers) {
  for (const Cle_Ini& cle : Cles_Ini)
    if ((p.*cle.valeur).empty()) p.*cle.valeur = Valeur_par_defaut(cle, fichiers);
}

}  // namespace orvalis
