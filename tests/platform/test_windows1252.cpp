#include <gtest/gtest.h>

#include "base/Windows1252.h"

namespace orvalis {
namespace {

TEST(Windows1252, LiteralsAndTerminalTexts) {
  EXPECT_EQ(en_1252("é€°’\u00A0"), "\xE9\x80\xB0\x92\xA0");
  // Runs of ASCII around the others; a malformed or cut sequence and a character outside the code
  // page each give '?'.
  EXPECT_EQ(en_1252("Code B 25,00 F = 3,81 €"), "Code B 25,00 F = 3,81 \x80");
  EXPECT_EQ(en_1252("ab\xFF"
                    "cd\xE2\x82"),
            "ab?cd??");
  EXPECT_EQ(en_1252("\u4E2D x"), "? x");
  EXPECT_EQ(vers_utf8("\xE9\x80\xB0\x92\xA0"), "é€°’\u00A0");
  // Bytes the code page leaves undefined keep their Latin-1 meaning.
  EXPECT_EQ(vers_utf8("\x81\x8D"), "\u0081\u008D");
}

TEST(Windows1252, EveryDefinedByteComesBackFromItsUtf8Form) {
  std::string tous;
  for (int b = 1; b < 256; ++b)
    if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) tous += static_cast<char>(b);
  EXPECT_EQ(depuis_utf8(vers_utf8(tous)), std::optional<std::string>(tous));
  std::string affiche = tous;  // its CR (byte 13, followed by byte 14) shown as an LF
  affiche[12] = '\n';
  EXPECT_EQ(depuis_utf8(texte_affiche(tous)), std::optional<std::string>(affiche));
}

TEST(Windows1252, ShownTextsBreakLinesOnceForEachCrLfOrCrLf) {
  const struct {
    const char* cp1252;
    const char* affiche;
  } cas[] = {
      {"a\rb", "a\nb"},
      {"a\nb", "a\nb"},
      {"a\r\nb", "a\nb"},
      {"a\n\rb", "a\n\nb"},
      {"a\r\r\nb", "a\n\nb"},
      {"\r", "\n"},
      {"n\xB0 \x80\r", "n° €\n"},
      {"", ""},
      // Runs of ASCII longer than a word, a CR or a high byte at each place of a word.
      {"0123456\r\n89abcdefg\rh", "0123456\n89abcdefg\nh"},
      {"01234567\r\n", "01234567\n"},
      {"01234567\xE9"
       "01234567\x80xyz",
       "01234567é01234567€xyz"},
      {"\r01234567", "\n01234567"},
  };
  for (const auto& c : cas) EXPECT_EQ(texte_affiche(c.cp1252), c.affiche) << c.cp1252;
}

TEST(Windows1252, FileSystemNames) {
  EXPECT_EQ(depuis_utf8("Relevé €.qif"), std::optional<std::string>("Relev\xE9 \x80.qif"));
  EXPECT_EQ(depuis_utf8("日本.qif"), std::nullopt);
  EXPECT_EQ(depuis_utf8("\xE9t\xE9"), std::nullopt);  // not UTF-8
  EXPECT_EQ(depuis_utf8("\xC3"), std::nullopt);
}

TEST(Windows1252, UpperCase) {
  EXPECT_EQ(majuscule('t'), 'T');
  EXPECT_EQ(majuscule('\xE9'), '\xC9');
  EXPECT_EQ(majuscule('\xFF'), '\x9F');
  EXPECT_EQ(majuscule('\xF7'), '\xF7');
  EXPECT_EQ(majuscule('^'), '^');
}

}  // namespace
}  // namespace orvalis
