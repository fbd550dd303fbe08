/*
 * Checks two corrections that rewrite a text in place: Format_Vers_Q4 puts points between an
 * amount's groups of digits, and Correction_Date_pour_Q6 turns a space after a date's first
 * apostrophe into a zero. The first runs in the context of a Banc_Essai, which supplies the
 * settings and the current record and collects the messages; the second needs only the text. The
 * last test holds two versions of the date correction against each other on generated lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "amounts/Ajustements_Cible.h"
#include "base/Windows1252.h"
#include "support/Banc_Essai.h"

namespace orvalis {
namespace {

using test::Banc_Essai;

TEST(FormatVersQ4, PointsBeforeEachGroupOfThreeDigits) {
  Banc_Essai banc("a_plus_d");
  const struct {
    const char* avant;
    const char* apres;
  } cas[] = {
      {"123,45", "123,45"},
      {"1234,56", "1.234,56"},
      {"12345,00", "12.345,00"},
      {"123456,78", "123.456,78"},
      {"-1234567,89", "-1.234.567,89"},
      {"98765432,10", "98.765.432,10"},
      {"1234567890,12", "1.234.567.890,12"},
      {"12345678901,23", "12345678901,23"},
      {"-0,50", "-0,50"},
      {"0,00", "0,00"},
      {"999,99", "999,99"},
      {"1000,00", "1.000,00"},
      {"-188,21", "-188,21"},
  };
  // Ten digits before the comma are still grouped, eleven are left as they came. The minus does
  // not count as a digit: -188,21 gets no point.
  for (const auto& c : cas) {
    std::string t = c.avant;
    Format_Vers_Q4(banc.contexte(), t);
    EXPECT_EQ(t, c.apres) << c.avant;
  }
  EXPECT_TRUE(banc.fenetre().messages.empty());
}

TEST(FormatVersQ4, PointDecimalSymbolBecomesAComma) {
  Banc_Essai banc("a_plus_d");
  banc.reglages('.', " ");
  std::string t = "1234.56";
  Format_Vers_Q4(banc.contexte(), t);
  EXPECT_EQ(t, "1.234,56");
}

TEST(FormatVersQ4, WithoutACommaIsAnInvalidArgumentAndNothingChanges) {
  Banc_Essai banc("a_plus_d");
  banc.execution().Enr = "T12";
  // The empty text faults too. The fault ends as a message in the window, not as an exception, so
  // three texts leave three messages.
  for (const char* texte : {"1234", "-1234", ""}) {
    std::string t = texte;
    Format_Vers_Q4(banc.contexte(), t);
    EXPECT_EQ(t, texte);
  }
  const auto& m = banc.fenetre().messages;
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].texte,
            en_1252("L’erreur n°  5 a été provoquée par la procédure Format_Vers_Q4 sur l 'enregistrement :\r"
                    "-> T12\rCause : Argument ou appel de procédure incorrect"));
}

TEST(CorrectionDatePourQ6, OnlyASpaceAfterTheFirstApostropheBecomesZero) {
  const struct {
    const char* avant;
    const char* apres;
  } cas[] = {
      {"D1/15' 1", "D1/15'01"},
      {"D1/15'01", "D1/15'01"},
      {"D1/15/99", "D1/15/99"},
      {"D1/15'", "D1/15'"},
      {"D1'15' 1", "D1'15' 1"},
      {"", ""},
      {"D1/15'10", "D1/15'10"},
      {"D12/31'99", "D12/31'99"},
      {"D1/ 5' 9", "D1/ 5'09"},
      {"D1' 5' 1", "D1'05' 1"},
      {"D1/15'\xA0"
       "1",
       "D1/15'\xA0"
       "1"},
  };
  // Only the first apostrophe counts: D1' 5' 1 becomes D1'05' 1, and the second pass, finding a 0
  // there, must leave the later space alone.
  for (const auto& c : cas) {
    std::string t = c.avant;
    Correction_Date_pour_Q6(t);
    EXPECT_EQ(t, c.apres) << c.avant;
    Correction_Date_pour_Q6(t);
    EXPECT_EQ(t, c.apres) << "twice: " << c.avant;
  }
  // 8 + 32760 characters make 32768, one more than a signed 16-bit integer holds; the fault must
  // leave the space unmended.
  std::string long_texte = "D1/15' 1" + std::string(32760, ' ');
  EXPECT_THROW(Correction_Date_pour_Q6(long_texte), Faute);
  EXPECT_EQ(long_texte.substr(0, 8), "D1/15' 1");
}

// The fast path mends what the general search mends: every length around eight bytes with the
// apostrophe, a second one and a space at every place, and every byte value at every place of a
// date of nine bytes (0xA7 and the bytes above 0x80 among them, whose low bits are an apostrophe's).
TEST(CorrectionDatePourQ6, TheFastPathMendsWhatTheGeneralSearchMends) {
  std::vector<std::string> lignes;
  for (size_t n = 0; n <= 18; ++n) {
    for (size_t a = 0; a <= n; ++a) {
      for (size_t b = 0; b <= n; ++b) {
        std::string l(n, '1');
        if (a < n) l[a] = '\'';
        if (b < n && b != a) l[b] = ' ';
        lignes.push_back(l);
        // The second line of each pair has its other apostrophe at b and a space right after a,
        // unless b is that place. An a or b equal to n leaves its character out.
        if (b < n && b != a) l[b] = '\'';
        if (a + 1 < n && a + 1 != b) l[a + 1] = ' ';
        lignes.push_back(l);
      }
    }
  }
  for (int octet = 0; octet < 256; ++octet) {
    for (size_t i = 0; i < 9; ++i) {
      std::string l = "D1/15' 1x";
      l[i] = static_cast<char>(octet);
      lignes.push_back(l);
      // With the date's own apostrophe gone, only the byte under trial can be one: at place 5,
      // just before the space, 0x27 calls for a zero and 0xA7 does not.
      std::string sans = "D1/15/ 1x";
      sans[i] = static_cast<char>(octet);
      lignes.push_back(sans);
    }
  }
  for (const std::string& l : lignes) {
    std::string rapide = l, generale = l;
    Correction_Date_pour_Q6(rapide.data(), rapide.size());
    Correction_Date_pour_Q6_generale(generale.data(), generale.size());
    EXPECT_EQ(rapide, generale) << l;
  }
}

}  // namespace
}  // namespace orvalis
