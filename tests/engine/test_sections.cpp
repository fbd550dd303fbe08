/*
 * Checks how the conversion picks its rules from the header lines, those starting with "!", of the
 * input. The first test classifies headers on their own; the others run whole conversions through
 * Execution_Essai and compare the new file line by line. The kind of the latest header decides
 * what happens to the lines after it: list entries are copied, while bank and investment amounts
 * go from francs to euros at 6.55957 francs to the euro, each kind with its own number form.
 */
#include <gtest/gtest.h>

#include "base/Windows1252.h"
#include "engine/Sections.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

using test::crlf;
using test::Execution_Essai;

// Spaces at the end of a header change nothing, but its case counts: "!account" and "!type:invst"
// are Autre. A list's name must match whole, so "!Type:Catx" is no category list and falls, like
// other "!Type:" names, to Transactions.
TEST(Sections, KindOfEachHeader) {
  const struct {
    const char* entete;
    Genre_Entete genre;
  } cas[] = {
      {"!Account", Genre_Entete::Liste},           {"!Account  ", Genre_Entete::Liste},
      {"!Type:Cat", Genre_Entete::Liste},          {"!Type:Class", Genre_Entete::Liste},
      {"!Type:Security", Genre_Entete::Liste},     {"!Type:Prices", Genre_Entete::Liste},
      {"!Type:Budget", Genre_Entete::Liste},       {"!Type:Payee", Genre_Entete::Liste},
      {"!Type:Invitem", Genre_Entete::Liste},      {"!Type:Template", Genre_Entete::Liste},
      {"!Option:AutoSwitch", Genre_Entete::Liste}, {"!Clear:AutoSwitch", Genre_Entete::Liste},
      {"!account", Genre_Entete::Autre},           {"!Type:Invst", Genre_Entete::Bourse},
      {"!Type:Invst ", Genre_Entete::Bourse},      {"!Type:Bank", Genre_Entete::Transactions},
      {"!Type:Bank ", Genre_Entete::Transactions}, {"!Type:Memorized", Genre_Entete::Transactions},
      {"!Type:Oth L", Genre_Entete::Transactions}, {"!type:invst", Genre_Entete::Autre},
      {"!Type:Catx", Genre_Entete::Transactions},
  };
  for (const auto& c : cas) EXPECT_EQ(Genre_entete(c.entete), c.genre) << c.entete;
}

// A multi-account export: lists are copied untouched, and a bank account after an investment one
// is converted by the bank rules again.
TEST(Sections, ListsAndLaterAccountsOfAMultiAccountExport) {
  // With this pair, both the bank amounts and the securities' prices are in francs and must be
  // converted.
  Execution_Essai essai("b_plus_e");
  // The lists hold lines starting with T and I, the codes of amounts and prices elsewhere: a bare
  // "T" and "I" in the categories, "TBank" and "TInvst" in the accounts. Converting them by their
  // letter alone would damage the lists. The last investment section has no "!Account" before it,
  // so the header alone must bring its rules back.
  const std::string entree = crlf({"!Type:Cat",
                                   "NSalaire",
                                   "T",
                                   "I",
                                   "^",
                                   "!Option:AutoSwitch",
                                   "!Account",
                                   "NCompte",
                                   "TBank",
                                   "^",
                                   "!Clear:AutoSwitch",
                                   "!Account",
                                   "NTitres",
                                   "TInvst",
                                   "^",
                                   "!Type:Invst",
                                   "D1/15'01",
                                   "NBuyX",
                                   "I100",
                                   "Q10",
                                   "T1,000.00",
                                   "^",
                                   "!Account",
                                   "NCompte",
                                   "TBank",
                                   "^",
                                   "!Type:Bank ",
                                   "D1/16'01",
                                   "T100",
                                   "^",
                                   "!Type:Invst",
                                   "NBuy",
                                   "I200",
                                   "Q1",
                                   "^"});
  ASSERT_EQ(essai.convertir(entree), Fin_Execution::Terminee);
  // Prices take a comma and six decimals, 100 / 6.55957 giving 15,244902, while amounts take a
  // point and two, 1,000.00 giving 152.45. The quantity is not money and stays 10.
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Cat",
                                   "NSalaire",
                                   "T",
                                   "I",
                                   "^",
                                   "!Option:AutoSwitch",
                                   "!Account",
                                   "NCompte",
                                   "TBank",
                                   "^",
                                   "!Clear:AutoSwitch",
                                   "!Account",
                                   "NTitres",
                                   "TInvst",
                                   "^",
                                   "!Type:Invst",
                                   "D1/15'01",
                                   "NBuyX",
                                   "I15,244902",
                                   "Q10",
                                   "T152.45",
                                   "^",
                                   "!Account",
                                   "NCompte",
                                   "TBank",
                                   "^",
                                   "!Type:Bank ",
                                   "D1/16'01",
                                   "T15.24",
                                   "^",
                                   "!Type:Invst",
                                   "NBuy",
                                   "I30,489803",
                                   "Q1",
                                   "^"}));
  // Of the seven "^" lines, the four that close list entries are not counted; two investment
  // records and one bank record remain.
  EXPECT_EQ(essai.execution.Numero_Transaction, 3);
}

// The investment record has no "^" of its own. Its price must still come out, converted and ahead
// of the new header, and the T100 that follows must be read as a bank amount.
TEST(Sections, AHeaderInsideAnUnfinishedInvestmentRecordEndsIt) {
  Execution_Essai essai("b_plus_e");
  essai.convertir(crlf({"!Type:Invst", "NBuy", "I100", "!Type:Bank", "T100", "^"}));
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", "NBuy", "I15,244902", "!Type:Bank", "T15.24", "^"}));
  // Securities in euros: the record's lines are written as they come.
  Execution_Essai euros("c_plus_e");
  // The price already in euros keeps its point and two decimals, yet the bank amount after the
  // header is still converted, from 100 to 15.24.
  euros.convertir(crlf({"!Type:Invst", "NBuy", "I15.24", "!Type:Bank", "T100", "^"}));
  EXPECT_EQ(euros.nouveau(), crlf({"!Type:Invst", "NBuy", "I15.24", "!Type:Bank", "T15.24", "^"}));
}

}  // namespace
}  // namespace orvalis
