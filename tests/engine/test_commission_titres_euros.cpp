#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Commission_Titres_Euros.h"
#include "support/Banc_Essai.h"

namespace orvalis {
namespace {

using test::Banc_Essai;

// Commissions a file may hold, with the shapes the direct path must refuse.
const std::vector<std::string> commissions = {
    // plain, whole euros, tenths, cents, halves of a cent at the rounding edge
    "0", "00", "0.00", "-0", "-0.00", "1", "50", "247.03", "6.55957", "3.279785", "3.28", "0.03", "0.04", "-0.3",
    "-247.03", "1,000", "1,234.56", "-1,234.56", "12,345,678.90", ".50", "12.", "999999999.99", "140864999",
    "140865000", "-140865000", "123456789012345", "0.000000000000001",
    // not plain in the US form: the Quicken 4/6 form, groups out of place, signs, spaces, text
    "1.234,56", "247,03", "1,2345.6", "12,34", "1,23", "+5", " 5", "5 ", "- 5", "1e5", "", " ", ".", "-", "12CX",
    "1234567890123456", "0.1234567890123456", "1,000,00", "1..5",
    // beyond 32 bits of cents: fault 6 on the general path
    "140866000", "99999999999999"};

struct Reglage {
  char decimal;
  std::string separateur;
};

// The regional settings the tests know, and some whose space code the general path would put in.
const std::vector<Reglage> reglages = {
    {',', " "}, {',', "\xA0"}, {',', "'"}, {'.', ","}, {'.', " "}, {'.', "\xA0"}, {',', ""},  {'.', ""},
    {';', "'"}, {';', ""},     {'|', " "}, {',', "."}, {',', "9"}, {',', ","},    {'.', "."}, {',', "-"},
};

TEST(CommissionTitresEuros, DirectPathWritesWhatTheGeneralPathWritesOrLeavesTheAmountToIt) {
  for (const Reglage& r : reglages) {
    for (const std::string& commission : commissions) {
      const std::string cas = std::string("[") + r.decimal + "|" + r.separateur + "] «" + commission + "»";
      Banc_Essai direct("c_plus_e"), general("c_plus_e");
      direct.reglages(r.decimal, r.separateur);
      general.reglages(r.decimal, r.separateur);
      Texte_Commission texte;
      if (!Commission_Euros_directe(direct.contexte(), commission, texte)) {
        EXPECT_EQ(texte.taille, 0U) << cas;
        continue;
      }
      std::string attendu;
      Commission_Euros_generale(general.contexte(), commission, attendu);
      EXPECT_TRUE(general.fenetre().messages.empty()) << cas;
      EXPECT_EQ(texte.vue(), attendu) << cas;
      EXPECT_EQ(direct.programme().Procédure_Courante, general.programme().Procédure_Courante) << cas;
    }
  }
}

// The direct path is no check that cannot fail: it takes the plain amounts, refuses the others.
TEST(CommissionTitresEuros, DirectPathTakesThePlainAmountsOnly) {
  const struct {
    char decimal;
    const char* separateur;
    const char* commission;
    const char* texte;  // nullptr: left to the general path
  } cas[] = {
      {',', " ", "247.03", "37.66"},
      {',', " ", "1,000", "152.45"},
      {',', " ", "50", "7.62"},
      {',', " ", "3.28", "0.5"},
      {',', " ", "6.55957", "1"},
      {',', " ", "-0.3", "-0.05"},
      {',', " ", "0", "0"},
      {'.', ",", "-1,234.56", "-188.21"},
      {',', " ", "140864999", "21474730.66"},
      {',', " ", "1.234,56", nullptr},
      {',', " ", "+5", nullptr},
      {',', " ", "", nullptr},
      {',', " ", "140866000", nullptr},
      {',', "", "50", nullptr},
      {';', "'", "50", nullptr},
      {',', "-", "50", nullptr},
  };
  for (const auto& c : cas) {
    Banc_Essai banc("c_plus_e");
    banc.reglages(c.decimal, c.separateur);
    Texte_Commission texte;
    const bool pris = Commission_Euros_directe(banc.contexte(), c.commission, texte);
    ASSERT_EQ(pris, c.texte != nullptr) << c.decimal << c.separateur << " «" << c.commission << "»";
    if (!pris) continue;
    EXPECT_EQ(texte.vue(), c.texte) << c.commission;
  }
}

}  // namespace
}  // namespace orvalis
