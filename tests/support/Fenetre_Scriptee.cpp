#include "support/Fenetre_Scriptee.h"

namespace orvalis::test {

int32_t Fenetre_Scriptee::message(const std::string& texte, int32_t style, const std::string& titre,
                                  const Reference_Aide& aide) {
  messages.push_back({texte, titre, style, aide.fichier});
  if (style != Style_Oui_Non_Critique && style != Style_Oui_Non_Information) return Bouton_OK;
  if (reponses.empty()) return Bouton_Oui;
  const int32_t r = reponses.front();
  reponses.pop_front();
  return r;
}

}  // namespace orvalis::test
