/*
 * Pads day and month with zeros: 5 March 2001 gives 05/03/2001.
 */
#include "support/Horloge_Fixe.h"

#include <cstdio>

namespace orvalis::test {

std::string Horloge_Fixe::date_courte(const Date_Heure& d) {
  char t[32];
  std::snprintf(t, sizeof t, "%02d/%02d/%04d", d.jour, d.mois, d.annee);
  return t;
}

}  // namespace orvalis::test
