// The regional settings, the short date, the Windows directory and the word processor's start, as
// the Windows layer takes them from the system.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "base/Faute.h"
#include "base/Windows1252.h"
#include "platform/Chemins_Utf8.h"
#include "platform/windows/Dossier_Parametres_Windows.h"
#include "platform/windows/Horloge_Windows.h"
#include "platform/windows/Lanceur_Windows.h"
#include "platform/windows/Regional_Windows.h"
#include "support/Dossier_Temporaire.h"

namespace orvalis {
namespace {

// Each locale is passed by name, so the results do not depend on the settings of the account
// running the test.
TEST(RegionalWindows, NumberSettingsAndShortDateOfALocale) {
  const struct {
    const wchar_t* locale;
    char decimal;
    const char* separateur;
    const char* date;  // nullptr: not checked, as the systems' own tables differ on it
  } cas[] = {
      {L"fr-FR", ',', "\xA0", "05/03/2001"},  // a narrow no-break space would become a no-break space
      {L"en-US", '.', ",", "3/5/2001"},
      {L"de-DE", ',', ".", nullptr},
      {L"de-CH", '.', "\x92", nullptr},
  };
  for (const auto& c : cas) {
    // Narrowing each wide character to a char keeps these names intact because they are plain
    // ASCII; the result only labels failures.
    const std::string nom = vers_utf8(std::string(c.locale, c.locale + std::wcslen(c.locale)));
    const Reglages_Numeriques r = Regional_Windows(c.locale).reglages_numeriques();
    EXPECT_EQ(r.decimal, c.decimal) << nom;
    EXPECT_EQ(r.separateur, c.separateur) << nom;
    if (c.date != nullptr) {
      // The date is given day first, 5 March 2001: French pads and keeps that order (05/03/2001),
      // American English puts the month first without padding (3/5/2001).
      EXPECT_EQ(Horloge_Windows(c.locale).date_courte({5, 3, 2001, 9, 7}), c.date) << nom;
    }
  }
}

// Only the first character counts, so ".," gives ".". The narrow no-break space becomes A0, the
// thin space a plain space, and a character without an equivalent "?". The last text is a
// surrogate pair, two UTF-16 units, and must give one "?" rather than two. Empty text stays empty.
TEST(RegionalWindows, FirstCharacterInWindows1252) {
  const struct {
    std::wstring texte;
    std::string attendu;
  } cas[] = {
      {L"", ""},           {L",", ","},      {L"\u00A0", "\xA0"}, {L"\u202F", "\xA0"},  {L"\u2009", " "},
      {L"\u2019", "\x92"}, {L"\u0660", "?"}, {L".,", "."},        {L"\U0001F600", "?"},
  };
  for (const auto& c : cas) EXPECT_EQ(premier_caractere_1252(c.texte), c.attendu);
}

TEST(RegionalWindows, TheWindowsDirectoryIsAnExistingFolderWithoutFinalSeparator) {
  Dossier_Parametres_Windows dossier;
  const std::string chemin = dossier.chemin();
  // Must stop the test on failure, since back() on an empty string is undefined.
  ASSERT_FALSE(chemin.empty());
  EXPECT_NE(chemin.back(), '\\');
  // The folder is returned in Windows-1252, so it passes through UTF-8 before becoming a
  // filesystem path.
  EXPECT_TRUE(std::filesystem::is_directory(chemin_utf8(vers_utf8(chemin))));
}

TEST(LanceurWindows, AMissingProgramOrFolderIsOneOfTheFaultsThatNameTheWordProcessor) {
  test::Dossier_Temporaire d;
  Lanceur_Windows lanceur;
  // The first program is missing from an existing folder; the second lacks its folder as well.
  for (const std::string& programme : {d / "absent.exe", d / "absent\\Wordpad.exe"}) {
    try {
      lanceur.demarrer(programme, d / "CR_Orvalis.WRI");
      ADD_FAILURE() << programme << " started";
    } catch (const Faute& faute) {
      // Any of the three numbers is accepted for either case, so the test does not tie a missing
      // folder to 76.
      EXPECT_TRUE(faute.numero() == 53 || faute.numero() == 75 || faute.numero() == 76) << faute.numero();
    }
  }
}

}  // namespace
}  // namespace orvalis
