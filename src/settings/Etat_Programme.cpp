#include "settings/Etat_Programme.h"

#include <charconv>

namespace orvalis {
namespace {

int32_t garder_reponse(Etat_Programme& p, int32_t bouton) {
  // A file forced into the other form meets a fault box at every amount, each answered alike.
  if (bouton >= 0 && bouton <= 9 && p.Reponse_Message.size() == 1 && p.Reponse_Message[0] == '0' + bouton)
    return bouton;
  char chiffres[16];
  p.Reponse_Message.assign(chiffres, std::to_chars(chiffres, chiffres + sizeof chiffres, bouton).ptr);
  return bouton;
}

}  // namespace

int32_t Message_programme(Etat_Programme& p, Boite_Message& boite, const std::string& texte, int32_t style,
                          const std::string& titre, const Reference_Aide& aide) {
  p.Texte_Message = texte;
  p.Style_Message = style;
  return garder_reponse(p, boite.message(p.Texte_Message, p.Style_Message, titre, aide));
}

int32_t Message_faute_programme(Etat_Programme& p, Boite_Message& boite, const std::string& texte,
                                const Reference_Aide& aide) {
  p.Texte_Message = texte;
  p.Style_Message = Style_OK;
  return garder_reponse(p, boite.message_faute(p.Texte_Message, aide));
}

}  // namespace orvalis
