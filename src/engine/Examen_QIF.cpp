/*
 * Folds each line given into the flags from which est_qif() answers.
 */
#include "engine/Examen_QIF.h"

#include <cstring>

namespace orvalis {

bool Examen_QIF::ligne(std::string_view ligne) {
  if (!ligne.empty() && std::memchr(ligne.data(), '\0', ligne.size()) != nullptr) nul_ = true;
  // Nothing clears nul_, so every later line, even an empty one, also returns false.
  if (nul_) return false;
  if (ligne.empty()) return true;
  if (debut_ == Debut::Aucun) debut_ = ligne[0] == '!' ? Debut::Entete : Debut::Autre;
  if (ligne[0] == '^') fin_enregistrement_ = true;
  return true;
}

}  // namespace orvalis
