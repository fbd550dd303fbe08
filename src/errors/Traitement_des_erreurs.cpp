#include "errors/Traitement_des_erreurs.h"

#include "amounts/Formes_Nombres.h"
#include "platform/Windows1252.h"

namespace orvalis {

void Traitement_des_erreurs(Contexte& c, std::string& Nom_procédure, const Faute& faute) {
  static const std::string debut = T("L’erreur n° ");
  static const std::string provoquee = T(" a été provoquée par la procédure ");
  auto& p = c.programme;
  p.Texte_Message = debut + Forme_signee(faute.numero()) + provoquee + Nom_procédure +
                    " sur l 'enregistrement :" + '\r' + "-> " + c.execution.Enr + '\r' + "Cause : " +
                    faute.description();
  p.Style_Message = Style_OK;
  ++c.execution.Fautes_Signalées;
  c.services.fenetre.message(p.Texte_Message, p.Style_Message, "Erreur", faute.aide());
}

}  // namespace orvalis
