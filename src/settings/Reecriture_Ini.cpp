/*
 * Changes chosen values in the settings file by copying it line by line into a new file that then
 * replaces it. The Maj_ini functions build the list of changes and go through reecrire_sans_faute,
 * which swallows a Faute. The list also carries an answer back: rencontre tells whether a key had
 * a line.
 */
#include "settings/Reecriture_Ini.h"

#include <algorithm>

#include "base/Faute.h"
#include "base/Windows1252.h"
#include "settings/Fichier_Ini.h"
#include "settings/Remplacement_Fichier.h"

namespace orvalis {
namespace {

void reecrire_sans_faute(Systeme_Fichiers& fichiers, const Etat_Programme& p,
                         std::vector<Changement_Ini>& changements) {
  try {
    Réécriture_fichier_Ini(fichiers, p, changements);
  } catch (const Faute&) {
    // Nothing to tell: the old file is whole and memory holds the new values.
  }
}

}  // namespace

void Réécriture_fichier_Ini(Systeme_Fichiers& fichiers, const Etat_Programme& p,
                            std::vector<Changement_Ini>& changements) {
  const std::string Nouveau_fichier_ini = p.Dossier_Windows + "/" + std::string(Nom_Nouveau_Fichier_Ini);
  // Opened before the replacement begins, so an old file that cannot be read faults before the
  // temporary file is touched.
  auto ancien = fichiers.ouvrir_lecture(p.Fichier_ini);
  Ecriture_par_remplacement(fichiers, Nouveau_fichier_ini, p.Fichier_ini, [&](Fichier_Ecriture& nouveau) {
    std::string ligne;
    while (ancien->lire_ligne(ligne)) {
      const std::string cle = Cle_ligne(ligne);
      const auto changement =
          std::find_if(changements.begin(), changements.end(), [&](const Changement_Ini& c) { return c.cle == cle; });
      if (changement == changements.end()) {
        nouveau.ecrire_ligne(ligne);
      } else {
        changement->rencontre = true;
        // The separator is written anew: changing MELU to "O" turns "MELU:N" into "MELU=O".
        nouveau.ecrire_ligne(cle + "=" + changement->valeur);
      }
    }
    // Closed inside the callback because the rename follows it, and Windows can refuse to replace
    // a file that is still open.
    ancien->fermer();
  });
}

void Maj_ini_CRCR(Etat_Programme& p, Systeme_Fichiers& fichiers, std::string& Création_CR, std::string& CR_horodaté) {
  std::vector<Changement_Ini> changements{{"CRCR", Création_CR}, {"CRHD", CR_horodaté}};
  reecrire_sans_faute(fichiers, p, changements);
}

void Maj_ini_MELU(Etat_Programme& p, Systeme_Fichiers& fichiers) {
  std::vector<Changement_Ini> changements{{"MELU", p.MELU}};
  reecrire_sans_faute(fichiers, p, changements);
}

void Maj_ini_Dossier(Etat_Programme& p, Systeme_Fichiers& fichiers, const std::string& Type_dossier,
                     const std::string& Dossier_choisi, bool majuscules) {
  std::string dossier = Dossier_choisi;
  // Works on the copy, byte by byte, so Dossier_choisi itself keeps its case.
  if (majuscules) std::transform(dossier.begin(), dossier.end(), dossier.begin(), majuscule);
  std::vector<Changement_Ini> changements;
  std::string* valeur = nullptr;
  if (Type_dossier == "QIF") {
    changements.push_back({"DEST", dossier});
    valeur = &p.DEST;
  } else if (Type_dossier == "CR") {
    changements.push_back({"DECR", dossier});
    valeur = &p.DECR;
  }
  // With any other Type_dossier the list is empty, and the file is rewritten with its lines
  // unchanged.
  reecrire_sans_faute(fichiers, p, changements);
  // front() is reached only when valeur is set, which means one change was pushed. rencontre stays
  // true when a later step of the rewriting fails, so memory then takes the folder although the
  // old file remains.
  if (valeur != nullptr && changements.front().rencontre) *valeur = dossier;
}

}  // namespace orvalis
