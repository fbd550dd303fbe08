// POSIX only: the regional values and the short date of the process locale, which Windows takes
// from its own regional settings instead (test_regional_windows.cpp).
#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>

#include "platform/posix/Horloge_Posix.h"
#include "platform/posix/Regional_Posix.h"

namespace orvalis {
namespace {

bool locale_installee(const char* nom) {
  locale_t l = newlocale(LC_ALL_MASK, nom, static_cast<locale_t>(nullptr));
  if (l == static_cast<locale_t>(nullptr)) return false;
  freelocale(l);
  return true;
}

TEST(RegionalPosix, NumberSettingsOfTheProcessLocale) {
  const struct {
    const char* locale;
    char decimal;
    const char* separateur;
    const char* date;
  } cas[] = {
      {"C", ',', "\xA0", "05/03/2001"},
      {"POSIX", ',', "\xA0", "05/03/2001"},
      {"C.UTF-8", ',', "\xA0", "05/03/2001"},
      {"fr_FR.UTF-8", ',', "\xA0", "05/03/2001"},  // the narrow no-break space becomes a no-break space
      {"en_US.UTF-8", '.', ",", "03/05/2001"},
      {"de_CH.UTF-8", '.', "\x92", "05.03.2001"},
  };
  for (const auto& c : cas) {
    if (!locale_installee(c.locale)) {
      std::printf("locale %s absent, not checked\n", c.locale);
      continue;
    }
    ::setenv("LC_ALL", c.locale, 1);
    const Reglages_Numeriques r = Regional_Posix().reglages_numeriques();
    EXPECT_EQ(r.decimal, c.decimal) << c.locale;
    EXPECT_EQ(r.separateur, c.separateur) << c.locale;
    EXPECT_EQ(Horloge_Posix().date_courte({5, 3, 2001, 9, 7}), c.date) << c.locale;
  }
  ::setenv("LC_ALL", "C", 1);
}

}  // namespace
}  // namespace orvalis
