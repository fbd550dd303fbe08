#pragma once
// The user-interface operations that the logic calls: the message box, and what a conversion run
// tells the front end that started it, in the run's words; the main window shows it on its
// controls, the console on its lines.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Faute.h"

namespace orvalis {

enum Style_Boite : int32_t {
  Style_OK = 0,
  Style_Critique = 16,
  Style_Oui_Non_Critique = 20,
  Style_Exclamation = 48,
  Style_Information = 64,
  Style_Oui_Non_Information = 68,
  // Yes and No with the exclamation icon, No the default button (256: the second button).
  Style_Oui_Non_Exclamation_Non = 308,
};
constexpr int32_t Bouton_Oui = 6;
constexpr int32_t Bouton_Non = 7;
constexpr int32_t Bouton_OK = 1;
// The title of the box of a fault that a procedure tells.
constexpr std::string_view Titre_Faute = "Erreur";

// A fault message as the handler composes it (Windows-1252): the text before the input line, the
// line (empty when the message names none) and the text after it. A forced run's messages differ by
// their line alone: `cadre` names the texts before and after, the same number standing for the
// same texts for the whole program; never 0.
struct Message_Faute_Compose {
  std::string_view avant, ligne, apres;
  uint64_t cadre = 0;

  std::string texte() const {
    std::string t;
    t.reserve(avant.size() + ligne.size() + apres.size());
    return t.append(avant).append(ligne).append(apres);
  }
};

class Boite_Message {
 public:
  virtual ~Boite_Message() = default;
  // Modal; returns the number of the button pressed (6 for Yes). Texts are Windows-1252.
  virtual int32_t message(const std::string& texte, int32_t style, const std::string& titre,
                          const Reference_Aide& aide) = 0;
  // The message of a fault that a conversion procedure tells and goes past: the box message() shows
  // with style 0 and the title "Erreur". A front end may hold it with the next ones (a forced run
  // tells one at every amount line), shown before anything else it shows.
  virtual int32_t message_faute(const std::string& texte, const Reference_Aide& aide) {
    static const std::string titre(Titre_Faute);
    return message(texte, Style_OK, titre, aide);
  }
  // The same message handed as its frame and its line besides its whole text `texte`: a front end
  // that shows every fault alike may keep what it made of the frame and convert the line alone.
  virtual int32_t message_faute_compose(const Message_Faute_Compose& /*message*/, const std::string& texte,
                                        const Reference_Aide& aide) {
    return message_faute(texte, aide);
  }
};

class Interface_Execution : public Boite_Message {
 public:
  // The file to convert, as the front end chose it.
  virtual std::string dossier_choisi() = 0;
  virtual std::string fichier_choisi() = 0;
  // The run has begun: the question about the file is no longer answered.
  virtual void execution_commencee() = 0;
  // The question about the file withdrawn: its text and its buttons go.
  virtual void question_retiree() = 0;
  // The status of the run, in a sentence ("Traitement en cours.").
  virtual void etat(const std::string& texte) = 0;
  // The lines 1 to `lignes` are about to be written, one at a time; then the progress is over.
  virtual void progression_commencee(int32_t lignes) = 0;
  virtual void progression(int32_t ligne) = 0;
  virtual void progression_terminee() = 0;
  // The run changed the folder's files: the file list is to be read again.
  virtual void fichiers_changes() = 0;
};

}  // namespace orvalis
