/*
 * Gives the local time and writes a date in the short form of the user's locale. date_courte takes
 * the locale's name from the environment and falls back to day/month/year whenever that locale
 * cannot supply a usable text.
 */
#include "platform/posix/Horloge_Posix.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <ctime>
#include <string_view>

#include "base/Windows1252.h"

namespace orvalis {
namespace {

std::string deux_chiffres(int32_t n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

// The locale's name for a category, as the environment chooses it.
std::string nom_locale(const char* categorie) {
  // The first non-empty value wins, so LC_ALL overrides the category and LANG comes last.
  for (const char* variable : {"LC_ALL", categorie, "LANG"}) {
    const char* v = std::getenv(variable);
    if (v != nullptr && v[0] != '\0') return v;
  }
  return "C";
}

}  // namespace

Date_Heure Horloge_Posix::maintenant() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm counts months from 0 and years from 1900: 2 and 124 become 3 and 2024.
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min};
}

std::string Horloge_Posix::date_courte(const Date_Heure& d) {
  std::string jour_mois_annee = deux_chiffres(d.jour) + "/" + deux_chiffres(d.mois) + "/" + std::to_string(d.annee);
  const std::string nom = nom_locale("LC_TIME");
  // The encoding suffix is dropped for the test, so "C.UTF-8" is treated as "C".
  const std::string_view base = std::string_view(nom).substr(0, nom.find('.'));
  if (base == "C" || base == "POSIX") return jour_mois_annee;
  locale_t loc = newlocale(LC_TIME_MASK, nom.c_str(), static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return jour_mois_annee;
  std::tm tm{};
  tm.tm_mday = d.jour;
  tm.tm_mon = d.mois - 1;
  tm.tm_year = d.annee - 1900;
  tm.tm_hour = d.heure;
  tm.tm_min = d.minute;
  char tampon[128];
  const size_t n = strftime_l(tampon, sizeof tampon, nl_langinfo_l(D_FMT, loc), &tm, loc);
  // Freed only after the formatting, which uses both loc and the pattern taken from it.
  freelocale(loc);
  if (n == 0) return jour_mois_annee;
  return depuis_utf8(std::string_view(tampon, n)).value_or(jour_mois_annee);
}

}  // namespace orvalis
