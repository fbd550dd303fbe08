#include "errors/Traitement_des_erreurs.h"

#include "errors/Message_Faute.h"

namespace orvalis {

void Traitement_des_erreurs(Rapport_Fautes& r, std::string_view Nom_procédure, const Faute& faute) {
  r.faute_signalée();
  r.message(Message_faute_procedure(faute, Nom_procédure, r.Enregistrement()), 0, "Erreur", faute.aide());
}

}  // namespace orvalis
