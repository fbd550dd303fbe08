/*
 * Checks the rewritings that carry an amount's text from one notation to another, and the test of
 * whether a text is wholly a number of a given form. The rewritings work in place on a string, so
 * the cases copy their input and compare the copy afterwards. Those that take a Contexte report a
 * failure as a message in the bench's window and return, while the three simplest throw a Faute.
 * Positions are limited to 16 bits, which is why texts around 32767 characters appear beside
 * ordinary amounts.
 */
#include <gtest/gtest.h>

#include "amounts/Reecritures.h"
#include "base/Windows1252.h"
#include "support/Banc_Essai.h"

namespace orvalis {
namespace {

using test::Banc_Essai;

TEST(Reecritures, WorkedExamples) {
  Banc_Essai banc;
  Contexte& c = banc.contexte();
  const struct {
    // One signature for functions that differ in theirs: lambdas without captures convert to this
    // pointer type, and those whose function needs no Contexte ignore it. The rows show how far
    // each goes: Point_devient_Virgule and Virgule_devient_Point change only the first sign found,
    // Suppression_Point removes them all, and Format_Cours_Valeur_Pour_Conversion drops the space
    // of "1 234,5" but keeps that of "12 345,5".
    void (*reecrire)(Contexte&, std::string&);
    const char* avant;
    const char* apres;
  } cas[] = {
      {[](Contexte&, std::string& t) { Point_devient_Virgule(t); }, "1.234.56", "1,234.56"},
      {[](Contexte&, std::string& t) { Point_devient_Virgule(t); }, "", ""},
      {[](Contexte&, std::string& t) { Virgule_devient_Point(t); }, "12,75", "12.75"},
      {[](Contexte&, std::string& t) { Virgule_devient_Point(t); }, "1,2,3", "1.2,3"},
      {[](Contexte&, std::string& t) { Suppression_Point(t); }, "1.234.567,89", "1234567,89"},
      {[](Contexte&, std::string& t) { Suppression_Point(t); }, "-1.234.567.890,12", "-1234567890,12"},
      {[](Contexte&, std::string& t) { Suppression_Point(t); }, "", ""},
      {[](Contexte& k, std::string& t) { Format_US_Vers_Europe(k, t); }, "1,234,567.89", "1234567.89"},
      {[](Contexte& k, std::string& t) { Format_US_Vers_Europe(k, t); }, "1,234,567,890.12", "1234567890.12"},
      {[](Contexte& k, std::string& t) { Format_US_Vers_Europe(k, t); }, "", ""},
      {[](Contexte& k, std::string& t) { Format_Cours_Valeur_Pour_Conversion(k, t); }, "1 234,5", "1234.5"},
      {[](Contexte& k, std::string& t) { Format_Cours_Valeur_Pour_Conversion(k, t); }, "12,75", "12.75"},
      {[](Contexte& k, std::string& t) { Format_Cours_Valeur_Pour_Conversion(k, t); }, "12 345,5", "12 345.5"},
      {[](Contexte& k, std::string& t) { Format_Cours_Valeur_Pour_Conversion(k, t); },
       "1\xA0"
       "234,5",
       "1\xA0"
       "234.5"},
      {[](Contexte& k, std::string& t) { Format_Cours_Valeur_Pour_Conversion(k, t); }, "", ""},
  };
  for (const auto& k : cas) {
    std::string t = k.avant;
    k.reecrire(c, t);
    EXPECT_EQ(t, k.apres) << k.avant;
  }
  // No row may raise a message, the empty texts included.
  EXPECT_TRUE(banc.fenetre().messages.empty());
}

// All or nothing: one badly placed separator leaves the whole text as it was, so "1,000,00" keeps
// both commas. Outer spaces are tolerated and kept, while a plus sign or a decimal sign without
// digits after it is enough to leave the text alone.
TEST(Reecritures, OnlyANumberWhollyGroupedByThreesLosesItsSeparators) {
  const struct {
    char groupe, decimal;
    const char* avant;
    const char* apres;
  } cas[] = {
      // US form
      {',', '.', "1,035.34", "1035.34"},
      {',', '.', "7,500", "7500"},
      {',', '.', "1,081.081", "1081.081"},
      {',', '.', "-1,234,567.5", "-1234567.5"},
      {',', '.', "  999,999  ", "  999999  "},
      {',', '.', "12,5", "12,5"},
      {',', '.', "0,125", "0,125"},
      {',', '.', "1,2345", "1,2345"},
      {',', '.', "18.75", "18.75"},
      {',', '.', "1234,567", "1234,567"},
      {',', '.', "1,000.", "1,000."},
      {',', '.', "1,000.5.1", "1,000.5.1"},
      {',', '.', "+1,000", "+1,000"},
      {',', '.', "1,000,00", "1,000,00"},
      {',', '.', "1 234,5", "1 234,5"},
      {',', '.', "1,000 000", "1,000 000"},
      {',', '.', "-,500", "-,500"},
      {',', '.', "", ""},
      // Quicken 4/6 form
      {'.', ',', "1.035,34", "1035,34"},
      {'.', ',', "1.000", "1000"},
      {'.', ',', "-12.345.678,9", "-12345678,9"},
      {'.', ',', "10,5", "10,5"},
      {'.', ',', "18.75", "18.75"},
      {'.', ',', "1.2345", "1.2345"},
      {'.', ',', "0.125", "0.125"},
      {'.', ',', "1 234,5", "1 234,5"},
      {'.', ',', "1,035.34", "1,035.34"},
  };
  for (const auto& k : cas) {
    std::string t = k.avant;
    Suppression_Groupes_Milliers(t, k.groupe, k.decimal);
    EXPECT_EQ(t, k.apres) << k.avant << " grouped by " << k.groupe;
  }
  // Beyond 16-bit positions the text is left for the next rewriting, which refuses it.
  std::string long_texte = "1";
  // One digit and 8192 groups of four characters make 32769, just over 32767. The grouping itself
  // is correct, so the length alone can be what stops the removal.
  for (int i = 0; i < 8192; ++i) long_texte += ",000";
  const std::string avant = long_texte;
  Suppression_Groupes_Milliers(long_texte, ',', '.');
  EXPECT_EQ(long_texte, avant);
}

// Stricter than finding a number at the start of the text: "42.32CX" fails on its tail. Ordinary
// spaces are skipped even between digits, \xA0 is not, and at least one digit is required.
// "+1,000" and "5." count as numbers here, although the removal of separators leaves such shapes
// untouched.
TEST(Reecritures, WhollyANumberOfASourcesForm) {
  const struct {
    char groupe, decimal;
    const char* texte;
    bool nombre;
  } cas[] = {
      // US form
      {',', '.', "-1,234.56", true},
      {',', '.', "1234.56", true},
      {',', '.', " 12.5 ", true},
      {',', '.', ".50", true},
      {',', '.', "5.", true},
      {',', '.', "+1,000", true},
      {',', '.', "1 234.56", true},
      {',', '.', "-1,234,567,890.12", true},
      {',', '.', "0.00", true},
      {',', '.', "42.32CX", false},
      {',', '.', "Therefore", false},
      {',', '.', "12,34", false},
      {',', '.', "1.234,56", false},
      {',', '.', "", false},
      {',', '.', "  ", false},
      {',', '.', "-", false},
      {',', '.', ".", false},
      {',', '.', "0,125", false},
      {',', '.', "1,0000", false},
      {',', '.', "1,000.5.1", false},
      {',', '.', "1-", false},
      {',', '.',
       "1\xA0"
       "234.5",
       false},
      {',', '.', "--1", false},
      {',', '.', "1,234,56", false},
      // Quicken 4/6 form
      {'.', ',', "-1.234,56", true},
      {'.', ',', "1234,56", true},
      {'.', ',', "1.000", true},
      {'.', ',', "0,00", true},
      {'.', ',', "-12.345.678,9", true},
      {'.', ',', "-1,234.56", false},
      {'.', ',', "117.92", false},
      {'.', ',', "0.00", false},
  };
  for (const auto& k : cas) EXPECT_EQ(Nombre_de_la_forme(k.texte, k.groupe, k.decimal), k.nombre) << k.texte;
}

TEST(Reecritures, EuropeToUsTurnsTheRegionalSeparatorIntoCommas) {
  Banc_Essai banc;
  const struct {
    const char* avant;
    // The separator comes as a character code: 32 is the space, 160 the non-breaking space. With
    // 160, the ordinary space of "1 234,50" is not a separator and stays.
    int32_t separateur;
    const char* apres;
  } cas[] = {
      {"1 234 567,89", 32, "1,234,567.89"},
      {"1234,57", 32, "1234.57"},
      {"1 234,50", 160, "1 234.50"},
      {"1\xA0"
       "234,50",
       160, "1,234.50"},
      {"1 234 567 890,12", 32, "1,234,567,890.12"},
      // Settings without a separator give the code of '9': the digits stay as they are.
      {"9999,99", '9', "9999.99"},
      {"-1909,09", '9', "-1909.09"},
      {"1000,00", '0', "1000.00"},
  };
  for (const auto& k : cas) {
    std::string t = k.avant;
    int32_t s = k.separateur;
    Format_Europe_Vers_US(banc.contexte(), t, s);
    EXPECT_EQ(t, k.apres) << k.avant;
  }
}

TEST(Reecritures, BeyondSixteenBitPositionsNothingChanges) {
  Banc_Essai banc;
  Contexte& c = banc.contexte();
  // It holds both a comma and a point, so each function would have something to change if the
  // length did not prevent it.
  const std::string long_texte = "1,2." + std::string(32764, '5');  // 32 768 characters
  for (auto sans_gestionnaire : {&Point_devient_Virgule, &Virgule_devient_Point, &Suppression_Point}) {
    std::string t = long_texte;
    try {
      sans_gestionnaire(t);
      // Reached only if the call returns normally; without it, a function that raised nothing
      // would go unnoticed.
      ADD_FAILURE() << "no fault";
    } catch (const Faute& f) {
      EXPECT_EQ(f.numero(), 6);
    }
    // The fault must come before any change, so the caller still has the original text.
    EXPECT_EQ(t, long_texte);
  }
  std::string t = long_texte;
  int32_t espace = 32;
  Format_US_Vers_Europe(c, t);
  // The three calls share one string, so a change made by any of them shows in the comparison
  // below, and the messages arrive in the order of the calls.
  Format_Europe_Vers_US(c, t, espace);
  Format_Cours_Valeur_Pour_Conversion(c, t);
  EXPECT_EQ(t, long_texte);
  const auto& m = banc.fenetre().messages;
  // ASSERT, because the lines below index three messages and would read past the end of a shorter
  // list.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NE(m[0].texte.find(en_1252("procédure Format_US_Vers_Europe sur")), std::string::npos);
  EXPECT_NE(m[1].texte.find(en_1252("procédure Format_Europe_Vers_US sur")), std::string::npos);
  EXPECT_NE(m[2].texte.find(en_1252("procédure Format_Cours_Valeur_Pour_Conversion sur")), std::string::npos);
  // 32 767 characters are still within reach.
  std::string juste = long_texte.substr(1);
  // Exactly 32767 characters, holding a single point: its removal leaves 32766.
  Suppression_Point(juste);
  EXPECT_EQ(juste.size(), 32766u);
}

TEST(Reecritures, SeparatorThatIsNoCharacterIsAnInvalidArgument) {
  Banc_Essai banc;
  std::string t = "1 234,50";
  int32_t separateur = 300;
  Format_Europe_Vers_US(banc.contexte(), t, separateur);
  // The decimal comma has already become a point when the separator is rejected, and that change
  // stays; only the grouping is left undone.
  EXPECT_EQ(t, "1 234.50");
  ASSERT_EQ(banc.fenetre().messages.size(), 1u);
  // The first 17 bytes are compared in Windows-1252, where \x92 is the apostrophe and \xB0 the
  // degree sign. The literal is cut after \x92 because the 'e' that follows is a hexadecimal digit
  // and would join the escape.
  EXPECT_EQ(banc.fenetre().messages[0].texte.substr(0, 17),
            "L\x92"
            "erreur n\xB0  5 a ");
}

}  // namespace
}  // namespace orvalis
