#pragma once
#include "platform/Regional.h"

namespace orvalis {

// The decimal symbol and thousands separator of the process locale's numeric settings, read
// without changing the process locale. The plain "C"/"POSIX" locale, which expresses no regional
// choice, counts as "," and the no-break space.
class Regional_Posix final : public Source_Regionale {
 public:
  Reglages_Numeriques reglages_numeriques() override;
};

}  // namespace orvalis
