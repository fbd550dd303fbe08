#pragma once
// What the fuzz targets share: a check that stops the process (libFuzzer keeps the input that
// made it fail), a folder of their own under the temporary folder, and a main window, a clock
// and a launcher that need no one.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Horloge.h"
#include "platform/Interface_Utilisateur.h"
#include "platform/Lanceur.h"

namespace orvalis::fuzz {

// Prints what does not hold and aborts.
void exiger(bool condition, std::string_view ce_qui_doit_tenir);

// A folder created at the first call and removed when the process ends.
const std::string& dossier_travail();

std::string lire(const std::string& chemin);
void ecrire(const std::string& chemin, std::string_view octets);
bool existe(const std::string& chemin);
void effacer(const std::string& chemin);

// Answers Yes to the replace question and No to every other question; counts the messages.
class Fenetre_Muette final : public Fenetre_Conversion {
 public:
  std::string dossier, fichier;
  int32_t messages = 0;
  int32_t message(const std::string&, int32_t style, const std::string&, const Reference_Aide&) override {
    ++messages;
    return style == Style_Oui_Non_Critique ? Bouton_Oui : Bouton_Non;
  }
  std::string dossier_Dir1() override { return dossier; }
  std::string fichier_File1() override { return fichier; }
  void legende_Selection(const std::string&) override {}
  void legende_Commentaire(const std::string&) override {}
  void visible_Source_Cible(bool) override {}
  void visible_OK1(bool) override {}
  void visible_Annuler1(bool) override {}
  void relire_File1() override {}
  void bornes_ProgressBar1(int32_t, int32_t) override {}
  void valeur_ProgressBar1(int32_t) override {}
  void visible_ProgressBar1(bool) override {}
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

}  // namespace orvalis::fuzz
