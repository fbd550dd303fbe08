#include "settings/Etat_Programme.h"

#include <charconv>

#include "base/Copie_Courte.h"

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

// Texte_Message made the message whole.
[[gnu::noinline]] void ecrire_message(Etat_Programme& p, const Message_Faute_Compose& m) {
  p.Texte_Message.assign(m.avant).append(m.ligne).append(m.apres);
  p.Cadre_Texte_Message = m.cadre;
}

// The text after the line moved for a line of another length, then the line written.
[[gnu::noinline]] void changer_ligne(std::string& texte, const Message_Faute_Compose& m) {
  texte.resize(m.avant.size() + m.ligne.size() + m.apres.size());
  copier_court(texte.data() + m.avant.size() + m.ligne.size(), m.apres.data(), m.apres.size());
  copier_court(texte.data() + m.avant.size(), m.ligne.data(), m.ligne.size());
}

// Texte_Message holding the frame's last message: the line alone written in place of the last one.
[[gnu::always_inline]] inline void placer_message(Etat_Programme& p, const Message_Faute_Compose& m) {
  std::string& texte = p.Texte_Message;
  if (p.Cadre_Texte_Message != m.cadre || m.cadre == 0) {
    ecrire_message(p, m);
  } else if (texte.size() != m.avant.size() + m.ligne.size() + m.apres.size()) {
    changer_ligne(texte, m);
  } else {
    copier_court(texte.data() + m.avant.size(), m.ligne.data(), m.ligne.size());
  }
}

}  // namespace

int32_t Message_programme(Etat_Programme& p, Boite_Message& boite, const std::string& texte, int32_t style,
                          const std::string& titre, const Reference_Aide& aide) {
  p.Texte_Message = texte;
  p.Cadre_Texte_Message = 0;
  p.Style_Message = style;
  return garder_reponse(p, boite.message(p.Texte_Message, p.Style_Message, titre, aide));
}

int32_t Message_faute_programme(Etat_Programme& p, Boite_Message& boite, const std::string& texte,
                                const Reference_Aide& aide) {
  p.Texte_Message = texte;
  p.Cadre_Texte_Message = 0;
  p.Style_Message = Style_OK;
  return garder_reponse(p, boite.message_faute(p.Texte_Message, aide));
}

int32_t Message_faute_programme(Etat_Programme& p, Boite_Message& boite, const Message_Faute_Compose& m,
                                const Reference_Aide& aide) {
  placer_message(p, m);
  p.Style_Message = Style_OK;
  return garder_reponse(p, boite.message_faute_compose(m, p.Texte_Message, aide));
}

}  // namespace orvalis
