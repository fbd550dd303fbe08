#pragma once
// A front end for tests: records every message box and what the run tells, answers questions from a
// script.
#include <deque>
#include <string>
#include <vector>

#include "platform/Interface_Utilisateur.h"

namespace orvalis::test {

struct Message_Vu {
  std::string texte, titre;
  int32_t style = 0;
  std::string aide;
};

class Fenetre_Scriptee : public Interface_Execution {
 public:
  std::string dossier, fichier;
  std::deque<int32_t> reponses;  // button numbers for the next questions; Yes when the script is empty
  std::vector<Message_Vu> messages;
  std::vector<std::string> etats;  // every status text, in order
  bool commencee = false;          // the run began
  bool question_visible = true;    // until the run withdraws it
  bool barre_visible = false;
  int32_t barre_lignes = 0, barre_ligne = 0;
  int32_t relectures = 0;
  // What the user sees change, in order: "message TITLE", "commencee", "retiree", "etat TEXT",
  // "barre N" (the bar shown over N lines), "barre finie", "fichiers". The lines of the bar are
  // left out.
  std::vector<std::string> suivi;

  int32_t message(const std::string& texte, int32_t style, const std::string& titre,
                  const Reference_Aide& aide) override;
  std::string dossier_choisi() override { return dossier; }
  std::string fichier_choisi() override { return fichier; }
  void execution_commencee() override {
    commencee = true;
    suivi.emplace_back("commencee");
  }
  void question_retiree() override {
    question_visible = false;
    suivi.emplace_back("retiree");
  }
  void etat(const std::string& t) override {
    etats.push_back(t);
    suivi.push_back("etat " + t);
  }
  void progression_commencee(int32_t lignes) override {
    barre_lignes = lignes;
    barre_visible = true;
    suivi.push_back("barre " + std::to_string(lignes));
  }
  void progression(int32_t ligne) override { barre_ligne = ligne; }
  void progression_terminee() override {
    barre_visible = false;
    suivi.emplace_back("barre finie");
  }
  void fichiers_changes() override {
    ++relectures;
    suivi.emplace_back("fichiers");
  }
};

}  // namespace orvalis::test
