#pragma once
#include "platform/Dossier_Parametres.h"
#include "platform/Fichiers.h"
#include "settings/Etat_Programme.h"

namespace orvalis {

// The first step of the start-up, without any message: finds the settings folder and file
// (Dossier_Windows, Fichier_ini), creates the file with the defaults when it is missing, repairs
// it when it has not exactly six lines (the values it holds survive, the others take their
// defaults, every other line is dropped), and loads the five values. A six-line file is read as it
// stands, a key missing from it leaving that value empty.
// When the file cannot be read, created or repaired, it is left as it was and every value still
// empty takes its default, so that the program can go on.
void Chargement_Parametres(Etat_Programme& p, Systeme_Fichiers& fichiers, Dossier_Parametres& dossier);

}  // namespace orvalis
