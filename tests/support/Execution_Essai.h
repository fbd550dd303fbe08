#pragma once
// A whole conversion run in a temporary folder: the input file, DEST and DECR in the same folder,
// a scripted window and a fixed clock (5 March 2001, 9:07).
#include <string>
#include <vector>

#include "Systeme_Essai.h"
#include "engine/Etat.h"
#include "engine/Pilote.h"
#include "support/Banc_Essai.h"
#include "support/Dossier_Temporaire.h"
#include "support/Fenetre_Scriptee.h"
#include "support/Horloge_Fixe.h"

namespace orvalis::test {

class Execution_Essai {
 public:
  explicit Execution_Essai(const std::string& choix = "b_plus_e", const std::string& nom = "Cpte01.QIF");

  Fin_Execution convertir(std::string_view contenu);
  Fin_Execution relancer();  // the same input once more

  std::string nouveau() const;       // the new file
  std::string compte_rendu() const;  // the report, whole
  // The report but its line naming the input, whose folder is each run's own.
  std::string compte_rendu_sans_source() const;
  // The report without its four header lines, the lines of the second reading and its footer.
  std::string corps_compte_rendu() const;
  std::vector<std::string> relecture() const;  // the lines of the second reading
  // The messages of the run but the box of the second reading, which tells its differences.
  std::vector<Message_Vu> messages_sans_relecture() const;
  bool compte_rendu_present() const;

  Dossier_Temporaire dossier;
  Fichiers_Systeme fichiers;
  Horloge_Fixe horloge;
  Lanceur_Refuse lanceur;
  Fenetre_Scriptee fenetre;
  Services services{fichiers, horloge, lanceur, fenetre};
  Etat_Programme programme;
  Etat_Execution execution;
  Options_Execution options;
  std::string nom;
};

}  // namespace orvalis::test
