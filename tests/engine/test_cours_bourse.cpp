#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Faute.h"
#include "engine/Cours_Bourse.h"
#include "support/Banc_Essai.h"

namespace orvalis {
namespace {

using test::Banc_Essai;

// Prices a file may hold, in both forms, with the shapes the direct path must refuse.
const std::vector<std::string> prix = {
    // plain, in each band of the conversion and at its edges
    "0", "00", "0,5", "0.5", ",5", ".5", "1", "100", "6.55957", "3.279785", "98.39355", "98.419788", "10,5",
    "8097.789165", "8094.50938", "14086.99", "14086,999999", "14087", "14087,0", "80981.171435", "140865.99", "140866",
    "1408656.99", "1408657", "14086569.5", "14086570", "99999999", "140864999", "21474836", "999999999999",
    "123456789012345", "12345678901234.5", "0.000000000000001", "1.00000000000000",
    // the thousands after a first digit and a space, as some programs write them
    "1 234,5", "9 999,999", "1 2", "1 0,5", "0 500",
    // grouped by threes in one form or the other: a whole number in the source's form
    "1,035", "1.035", "12,345", "999.999", "0,035", "0.035", "1,0350", "1,03", "1234,567", "1234.567", "1,035.34",
    "1.035,34", "1,081.081", "9.250", "12,345,678",
    // 16 digits and more, exponents, signs, spaces and separators out of place, text
    "1234567890123456", "0.1234567890123456", "1 23456789012345", "1 2345678901234,5", "1 234567890123,45",
    "99999999999999.9", "9999999999999.99", "0000000000000001", "000000000000001", "123456789012345.",
    "12345678901234567", "1 234,56789012345", "1.234567890123456", "14086.99999999999", "3.279784999999999",
    "1 408,656999999999", "1,234567890123456", "1e5", "1E5", "-100", "+100", "- 5", " 100", "100 ", "1  234", "12 345",
    "1 ", " ", "", "5.", "5,", ",", ".", "1,,5", "1..5", "1,5,6", "1.5.6", "1'234",
    "\xA0"
    "5",
    "12CX", "abc", "inf", "nan", "0x1F",
    // beyond 32 bits once scaled: fault 6 on the general path
    "140866000000", "99999999999999"};

struct Reglage {
  char decimal;
  std::string separateur;
  bool relus;  // the pattern texts read back as written: the direct path may take the prices
};

// The regional settings the tests know, and settings whose pattern texts do not read back.
const std::vector<Reglage> reglages = {
    {',', " ", true},    {',', "\xA0", true}, {',', "'", true},  {'.', ",", true},  {'.', " ", true},
    {'.', "\xA0", true}, {',', "", true},     {'.', "", true},   {';', "'", true},  {';', "", true},
    {'|', " ", true},    {',', ".", true},    {',', "9", false}, {',', ",", false}, {'.', ".", false},
    {'5', " ", false},   {' ', "'", false},   {'-', " ", false}, {',', "-", false}, {',', "ab", false},
};

// The general path's results, or the fault it throws.
struct Resultat {
  std::string texte = "avant";
  Fixe4 valeur;
  bool faute = false;
};

Resultat general(Banc_Essai& banc, const std::string& cours) {
  Resultat r;
  try {
    Cours_Euro_general(banc.contexte(), cours, r.texte, r.valeur);
  } catch (const Faute&) {
    r.faute = true;
  }
  return r;
}

TEST(CoursBourse, DirectPathWritesWhatTheGeneralPathWritesOrLeavesThePriceToIt) {
  for (const std::string choix : {"a_plus_d", "a_plus_e", "b_plus_e"}) {
    for (const Reglage& r : reglages) {
      Banc_Essai banc(choix);
      banc.reglages(r.decimal, r.separateur);
      for (const std::string& cours : prix) {
        const std::string cas = choix + " [" + r.decimal + "|" + r.separateur + "] «" + cours + "»";
        Texte_Cours texte;
        Fixe4 valeur;
        valeur.dix_milliemes = -1;
        const bool pris = Cours_Euro_direct(banc.contexte(), cours, texte, valeur);
        if (!pris) {
          EXPECT_EQ(texte.taille, 0U) << cas;
          EXPECT_EQ(valeur.dix_milliemes, -1) << cas;
          continue;
        }
        EXPECT_TRUE(r.relus) << cas;
        const size_t messages = banc.fenetre().messages.size();
        const Resultat attendu = general(banc, cours);
        EXPECT_FALSE(attendu.faute) << cas;
        EXPECT_EQ(banc.fenetre().messages.size(), messages) << cas;
        EXPECT_EQ(texte.vue(), attendu.texte) << cas;
        EXPECT_EQ(valeur.dix_milliemes, attendu.valeur.dix_milliemes) << cas;
      }
    }
  }
}

// Every length of the euro price's digits, each band, trailing zeros and the place of the space:
// prices spread over the whole range the direct path takes, against the general path.
TEST(CoursBourse, DirectPathWritesEveryLengthOfDigitsAsTheGeneralPath) {
  Banc_Essai banc("b_plus_e");
  // Whole powers of ten in euros: a digit 1 then zeros only.
  std::vector<std::string> cours = {"6.55957", "65.5957", "655.957", "6559.57",
                                    "65595.7", "655957",  "6559570", "65595700"};
  // Up to 140 million francs, whose euros to the cent still fit 32 bits.
  for (uint64_t centimes = 1; centimes < 14'000'000'000; centimes = centimes * 5 / 4 + 7)
    for (const uint64_t c : {centimes, centimes - centimes % 100, centimes + 50}) {
      const std::string entier = std::to_string(c / 100), decimales = std::to_string(100 + c % 100).substr(1);
      cours.push_back(entier + "," + decimales);
      cours.push_back(entier);
    }
  for (const std::string& c : cours) {
    Texte_Cours texte;
    Fixe4 valeur;
    if (!Cours_Euro_direct(banc.contexte(), c, texte, valeur)) {
      ADD_FAILURE() << "left to the general path: «" << c << "»";
      continue;
    }
    const Resultat attendu = general(banc, c);
    EXPECT_EQ(texte.vue(), attendu.texte) << c;
    EXPECT_EQ(valeur.dix_milliemes, attendu.valeur.dix_milliemes) << c;
  }
}

// The direct path is no check that cannot fail: it takes the plain prices, refuses the others.
TEST(CoursBourse, DirectPathTakesThePlainPricesOnly) {
  const struct {
    const char* choix;
    const char* cours;
    const char* texte;  // nullptr: left to the general path
    int64_t dix_milliemes;
  } cas[] = {
      {"b_plus_e", "100", "15,244902", 152449},
      {"b_plus_e", "1 234,5", "188,198312", 1881983},
      {"b_plus_e", "14087", "2 147,54931", 21475493},
      {"b_plus_e", "8097.789165", "1 234,50", 12345000},
      {"b_plus_e", "80981.171435", "12345,50", 123455000},
      {"b_plus_e", "98.39355", "15", 150000},
      {"b_plus_e", "3.279785", ",50", 5000},
      {"b_plus_e", "0", "0", 0},
      {"b_plus_e", "1,035", "157,784733", 1577847},
      {"a_plus_d", "1.035", "157,784733", 1577847},
      {"a_plus_d", "1,035", ",157785", 1578},
      {"b_plus_e", "1.035", ",157785", 1578},
      {"b_plus_e", "99999999", "15244901,57", 152449015700},
      {"b_plus_e", "1,035.34", nullptr, 0},
      {"b_plus_e", "-100", nullptr, 0},
      {"b_plus_e", " 100", nullptr, 0},
      {"b_plus_e", "1e5", nullptr, 0},
      {"b_plus_e", "5.", nullptr, 0},
      {"b_plus_e", "", nullptr, 0},
      {"b_plus_e", "1234567890123456", nullptr, 0},
      {"b_plus_e", "140866000000", nullptr, 0},
  };
  for (const auto& c : cas) {
    Banc_Essai banc(c.choix);
    Texte_Cours texte;
    Fixe4 valeur;
    const bool pris = Cours_Euro_direct(banc.contexte(), c.cours, texte, valeur);
    ASSERT_EQ(pris, c.texte != nullptr) << c.choix << " «" << c.cours << "»";
    if (!pris) continue;
    EXPECT_EQ(texte.vue(), c.texte) << c.cours;
    EXPECT_EQ(valeur.dix_milliemes, c.dix_milliemes) << c.cours;
  }
}

}  // namespace
}  // namespace orvalis
