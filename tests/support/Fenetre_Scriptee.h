#pragma once
// A main window for tests: records every message box and caption, answers questions from a script.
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

class Fenetre_Scriptee : public Fenetre_Conversion {
 public:
  std::string dossier, fichier;
  std::deque<int32_t> reponses;  // button numbers for the next questions; Yes when the script is empty
  std::vector<Message_Vu> messages;
  std::vector<std::string> commentaires;  // every caption of Commentaire, in order
  std::string selection = "?";
  bool source_cible_visible = true, ok_visible = true, annuler_visible = true, barre_visible = false;
  int32_t barre_min = 0, barre_max = 0, barre_valeur = 0;
  int32_t relectures = 0;

  int32_t message(const std::string& texte, int32_t style, const std::string& titre, const Reference_Aide& aide) override;
  std::string dossier_Dir1() override { return dossier; }
  std::string fichier_File1() override { return fichier; }
  void legende_Selection(const std::string& t) override { selection = t; }
  void legende_Commentaire(const std::string& t) override { commentaires.push_back(t); }
  void visible_Source_Cible(bool v) override { source_cible_visible = v; }
  void visible_OK1(bool v) override { ok_visible = v; }
  void visible_Annuler1(bool v) override { annuler_visible = v; }
  void relire_File1() override { ++relectures; }
  void bornes_ProgressBar1(int32_t mn, int32_t mx) override { barre_min = mn; barre_max = mx; }
  void valeur_ProgressBar1(int32_t v) override { barre_valeur = v; }
  void visible_ProgressBar1(bool v) override { barre_visible = v; }
};

}  // namespace orvalis::test
