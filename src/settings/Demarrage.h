#pragma once
// The start-up shared by the window program and orvalis-convert: the settings loaded (the file
// created or repaired when needed), then the regional decimal symbol and thousands separator found
// and checked, each warning shown through the message box given.
#include "platform/Interface_Utilisateur.h"
#include "platform/Systeme.h"
#include "settings/Etat_Programme.h"

namespace orvalis {

void Démarrage(Etat_Programme& p, Systeme& systeme, Boite_Message& boite);

}  // namespace orvalis
