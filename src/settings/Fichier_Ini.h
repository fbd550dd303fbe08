#pragma once
// The settings file: "[Orvalis]" then one line per key, ended by CR LF, in Windows-1252:
//
//   [Orvalis]
//   DEST=/tmp          folder of the new QIF file
//   CRCR=O             keep the execution report (O or N)
//   CRHD=O             date and time in the report's name (O or N)
//   DECR=/tmp          folder of the report
//   MELU=N             no user-guide reminder at start-up (O or N)
//
// Reading a line: the key is its first four characters, compared exactly; the fifth is skipped
// unseen; the value is what follows, at most 80 characters:
//
//   «DEST=/home/a»  -> DEST «/home/a»      «DEST:/home/a» -> DEST «/home/a»
//   «dest=/home/a»  -> not a key           «[Orvalis]»    -> not a key
//   «MELU»          -> MELU «»             «DEST=» + 100 characters -> DEST, the first 80
#include <array>
#include <string>
#include <string_view>

#include "platform/Dossier_Parametres.h"
#include "platform/Fichiers.h"
#include "settings/Etat_Programme.h"

namespace orvalis {

inline constexpr std::string_view Section_Ini = "[Orvalis]";
inline constexpr std::string_view Nom_Fichier_Ini = "Orvalis.INI";
inline constexpr std::string_view Nom_Nouveau_Fichier_Ini = "New_Orvalis.INI";
inline constexpr size_t Longueur_Max_Valeur = 80;

struct Cle_Ini {
  std::string_view nom;
  std::string Etat_Programme::*valeur;
  std::string_view defaut;  // empty: the system's temporary folder
};

// In the order of the file.
inline constexpr std::array<Cle_Ini, 5> Cles_Ini{{
    {"DEST", &Etat_Programme::DEST, ""},
    {"CRCR", &Etat_Programme::CRCR, "O"},
    {"CRHD", &Etat_Programme::CRHD, "O"},
    {"DECR", &Etat_Programme::DECR, ""},
    {"MELU", &Etat_Programme::MELU, "N"},
}};

std::string Cle_ligne(std::string_view ligne);
std::string Valeur_ligne(std::string_view ligne);
// The key of that name, or nullptr.
const Cle_Ini* Trouver_cle(std::string_view nom);
std::string Valeur_par_defaut(const Cle_Ini& cle, const Systeme_Fichiers& fichiers);

// The settings folder, or an empty text when the system names none.
std::string Recherche_dossier_Windows(Dossier_Parametres& dossier);

// Every line of a key sets its value in memory, the last line of a key winning; a key without a
// line keeps its value. Faults pass to the caller.
void Lecture_fichier_Ini(Systeme_Fichiers& fichiers, Etat_Programme& p, const std::string& Fichier_ini);

// Writes a whole six-line file at the path. Ini_cassé "O" (repair): each key with its value in
// memory, or its default line when that value is empty; memory is left as it is. Anything else
// (new file): the default lines, and memory takes the defaults, even when the file cannot be
// written. The file is written beside the path as New_Orvalis.INI, which then replaces it in one
// rename: an old file stays whole until the new one is complete. Faults pass to the caller.
void Création_fichier_Ini(Systeme_Fichiers& fichiers, Etat_Programme& p, const std::string& Fichier_ini,
                          const std::string& Ini_cassé);

// Fills every empty value with its default.
void Valeurs_manquantes_par_defaut(Etat_Programme& p, const Systeme_Fichiers& fichiers);

}  // namespace orvalis
