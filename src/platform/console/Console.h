#pragma once
// A run as a terminal shows it: message boxes as "title: text" in UTF-8 followed by an empty line,
// questions answered at once (the replace question and the question about amounts in the other
// version's form by the caller's choices, every other question by No), and the status texts as a
// progress line updated in place. A terminal has no question about the file to withdraw, no bar
// and no file list.
#include <functional>
#include <string>
#include <string_view>

#include "platform/Interface_Utilisateur.h"

namespace orvalis {

class Console_Conversion final : public Interface_Execution {
 public:
  using Sortie = std::function<void(std::string_view utf8)>;

  // progression_en_place: a terminal that shows every status text on one line; otherwise only the end
  // of a run ("Traitement terminé." or "Traitement annulé.") is printed.
  Console_Conversion(Sortie sortie, bool remplacer, bool progression_en_place, bool forcer = false);

  void choisir(const std::string& dossier, const std::string& fichier);

  int32_t message(const std::string& texte, int32_t style, const std::string& titre,
                  const Reference_Aide& aide) override;
  std::string dossier_choisi() override { return dossier_; }
  std::string fichier_choisi() override { return fichier_; }
  void etat(const std::string& texte) override;
  void execution_commencee() override {}
  void question_retiree() override {}
  void progression_commencee(int32_t) override {}
  void progression(int32_t) override {}
  void progression_terminee() override {}
  void fichiers_changes() override {}

 private:
  void fermer_ligne_en_place();

  Sortie sortie_;
  bool remplacer_;
  bool en_place_;
  bool forcer_;
  bool ligne_ouverte_ = false;
  std::string dossier_, fichier_;
};

}  // namespace orvalis
