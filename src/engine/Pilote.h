#pragma once
// The conversion run started by the main window's OK command: checks the version pair, forms the
// names of the new file and of the report, asks before replacing a new file, reads the whole input
// (at most 100000 lines), writes the new file and the report line by line with progress, and at the
// end offers to read the report. An earlier new file or report is replaced only once the input has
// been read and accepted; the new file takes its name only when the run ends normally.
#include <string>

#include "engine/Etat.h"

namespace orvalis {

enum class Fin_Execution {
  Paire_refusee,
  Remplacement_refuse,
  Trop_de_lignes,
  Fichier_protege,  // the report or the new file of the run would be the input itself
  Terminee,
  Echec,
};

struct Options_Execution {
  // Stands before ".WRI" in the report's name: several files converted in one call each keep their report.
  std::string suffixe_compte_rendu;
  // The new file read again and compared with the input once it is closed.
  bool relecture = true;
};

constexpr int32_t Lignes_Maximum = 100000;

// The name under which the new file of the input `nom` is written, in its destination folder, until
// the run ends normally: "~New_Cpte01.QIF.tmp". No new file of a run is named so ("New_" first).
std::string Nom_temporaire(const std::string& nom);

Fin_Execution OK1_Click(Etat_Programme& p, Etat_Execution& e, Services& s, const Options_Execution& o = {});

}  // namespace orvalis
