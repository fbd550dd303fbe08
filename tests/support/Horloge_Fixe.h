#pragma once
#include "platform/Horloge.h"

namespace orvalis::test {

// Always the 5th of March 2001 at 9:07 unless told otherwise; the short date is dd/mm/yyyy.
class Horloge_Fixe final : public Horloge {
 public:
  Date_Heure instant{5, 3, 2001, 9, 7};
  Date_Heure maintenant() override { return instant; }
  std::string date_courte(const Date_Heure& d) override;
};

}  // namespace orvalis::test
