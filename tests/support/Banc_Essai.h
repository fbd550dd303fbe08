#pragma once
// A conversion context for the procedures of a run: the program and run state, a scripted window,
// a fixed clock, and the new file and the report open in a temporary folder.
#include <memory>
#include <string>
#include <vector>

#include "Systeme_Essai.h"
#include "engine/Compte_Rendu.h"
#include "engine/Etat.h"
#include "support/Dossier_Temporaire.h"
#include "support/Fenetre_Scriptee.h"
#include "support/Horloge_Fixe.h"

namespace orvalis::test {

class Lanceur_Refuse final : public Lanceur {
 public:
  std::vector<std::string> documents;
  int32_t faute = 0;  // raised when not 0
  void demarrer(const std::string&, const std::string& document) override {
    documents.push_back(document);
    if (faute != 0) throw Faute(faute, true);
  }
};

class Banc_Essai {
 public:
  // Regional settings "," and a space unless told otherwise; the version pair from its code.
  explicit Banc_Essai(const std::string& choix = "b_plus_e");

  Contexte& contexte() { return contexte_; }
  Etat_Programme& programme() { return programme_; }
  Etat_Execution& execution() { return execution_; }
  Fenetre_Scriptee& fenetre() { return fenetre_; }
  void reglages(char decimal, const std::string& separateur);

  // Lines of the run: Table_Lignes, Nombre_Lignes, Indice_Ligne on the first.
  void lignes(const std::vector<std::string>& lignes);

  // Closes both files and returns what they hold.
  std::string nouveau();
  std::string compte_rendu();

 private:
  void fermer();

  Dossier_Temporaire dossier_;
  Fichiers_Systeme fichiers_;
  Horloge_Fixe horloge_;
  Lanceur_Refuse lanceur_;
  Fenetre_Scriptee fenetre_;
  Services services_{fichiers_, horloge_, lanceur_, fenetre_};
  Etat_Programme programme_;
  Etat_Execution execution_;
  std::unique_ptr<Fichier_Ecriture> nouveau_, rapport_;
  std::unique_ptr<Compte_Rendu> compte_rendu_;
  Contexte contexte_{programme_, execution_, services_};
  bool ferme_ = false;
};

// The version codes of a pair code ("b_plus_e" is Q98_ou_2000_Titres_Francs to Q2000).
void choisir_versions(Etat_Programme& p, const std::string& choix);

}  // namespace orvalis::test
