#pragma once
// What the amount procedures receive besides their own parameters: the regional number settings
// found at start-up (the decimal symbol among them), and the fault reporting of whoever calls them.
#include "errors/Rapport_Fautes.h"
#include "platform/Regional.h"

namespace orvalis {

class Contexte_Montants : public Rapport_Fautes {
 public:
  explicit Contexte_Montants(const Reglages_Numeriques& reglages) : Réglages(reglages) {}

  const Reglages_Numeriques& Réglages;
};

}  // namespace orvalis
