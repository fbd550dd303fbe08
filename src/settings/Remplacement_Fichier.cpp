#include "settings/Remplacement_Fichier.h"

#include "base/Faute.h"

namespace orvalis {
namespace {

void supprimer_sans_faute(Systeme_Fichiers& fichiers, const std::string& chemin) {
  try {
    fichiers.supprimer(chemin);
  } catch (const Faute&) {
    // Nothing there, or a folder, which the opening then refuses.
  }
}

}  // namespace

void Ecriture_par_remplacement(Systeme_Fichiers& fichiers, const std::string& temporaire, const std::string& fichier,
                               const std::function<void(Fichier_Ecriture&)>& ecrire) {
  // Whatever a stopped program left under that name goes first: opening a pipe for writing would
  // wait for a reader, and opening a link would empty the file it points to.
  supprimer_sans_faute(fichiers, temporaire);
  auto nouveau = fichiers.ouvrir_ecriture(temporaire);
  try {
    ecrire(*nouveau);
    nouveau->synchroniser();
    nouveau->fermer();
    fichiers.renommer(temporaire, fichier);
  } catch (const Faute&) {
    nouveau.reset();
    supprimer_sans_faute(fichiers, temporaire);
    throw;
  }
}

}  // namespace orvalis
