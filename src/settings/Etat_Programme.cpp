#include "settings/Etat_Programme.h"

#include <charconv>

namespace orvalis {
namespace {

[[gnu::noinline]] int32_t garder_autre_reponse(Etat_Programme& p, int32_t bouton) {
  char chiffres[16];
  p.Reponse_Message.assign(chiffres, std::to_chars(chiffres, chiffres + sizeof chiffres, bouton).ptr);
  return bouton;
}

// A file forced into the other form meets a fault box at every amount, each answered alike: that
// answer costs a comparison where the box is told.
[[gnu::always_inline]] inline int32_t garder_reponse(Etat_Programme& p, int32_t bouton) {
  if (bouton >= 0 && bouton <= 9 && p.Reponse_Message.size() == 1 && p.Reponse_Message[0] == '0' + bouton)
    return bouton;
  return garder_autre_reponse(p, bouton);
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
