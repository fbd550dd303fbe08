#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/Creation_Nouvel_Enregistrement.h"
#include "support/Banc_Essai.h"

namespace orvalis {
namespace {

using test::Banc_Essai;

// Amounts a file may hold, in both forms, with the shapes the direct path must refuse.
const std::vector<std::string> montants = {
    // plain
    "0",
    "-0",
    "-0.00",
    "0,00",
    "1",
    "12.",
    ".5",
    ",5",
    "-.05",
    "0.01",
    "0,01",
    "-1,234.56",
    "-1.234,56",
    "1234.56",
    "1234,56",
    "12,345,678.90",
    "12.345.678,90",
    "999,999.99",
    "-45.14",
    "3.275",
    "3,275",
    "0.005",
    "0.004",
    "6.55957",
    "-6,55957",
    "100000000",
    "123456789012345",
    "12345678901234.5",
    "1.23456789012345",
    // the 32-bit limit of the cents and beyond
    "140864000",
    "140,865,000.00",
    "140.865.000,00",
    "140866000",
    "-140866000",
    "99999999999",
    "-99,999,999,999.00",
    // 16 digits and more
    "1234567890123456",
    "1,234,567,890,123,456",
    "0.1234567890123456",
    "12345678901234567890.12",
    // exponents, signs, spaces, separators out of place, text
    "1e5",
    "1E5",
    "-1.5e3",
    "+5",
    "+1,234.56",
    " 12.50",
    "12.50 ",
    "- 5",
    "5-",
    "--5",
    "",
    " ",
    "-",
    ".",
    ",",
    "0,123",
    "0.123",
    "1,2345.6",
    "1.2345,6",
    "12,34",
    "12.34",
    "1,234,56",
    "1.234.56",
    "1,,234",
    "1 234,56",
    "1'234.56",
    "\xA0"
    "5",
    // the cents of the other form, which the direct path refuses by their shape: spaces and signs
    // around them, a group cut short elsewhere
    "+1.234,56",
    " -1,234.56",
    "-1,234.56 ",
    "- 1.234,56",
    "1,234.5 6",
    "1.2 34,56",
    "12 ,34",
    ".12",
    "-,12",
    "1..12",
    "1,2,34",
    // the other form, which the pair of securities in euros converts as its general path reads it
    // and the pairs in francs refuse: grouping in the wrong places, exponents, overflow, 16 digits
    "-331,75",
    "12,5",
    "-,05",
    "12,",
    "1.234,567",
    "1.234.567,89",
    "-12.345.678.901,23",
    "1408640,00",
    "1408660,00",
    "-99.999.999.999,00",
    "1234567890123,456",
    "1.23,45",
    "1.2345,67",
    "0.123,45",
    ".123,45",
    "1.234.,56",
    "1,5e3",
    "1.234,56E2",
    "12.50CX",
    "Therefore",
    "0x1F",
    "inf",
    "nan",
};

struct Reglage {
  char decimal;
  std::string separateur;
  bool ordinaire;  // the direct path may take its amounts
};

// The regional settings the tests know.
const std::vector<Reglage> reglages = {
    {',', " ", true},     {',', "\xA0", true}, {',', "'", true},  {'.', ",", false}, {'.', " ", false},
    {'.', "\xA0", false}, {',', "", false},    {'.', "", false},  {';', "'", false}, {';', "", false},
    {'|', " ", false},    {',', ".", false},   {',', "9", false},
};

TEST(MontantDirect, WritesWhatTheGeneralPathWritesOrLeavesTheAmountToIt) {
  for (const std::string choix : {"a_plus_d", "a_plus_e", "b_plus_e", "c_plus_e"}) {
    for (const Reglage& r : reglages) {
      Banc_Essai direct(choix), general(choix);
      direct.reglages(r.decimal, r.separateur);
      general.reglages(r.decimal, r.separateur);
      for (const std::string& montant : montants) {
        for (const int64_t ajustement : {0, 1, -1}) {
          const size_t messages = general.fenetre().messages.size();
          std::string euros_direct = "avant", euros_general = "avant", texte = montant;
          Fixe4 valeur_directe, valeur_generale;
          const bool pris = Montant_Euro_direct(direct.contexte(), montant, ajustement, euros_direct, &valeur_directe);
          Montant_Euro_general(general.contexte(), texte, euros_general, ajustement, &valeur_generale);
          const std::string cas =
              choix + " [" + r.decimal + "|" + r.separateur + "] «" + montant + "» " + std::to_string(ajustement);
          if (!pris) {
            EXPECT_EQ(euros_direct, "avant") << cas;
            continue;
          }
          EXPECT_TRUE(r.ordinaire) << cas;
          EXPECT_EQ(euros_direct, euros_general) << cas;
          EXPECT_EQ(valeur_directe.dix_milliemes, valeur_generale.dix_milliemes) << cas;
          EXPECT_EQ(general.fenetre().messages.size(), messages) << cas;
        }
      }
    }
  }
}

// A whole amount line: the direct line writes, in one piece each, the bytes of the general line's
// pieces in the new file and in the report, for every code and pair; a line it refuses is left to
// the general line with nothing written. Both benches then take the same lines, so that their files
// compare whole.
TEST(MontantDirect, TheDirectLineWritesTheGeneralLinesBytes) {
  for (const std::string choix : {"a_plus_d", "a_plus_e", "b_plus_e", "c_plus_e"}) {
    for (const Reglage& r : reglages) {
      Banc_Essai direct(choix), general(choix);
      direct.reglages(r.decimal, r.separateur);
      general.reglages(r.decimal, r.separateur);
      int32_t prises = 0;
      for (const std::string& montant : montants) {
        for (const std::string code : {"T", "U", "$", "t"}) {
          const std::string ligne = code + montant;
          for (Banc_Essai* banc : {&direct, &general}) {
            banc->execution().Enr = ligne;
            banc->execution().Code =
                std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(code[0]))));
          }
          // The same text on consecutive lines, as a record's U and T lines, with and without a
          // rounding difference: the repeated line is not taken from the last one's conversion alone.
          const int64_t ajustement = static_cast<int64_t>((montant.size() + static_cast<size_t>(code[0])) % 3) - 1;
          if (Ligne_Montant_directe(direct.contexte(), ajustement)) {
            ++prises;
            EXPECT_TRUE(r.ordinaire) << choix << " «" << ligne << "»";
          } else {
            Ligne_Montant_generale(direct.contexte(), ajustement);
          }
          Ligne_Montant_generale(general.contexte(), ajustement);
        }
      }
      const std::string cas = choix + " [" + r.decimal + "|" + r.separateur + "]";
      EXPECT_EQ(prises > 0, r.ordinaire) << cas;
      EXPECT_EQ(direct.nouveau(), general.nouveau()) << cas;
      EXPECT_EQ(direct.compte_rendu(), general.compte_rendu()) << cas;
      ASSERT_EQ(direct.fenetre().messages.size(), general.fenetre().messages.size()) << cas;
      for (size_t i = 0; i < direct.fenetre().messages.size(); ++i)
        EXPECT_EQ(direct.fenetre().messages[i].texte, general.fenetre().messages[i].texte) << cas;
      EXPECT_EQ(direct.programme().Procédure_Courante, general.programme().Procédure_Courante) << cas;
    }
  }
}

// The direct path is no check that cannot fail: under ordinary settings it takes every plain amount
// of the source's form, and, for the pair of securities in euros, of Quicken 4/6's form; it refuses
// every other text.
TEST(MontantDirect, TakesThePlainAmountsThatThePairConverts) {
  const struct {
    const char* choix;
    const char* montant;
    bool pris;
  } cas[] = {
      {"b_plus_e", "-1,234.56", true},
      {"b_plus_e", ".5", true},
      {"b_plus_e", "12.", true},
      {"b_plus_e", "140,864,000.00", true},
      {"b_plus_e", "140,866,000.00", false},
      {"b_plus_e", "123456789012345", false},
      {"b_plus_e", "1234567890123456", false},
      {"b_plus_e", "-1.234,56", false},
      {"b_plus_e", "1e5", false},
      {"b_plus_e", "", false},
      {"b_plus_e", " 12.50", false},
      {"b_plus_e", "+5", false},
      {"b_plus_e", "0,123", false},
      {"b_plus_e", "1,2345.6", false},
      {"a_plus_d", "-1.234,56", true},
      {"a_plus_e", "12.345.678,90", true},
      {"a_plus_d", "-1,234.56", false},
      {"c_plus_e", "1,234.56", true},
      {"c_plus_e", "1.234,56", true},
      {"c_plus_e", "1.234.567,89", true},
      {"c_plus_e", "1408660,00", false},
      {"c_plus_e", "1234567890123,456", false},
      {"c_plus_e", "1.23,45", false},
      {"c_plus_e", " 1.234,56", false},
      {"b_plus_e", "-331,75", false},
      {"a_plus_d", "-331.75", false},
  };
  for (const auto& c : cas) {
    Banc_Essai banc(c.choix);
    std::string euros;
    EXPECT_EQ(Montant_Euro_direct(banc.contexte(), c.montant, 0, euros), c.pris) << c.choix << " «" << c.montant << "»";
  }
  Banc_Essai banc("b_plus_e");
  std::string euros;
  ASSERT_TRUE(Montant_Euro_direct(banc.contexte(), "-1,234.56", 0, euros));
  EXPECT_EQ(euros, "-188.21");
  Banc_Essai q4("a_plus_d");
  ASSERT_TRUE(Montant_Euro_direct(q4.contexte(), "-12.345.678,90", 0, euros));
  EXPECT_EQ(euros, "-1.882.086,62");
  // The other form as the general path of a US source reads it: -1.23456 and -33175 francs.
  Banc_Essai euros_titres("c_plus_e");
  ASSERT_TRUE(Montant_Euro_direct(euros_titres.contexte(), "-1.234,56", 0, euros));
  EXPECT_EQ(euros, "-0.19");
  ASSERT_TRUE(Montant_Euro_direct(euros_titres.contexte(), "-331,75", 0, euros));
  EXPECT_EQ(euros, "-5,057.50");
}

}  // namespace
}  // namespace orvalis
