#include "settings/Demarrage.h"

#include "amounts/Verifications_Regionales.h"
#include "settings/Chargement_Parametres.h"

namespace orvalis {

void Démarrage(Etat_Programme& p, Services_Demarrage& s) {
  Chargement_Parametres(p, s.fichiers, s.dossier);
  p.Réglages = s.regional.reglages_numeriques();
  Rapport_Programme rapport(p, s.boite);
  Vérification_symbole_décimal(rapport, p.Adresse_Contact, p.Réglages, p.Symbole_décimal);
  Vérification_valeur_Ascii_espace(rapport, p.Adresse_Contact, p.Réglages, p.Valeur_Ascii_espace);
}

}  // namespace orvalis
