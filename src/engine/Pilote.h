#pragma once
// The conversion run started by the main window's OK command: checks the version pair, forms the
// names of the new file and of the report, reads the whole input (at most 100000 lines), refuses a
// file that is not QIF, asks when its amounts are not in the form of the source version and before
// replacing a new file, writes the new file and the report line by line with progress, and at the
// end offers to read the report. Both are written under temporary names in their folders and take
// their names when the run ends, so that a run stopped outright leaves the earlier ones as they were.
#include <cstdint>
#include <string>

#include "engine/Ecrits_Meme_Appel.h"
#include "engine/Etat.h"

namespace orvalis {

enum class Fin_Execution {
  Paire_refusee,
  Remplacement_refuse,
  Trop_de_lignes,
  Fichier_protege,  // the report or the new file of the run would be the input itself
  Fichier_non_QIF,
  Forme_refusee,  // the amounts are not in the source's form, and the answer was No
  Deja_ecrit,     // the new file or the report was written by an earlier run of the same call
  Terminee,
  Echec,
};

struct Options_Execution {
  // Stands before ".WRI" in the report's name: several files converted in one call each keep their report.
  std::string suffixe_compte_rendu;
  // The files written by the earlier runs of the same call, which this run never replaces and to
  // which it adds its own; none when null.
  Ecrits_Meme_Appel* ecrits = nullptr;
  // The new file read again and compared with the input once it is closed.
  bool relecture = true;
  // From this many lines of input, the reading starts on a thread of its own as the new file is
  // written, and only ends after the close; below, a thread would cost more than it saves.
  int32_t lignes_relecture_suivie = 20000;
  // From this many lines of input, parts of the run are converted by other threads as well
  // (engine/Conversion_Parallele.h): that many threads, or when negative as many as the machine
  // spares (Travailleurs_par_defaut); parts of that many lines at least, or when 0 a sixteenth of
  // the run.
  int32_t lignes_conversion_parallele = 20000;
  int travailleurs = -1;
  int32_t lignes_par_morceau = 0;
};

// The threads that convert parts of a large run beside its own: the machine's processors but two
// (the run's own thread and the one that reads the new file again), at most three.
int Travailleurs_par_defaut();

constexpr int32_t Lignes_Maximum = 100000;

// The name under which the new file of the input `nom` is written, in its destination folder, until
// the run ends normally: "~New_Cpte01.QIF.tmp". No new file of a run is named so ("New_" first).
std::string Nom_temporaire(const std::string& nom);
// The same for the report of that name, in its folder: "~CR_Orvalis.WRI.tmp".
std::string Nom_temporaire_compte_rendu(const std::string& nom_compte_rendu);

Fin_Execution OK1_Click(Etat_Programme& p, Etat_Execution& e, Services& s, const Options_Execution& o = {});

}  // namespace orvalis
