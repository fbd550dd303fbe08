/*
 * Records each message box, then answers it: a box without Yes and No gets OK and uses up no
 * scripted answer, while a question takes the next one.
 */
#include "support/Fenetre_Scriptee.h"

namespace orvalis::test {

int32_t Fenetre_Scriptee::message(const std::string& texte, int32_t style, const std::string& titre,
                                  const Reference_Aide& aide) {
  messages.push_back({texte, titre, style, aide.fichier});
  suivi.push_back("message " + titre);
  if ((style & 0x0F) != 4) return Bouton_OK;  // not a Yes/No question
  if (reponses.empty()) return Bouton_Oui;
  const int32_t r = reponses.front();
  reponses.pop_front();
  return r;
}

}  // namespace orvalis::test
