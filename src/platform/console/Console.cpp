#include "platform/console/Console.h"

#include "base/Windows1252.h"

namespace orvalis {

Console_Conversion::Console_Conversion(Sortie sortie, bool remplacer, bool progression_en_place, bool forcer)
    : sortie_(std::move(sortie)), remplacer_(remplacer), en_place_(progression_en_place), forcer_(forcer) {}

void Console_Conversion::choisir(const std::string& dossier, const std::string& fichier) {
  dossier_ = dossier;
  fichier_ = fichier;
}

void Console_Conversion::fermer_ligne_en_place() {
  if (ligne_ouverte_) sortie_("\n");
  ligne_ouverte_ = false;
}

int32_t Console_Conversion::message(const std::string& texte, int32_t style, const std::string& titre,
                                    const Reference_Aide& /*aide*/) {
  fermer_ligne_en_place();
  std::string bloc = texte_affiche(titre) + ": " + texte_affiche(texte) + "\n";
  int32_t bouton = Bouton_OK;
  if ((style & 0x0F) == 4) {
    // The only question with the critical icon is the one about replacing the new file, the only
    // one with the exclamation icon the one about amounts in the other version's form.
    const bool oui =
        (style == Style_Oui_Non_Critique && remplacer_) || (style == Style_Oui_Non_Exclamation_Non && forcer_);
    bouton = oui ? Bouton_Oui : Bouton_Non;
    bloc += oui ? "-> Oui\n" : "-> Non\n";
  }
  sortie_(bloc + "\n");
  return bouton;
}

void Console_Conversion::etat(const std::string& texte) {
  const bool fin = texte == en_1252("Traitement terminé.") || texte == en_1252("Traitement annulé.");
  if (en_place_) {
    sortie_("\r" + texte_affiche(texte) + "\x1b[K");
    ligne_ouverte_ = true;
    if (fin) fermer_ligne_en_place();
  } else if (fin) {
    sortie_(texte_affiche(texte) + "\n");
  }
}

}  // namespace orvalis
