#pragma once
// The files that the runs of one call of orvalis-convert have written, so that a later run of the
// same call never replaces them: y1998/CPTE.QIF and y1999/CPTE.QIF would both write New_CPTE.QIF.
#include <string>
#include <vector>

#include "platform/Fichiers.h"

namespace orvalis {

struct Fichier_Ecrit {
  std::string chemin;  // the new file or the report
  std::string source;  // the input of the run that wrote it
};

using Ecrits_Meme_Appel = std::vector<Fichier_Ecrit>;

// The earlier file that one of these paths names (the same text, or the same file under another
// name, as on a system that ignores letter case), or null.
const Fichier_Ecrit* Ecrit_remplace(Systeme_Fichiers& fs, const Ecrits_Meme_Appel& ecrits, const std::string& nouveau,
                                    const std::string& compte_rendu);

// «New_CPTE.QIF vient d'être créé à partir de» / the earlier input / «et ne sera pas remplacé par
// celui de» / this input.
std::string Message_ecrit_remplace(const std::string& nom_ecrit, const Fichier_Ecrit& ecrit, const std::string& source);

}  // namespace orvalis
