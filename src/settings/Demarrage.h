#pragma once
// The start-up shared by the window program and orvalis-convert: the settings loaded (the file
// created or repaired when needed), then the regional decimal symbol and thousands separator found
// and checked, each warning shown through the message box given.
#include "settings/Etat_Programme.h"
#include "platform/Dossier_Parametres.h"
#include "platform/Fichiers.h"
#include "platform/Interface_Utilisateur.h"
#include "platform/Regional.h"

namespace orvalis {

struct Services_Demarrage {
  Systeme_Fichiers& fichiers;
  Dossier_Parametres& dossier;
  Source_Regionale& regional;
  Boite_Message& boite;
};

void Démarrage(Etat_Programme& p, Services_Demarrage& s);

}  // namespace orvalis
