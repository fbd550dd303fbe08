#pragma once
#include <cstdint>
#include <string>

namespace orvalis {

struct Date_Heure {
  int32_t jour = 1, mois = 1, annee = 2000, heure = 0, minute = 0;
};

class Horloge {
 public:
  virtual ~Horloge() = default;
  virtual Date_Heure maintenant() = 0;
  // The date in the regional short date form, as Windows-1252 text.
  virtual std::string date_courte(const Date_Heure& d) = 0;
};

}  // namespace orvalis
