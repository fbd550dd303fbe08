/*
 * Reads the local clock and writes dates in the short form of the user's locale or of a named one.
 * The system's text comes back as UTF-16 and passes through UTF-8 to Windows-1252, with a plain
 * day/month/year as the fallback.
 */
#include "platform/windows/Horloge_Windows.h"

#include <windows.h>

#include "base/Windows1252.h"
#include "platform/windows/Noms_Windows.h"

namespace orvalis {
namespace {

std::string deux_chiffres(int32_t n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

Date_Heure Horloge_Windows::maintenant() {
  SYSTEMTIME t{};
  ::GetLocalTime(&t);
  return {t.wDay, t.wMonth, t.wYear, t.wHour, t.wMinute};
}

std::string Horloge_Windows::date_courte(const Date_Heure& d) {
  const std::string jour_mois_annee =
      deux_chiffres(d.jour) + "/" + deux_chiffres(d.mois) + "/" + std::to_string(d.annee);
  SYSTEMTIME t{};
  t.wDay = static_cast<WORD>(d.jour);
  t.wMonth = static_cast<WORD>(d.mois);
  t.wYear = static_cast<WORD>(d.annee);
  t.wHour = static_cast<WORD>(d.heure);
  t.wMinute = static_cast<WORD>(d.minute);
  const wchar_t* nom = locale_.empty() ? LOCALE_NAME_USER_DEFAULT : locale_.c_str();
  wchar_t tampon[128] = {};
  const int n = ::GetDateFormatEx(nom, DATE_SHORTDATE, &t, nullptr, tampon, 128, nullptr);
  // The count includes the final NUL: "31/12/2024" gives 11, of which 10 are kept. 0 is a failure
  // and 1 an empty date.
  if (n <= 1) return jour_mois_annee;
  return depuis_utf8(utf8_depuis_large(std::wstring_view(tampon, static_cast<size_t>(n - 1))))
      .value_or(jour_mois_annee);
}

}  // namespace orvalis
