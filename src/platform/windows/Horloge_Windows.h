#pragma once
#include <string>

#include "platform/Horloge.h"

namespace orvalis {

// The local time of the system; the short date in the regional short date form (GetDateFormatEx).
class Horloge_Windows final : public Horloge {
 public:
  Horloge_Windows() = default;
  // The short date of a named locale ("fr-FR"), whatever the user chose.
  explicit Horloge_Windows(std::wstring locale) : locale_(std::move(locale)) {}

  Date_Heure maintenant() override;
  std::string date_courte(const Date_Heure& d) override;

 private:
  std::wstring locale_;
};

}  // namespace orvalis
