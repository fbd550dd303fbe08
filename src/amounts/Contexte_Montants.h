#pragma once
// What the amount procedures receive besides their own parameters: the regional number settings
// and decimal symbol found at start-up, and the fault reporting of whoever calls them.
#include <string>

#include "errors/Rapport_Fautes.h"
#include "platform/Regional.h"

namespace orvalis {

class Contexte_Montants : public Rapport_Fautes {
 public:
  Contexte_Montants(const Reglages_Numeriques& reglages, const std::string& symbole)
      : Réglages(reglages), Symbole_décimal(symbole) {}

  const Reglages_Numeriques& Réglages;
  const std::string& Symbole_décimal;
};

}  // namespace orvalis
