#pragma once
// The settings windows change one or two values at a time and rewrite the settings file at once.
// Every line of a changed key becomes the key, "=" and the new value, all of them when the key is
// there more than once; a changed key without a line is not added; every other line keeps its text
// and its place:
//
//   [Orvalis] DEST=/a CRCR=O MELU=N MELU=O   changing MELU to "O"   -> [Orvalis] DEST=/a CRCR=O MELU=O MELU=O
//   [Orvalis] DEST=/a CRCR=O                 changing CRCR, CRHD    -> [Orvalis] DEST=/a CRCR=N
#include <string>
#include <vector>

#include "platform/Fichiers.h"
#include "settings/Etat_Programme.h"

namespace orvalis {

struct Changement_Ini {
  std::string cle, valeur;
  bool rencontre = false;  // set when a line of that key has been met
};

// Writes the new file as New_Orvalis.INI beside the old one, which it then replaces in one rename:
// the old file is never deleted first, so a failure at any step leaves it as it was. Faults pass
// to the caller.
void Réécriture_fichier_Ini(Systeme_Fichiers& fichiers, const Etat_Programme& p,
                            std::vector<Changement_Ini>& changements);

// The three callers. Each writes at once; a file that cannot be rewritten is left as it was
// without a word, and the values in memory go on serving the program.

// Parameters window: the CRCR and CRHD lines; its callers pass CRCR and CRHD after setting one.
void Maj_ini_CRCR(Etat_Programme& p, Systeme_Fichiers& fichiers, std::string& Création_CR, std::string& CR_horodaté);

// Guide window's check box: the MELU lines, after MELU has been set.
void Maj_ini_MELU(Etat_Programme& p, Systeme_Fichiers& fichiers);

// Destination window's OK: Type_dossier "QIF" changes DEST, "CR" changes DECR, to the chosen folder,
// in upper case where file names ignore letter case (Windows); elsewhere upper case would name
// another folder, so the folder is kept as chosen. The value in memory changes only when the file
// has a line of that key.
void Maj_ini_Dossier(Etat_Programme& p, Systeme_Fichiers& fichiers, const std::string& Type_dossier,
                     const std::string& Dossier_choisi, bool majuscules);

}  // namespace orvalis
