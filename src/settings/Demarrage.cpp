/*
 * Runs the start-up in a fixed order: settings first, then the regional symbols, then their two
 * checks. The checks work on p.Réglages, which must be filled before them, and report through a
 * Rapport_Programme that lives only for this call.
 */
#include "settings/Demarrage.h"

#include "amounts/Verifications_Regionales.h"
#include "settings/Chargement_Parametres.h"

namespace orvalis {

void Démarrage(Etat_Programme& p, Systeme& systeme, Boite_Message& boite) {
  Chargement_Parametres(p, systeme.fichiers(), systeme.dossier_parametres());
  p.Réglages = systeme.regional().reglages_numeriques();
  Rapport_Programme rapport(p, boite);
  Vérification_symbole_décimal(rapport, p.Adresse_Contact, p.Réglages, p.Symbole_décimal);
  Vérification_valeur_Ascii_espace(rapport, p.Adresse_Contact, p.Réglages, p.Valeur_Ascii_espace);
}

}  // namespace orvalis
