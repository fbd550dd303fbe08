#pragma once
#include <string>

namespace orvalis {

// The user's regional number settings, as the number conversions follow them: the decimal symbol
// D (one character) and the thousands separator G (one character, or none).
struct Reglages_Numeriques {
  char decimal = ',';
  std::string separateur = "\xA0";
};

class Source_Regionale {
 public:
  virtual ~Source_Regionale() = default;
  virtual Reglages_Numeriques reglages_numeriques() = 0;
};

}  // namespace orvalis
