#include "settings/Etat_Programme.h"

#include <charconv>

namespace orvalis {

int32_t Message_programme(Etat_Programme& p, Boite_Message& boite, const std::string& texte, int32_t style,
                          const std::string& titre, const Reference_Aide& aide) {
  p.Texte_Message = texte;
  p.Style_Message = style;
  const int32_t bouton = boite.message(p.Texte_Message, p.Style_Message, titre, aide);
  char chiffres[16];
  p.Reponse_Message.assign(chiffres, std::to_chars(chiffres, chiffres + sizeof chiffres, bouton).ptr);
  return bouton;
}

}  // namespace orvalis
