/*
 * Matches a run's two output paths against files already written, and words the message naming
 * both inputs.
 */
#include "engine/Ecrits_Meme_Appel.h"

#include "base/Windows1252.h"

namespace orvalis {

// The result points into `ecrits`, so adding to that vector may invalidate it.
const Fichier_Ecrit* Ecrit_remplace(Systeme_Fichiers& fs, const Ecrits_Meme_Appel& ecrits, const std::string& nouveau,
                                    const std::string& compte_rendu) {
  for (const Fichier_Ecrit& ecrit : ecrits) {
    // Equal texts match without asking the file system.
    for (const std::string* chemin : {&nouveau, &compte_rendu})
      if (*chemin == ecrit.chemin || fs.meme_fichier(*chemin, ecrit.chemin)) return &ecrit;
  }
  return nullptr;
}

std::string Message_ecrit_remplace(const std::string& nom_ecrit, const Fichier_Ecrit& ecrit,
                                   const std::string& source) {
  // Only the literals pass through en_1252; names and paths are joined as given.
  return nom_ecrit + en_1252(" vient d'être créé à partir de") + '\n' + ecrit.source + '\n' +
         en_1252("et ne sera pas remplacé par celui de") + '\n' + source + ".";
}

}  // namespace orvalis
