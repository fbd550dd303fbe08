#pragma once
// Stand-ins that show and start nothing, for runs without a person in front of them (benchmarks,
// fuzzing): the replace question and the question about amounts in the other version's form are
// answered Yes, every other question No, and the clock stands still on the 5th of March 2001 at 9:07.
#include <string>

#include "platform/Horloge.h"
#include "platform/Interface_Utilisateur.h"
#include "platform/Lanceur.h"

namespace orvalis::test {

class Fenetre_Muette final : public Interface_Execution {
 public:
  std::string dossier, fichier;
  int32_t messages = 0;
  int32_t questions_forme = 0;  // questions about amounts in the other version's form
  int32_t message(const std::string&, int32_t style, const std::string&, const Reference_Aide&) override {
    ++messages;
    if (style == Style_Oui_Non_Exclamation_Non) ++questions_forme;
    return style == Style_Oui_Non_Critique || style == Style_Oui_Non_Exclamation_Non ? Bouton_Oui : Bouton_Non;
  }
  std::string dossier_choisi() override { return dossier; }
  std::string fichier_choisi() override { return fichier; }
  void execution_commencee() override {}
  void question_retiree() override {}
  void etat(const std::string&) override {}
  void progression_commencee(int32_t) override {}
  void progression(int32_t) override {}
  void progression_terminee() override {}
  void fichiers_changes() override {}
};

class Horloge_Arretee final : public Horloge {
 public:
  Date_Heure maintenant() override { return {5, 3, 2001, 9, 7}; }
  std::string date_courte(const Date_Heure&) override { return "05/03/2001"; }
};

class Lanceur_Inerte final : public Lanceur {
 public:
  void demarrer(const std::string&, const std::string&) override {}
};

}  // namespace orvalis::test
