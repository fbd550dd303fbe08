#pragma once
// The main window's controls as a terminal shows them: message boxes as "title: text" in UTF-8
// followed by an empty line, questions answered at once (the replace question and the question
// about amounts in the other version's form by the caller's choices, every other question by No),
// and the status captions as a progress line updated in place.
#include <functional>
#include <string>
#include <string_view>

#include "platform/Interface_Utilisateur.h"

namespace orvalis {

class Console_Conversion final : public Fenetre_Conversion {
 public:
  using Sortie = std::function<void(std::string_view utf8)>;

  // progression_en_place: a terminal that shows every caption on one line; otherwise only the end
  // of a run ("Traitement terminé." or "Traitement annulé.") is printed.
  Console_Conversion(Sortie sortie, bool remplacer, bool progression_en_place, bool forcer = false);

  void choisir(const std::string& dossier, const std::string& fichier);

  int32_t message(const std::string& texte, int32_t style, const std::string& titre, const Reference_Aide& aide) override;
  std::string dossier_Dir1() override { return dossier_; }
  std::string fichier_File1() override { return fichier_; }
  void legende_Selection(const std::string&) override {}
  void legende_Commentaire(const std::string& texte) override;
  void visible_Source_Cible(bool) override {}
  void visible_OK1(bool) override {}
  void visible_Annuler1(bool) override {}
  void relire_File1() override {}
  void bornes_ProgressBar1(int32_t, int32_t) override {}
  void valeur_ProgressBar1(int32_t) override {}
  void visible_ProgressBar1(bool) override {}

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
