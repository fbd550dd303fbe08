#pragma once
#include "platform/Horloge.h"

namespace orvalis {

// The local time of the system; the short date follows the process locale's time settings
// (day/month/year with four digits for the plain "C" locale).
class Horloge_Posix final : public Horloge {
 public:
  Date_Heure maintenant() override;
  std::string date_courte(const Date_Heure& d) override;
};

}  // namespace orvalis
