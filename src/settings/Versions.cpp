/*
 * Looks up version codes in the source and target tables and derives the pair code, the refusal
 * message and the display texts from the entries found. The pair code from Code_paire is what
 * Message_paire_refusee expects.
 */
#include "settings/Versions.h"

#include "base/Windows1252.h"

namespace orvalis {
namespace {

// A template because the two tables differ in size. The pointer returned leads into a constant
// table, so it stays valid and nobody frees it.
template <size_t N>
const Version_Quicken* chercher(const std::array<Version_Quicken, N>& table, std::string_view code) {
  for (const Version_Quicken& v : table)
    if (v.code == code) return &v;
  return nullptr;
}

}  // namespace

const Version_Quicken* Version_source(std::string_view code) {
  return chercher(Versions_Source, code);
}
const Version_Quicken* Version_cible(std::string_view code) {
  return chercher(Versions_Cible, code);
}

std::string Code_paire(std::string_view Version_Source, std::string_view Version_Cible) {
  const Version_Quicken* s = Version_source(Version_Source);
  const Version_Quicken* c = Version_cible(Version_Cible);
  if (s == nullptr || c == nullptr) return {};
  // The letter depends on the side: "Q4_ou_6" as both source and target gives "a_plus_d".
  return std::string(1, s->lettre) + "_plus_" + c->lettre;
}

std::string Message_paire_refusee(std::string_view Choix) {
  if (Choix == "b_plus_d")
    return std::string("Conversion d'un fichier Quicken 98 ou Quicken 2000") + '\n' +
           en_1252("avec Titres en Francs vers Quicken 4 non supportée.");
  if (Choix == "c_plus_d")
    return std::string("Conversion d'un fichier Quicken 2000 avec Titres") + '\n' +
           en_1252("en Euros vers Quicken 4 non supportée.");
  // An empty or unknown pair code also ends here, so an empty text does not prove that the codes
  // exist.
  return {};
}

void Gestion_Label_Source_Cible(std::string& Version_Source, std::string& Version_Cible,
                                std::string& Texte_Version_Source, std::string& Texte_Version_Cible) {
  if (const Version_Quicken* s = Version_source(Version_Source)) Texte_Version_Source = s->texte;
  if (const Version_Quicken* c = Version_cible(Version_Cible)) Texte_Version_Cible = c->texte;
}

}  // namespace orvalis
