#pragma once
// What the common fault handler needs from whoever runs a procedure: the name of the procedure now
// running, the input line in hand (a conversion run has one, the start-up checks none) and the
// message box. A conversion run and the start-up each provide one.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Faute.h"
#include "platform/Interface_Utilisateur.h"

namespace orvalis {

class Rapport_Fautes {
 public:
  virtual ~Rapport_Fautes() = default;
  // A view of the running procedure's static name.
  virtual std::string_view& Procédure_Courante() = 0;
  // The line being converted, or null outside a conversion run.
  virtual const std::string_view* Enregistrement() const = 0;
  // A modal message box; the text and the style are kept as the last message's (Texte_Message,
  // Style_Message) and the button pressed is returned (6 for Yes).
  virtual int32_t message(const std::string& texte, int32_t style, const std::string& titre,
                          const Reference_Aide& aide) = 0;
  // The message of a fault that the handler tells: style 0, titled "Erreur". Shown at once unless
  // the reporter sends it to a box that may hold it with the next ones (Boite_Message::message_faute).
  virtual int32_t message_faute(const std::string& texte, const Reference_Aide& aide) {
    static const std::string titre(Titre_Faute);
    return message(texte, Style_OK, titre, aide);
  }
  // The same message as the handler composes it: by default its whole text, told as above.
  virtual int32_t message_faute_compose(const Message_Faute_Compose& m, const Reference_Aide& aide) {
    return message_faute(m.texte(), aide);
  }
  // Called once for each fault the handler has shown.
  virtual void faute_signalée() {}
};

}  // namespace orvalis
