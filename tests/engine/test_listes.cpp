// The lists of a multi-account export: balances, limits, budgets and prices in euros, and the
// records that follow an account's block.
#include <gtest/gtest.h>

#include "base/Windows1252.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

using test::crlf;
using test::Execution_Essai;

std::string lignes(const std::vector<std::string_view>& l) {
  std::string texte;
  for (const std::string_view ligne : l) texte.append(ligne).append("\r\n");
  return texte;
}

std::string bloc(int n) {
  return crlf({" ", en_1252("***** Transaction n° ") + std::to_string(n) + en_1252(" traitée *****"), " "});
}

// The lists of a Quicken export: an account list under AutoSwitch, categories, a budget.
std::string listes(const char* solde, const char* limite, const char* releve, const char* budget,
                   const char* prevision) {
  // Builds both the text read and the text expected: only the amounts passed in differ, so any
  // other change to a line shows up as a failure. "B0" is fixed here and the budget's amount is
  // used twice. "R8560" and the bare "T" must come through unchanged.
  return crlf({"!Option:AutoSwitch",
               "!Account",
               "NAsset",
               "DSample Asset",
               "X",
               "TOth A",
               std::string("B") + solde,
               "^",
               "NCredit Card",
               std::string("L") + limite,
               "TCCard",
               "B0",
               std::string("$") + releve,
               "/1/31/06",
               "^",
               "!Clear:AutoSwitch ",
               "!Type:Cat",
               "NAuto:Registration",
               "DAuto Registration",
               "E",
               "T",
               "R8560",
               std::string("B") + budget,
               "^",
               "!Type:Budget",
               "NAuto",
               "DAutomobile Expenses",
               std::string("B") + prevision,
               std::string("B") + prevision,
               "^"});
}

TEST(Listes, BalancesLimitsAndBudgetsTakeTheFormOfABankAmount) {
  // At 6.55957 francs to the euro, 25,000 gives 3,811.23 and 1.00 gives 0.15. The source sets the
  // form read and the target the form written, so a_plus_e reads "25.000,00" and writes
  // "3,811.23".
  const struct {
    const char* choix;
    std::string entree, sortie;
    const char* traces;  // the amounts of the trace lines, in order
  } cas[] = {
      {"b_plus_e", listes("25,000.00", "15,000.00", "-1,234.56", "1.00", "-100.00"),
       listes("3,811.23", "2,286.74", "-188.21", "0.15", "-15.24"), ""},
      {"a_plus_e", listes("25.000,00", "15.000,00", "-1.234,56", "1,00", "-100,00"),
       listes("3,811.23", "2,286.74", "-188.21", "0.15", "-15.24"), ""},
      {"a_plus_d", listes("25.000,00", "15.000,00", "-1.234,56", "1,00", "-100,00"),
       listes("3.811,23", "2.286,74", "-188,21", "0,15", "-15,24"), ""},
  };
  for (const auto& c : cas) {
    Execution_Essai essai(c.choix);
    ASSERT_EQ(essai.convertir(c.entree), Fin_Execution::Terminee);
    std::string sortie = c.sortie;
    // "B0" is an amount too.
    const std::string zero = std::string(c.choix) == "a_plus_d" ? "B0,00" : "B0.00";
    // listes writes "B0" on both sides, while a converted zero has two decimals. The search takes
    // in the line ends so as to hit that whole line and not the start of one such as "B0.15";
    // adding 2 steps over the CR LF.
    sortie.replace(sortie.find("\r\nB0\r\n") + 2, 2, zero);
    EXPECT_EQ(essai.nouveau(), sortie) << c.choix;
    // An ordinary run shows two messages; an error in a line would add its own.
    EXPECT_EQ(essai.fenetre.messages.size(), 2u) << c.choix;
    EXPECT_EQ(essai.execution.Numero_Transaction, 0) << c.choix;  // no record of a list is a transaction
  }
  Execution_Essai essai("b_plus_e");
  essai.convertir(cas[0].entree);
  // Each converted line leaves a trace in the order of the file, the zero balance included, and
  // with no transaction no numbered block appears between them.
  EXPECT_EQ(essai.corps_compte_rendu(),
            crlf({en_1252("Code B 25,000.00 F = 3,811.23 €"), en_1252("Code L 15,000.00 F = 2,286.74 €"),
                  en_1252("Code B 0 F = 0.00 €"), en_1252("Code $ -1,234.56 F = -188.21 €"),
                  en_1252("Code B 1.00 F = 0.15 €"), en_1252("Code B -100.00 F = -15.24 €"),
                  en_1252("Code B -100.00 F = -15.24 €")}));
}

TEST(Listes, TheEuroPairCopiesEveryList) {
  Execution_Essai essai("c_plus_e");
  // The text also holds a price list and a record after an account's block, two things that
  // b_plus_e converts; here the body of the report must stay empty even so.
  const std::string entree = listes("25,000.00", "15,000.00", "-1,234.56", "1.00", "-100.00") +
                             crlf({"!Type:Prices", "\"INTU\",55.400,\"12/12/05\",55.560,53.660,3120461", "^",
                                   "!Account", "NHome", "TOth L", "^", "T500.00", "^"});
  essai.convertir(entree);
  EXPECT_EQ(essai.nouveau(), entree);
  EXPECT_EQ(essai.corps_compte_rendu(), "");
}

TEST(Listes, PricesWithThePriceBandsDecimalsAndAPoint) {
  Execution_Essai essai("b_plus_e");
  // The second, fourth and fifth fields, where present, are prices; the quoted symbol and date and
  // the sixth field are copied. "A,B" shows that a comma within quotes does not split a field. "1
  // 15/16" is 1.9375 francs, hence 0.295370 euro, and 100000 gives 15244.90172, with five decimals
  // where the smaller prices here get six.
  essai.convertir(crlf({"!Type:Prices", "\"INTU\",55.400,\"12/12/05\",55.560,53.660,3120461",
                        "\"PGRWX\",20.390,\"1/10/06\",,,0", "\"WIN\",1 15/16,\" 1/ 2'01\"", "\"A,B\",50 1/2,\"1/3/01\"",
                        "\"BIG\",100000,\"1/4/01\",15/16", "^", "\"XYZ\",n/a,\"1/5/01\",20", "!Type:Bank"}));
  // "n/a" cannot be read as a price: it is copied as it stands, and the 20 after it on the same
  // line is still converted.
  EXPECT_EQ(essai.nouveau(),
            crlf({"!Type:Prices", "\"INTU\",8.445676,\"12/12/05\",8.470067,8.180414,3120461",
                  "\"PGRWX\",3.108435,\"1/10/06\",,,0", "\"WIN\",0.295370,\" 1/ 2'01\"", "\"A,B\",7.698675,\"1/3/01\"",
                  "\"BIG\",15244.90172,\"1/4/01\",0.142921", "^", "\"XYZ\",n/a,\"1/5/01\",3.048980", "!Type:Bank"}));
  // Traces of prices carry no code letter. The empty fields and "n/a" leave none.
  EXPECT_EQ(essai.corps_compte_rendu(),
            crlf({en_1252("55.400 F = 8.445676 €"), en_1252("55.560 F = 8.470067 €"), en_1252("53.660 F = 8.180414 €"),
                  en_1252("20.390 F = 3.108435 €"), en_1252("1 15/16 F = 0.295370 €"), en_1252("50 1/2 F = 7.698675 €"),
                  en_1252("100000 F = 15244.90172 €"), en_1252("15/16 F = 0.142921 €"), en_1252("20 F = 3.048980 €")}));
  // The error's message comes first, ahead of the two of an ordinary run. ASSERT stops the test
  // here, since reading messages[0] from an empty list would be undefined.
  ASSERT_EQ(essai.fenetre.messages.size(), 3u);
  EXPECT_EQ(
      essai.fenetre.messages[0].texte,
      en_1252("L’erreur n°  13 a été provoquée par la procédure Traitement_Ligne_Liste sur l 'enregistrement :\r-> ") +
          "\"XYZ\",n/a,\"1/5/01\",20" + en_1252("\rCause : Type incompatible"));
}

// Outside AutoSwitch an "!Account" block describes one account; the records after it with no
// header of their own are that account's.
TEST(Listes, RecordsAfterAnAccountsBlockFollowItsKind) {
  // transactions counts the records that belong to an account; the account's block and the records
  // of lists are not in it. In the third case the trailing spaces of "TInvst  " do not prevent
  // recognition, and the empty "T" is filled from price and quantity: 10 times 100 francs make
  // 1,000, so 152.45 euros. The count there is 2, one record from each account.
  const struct {
    std::vector<std::string_view> entree, sortie;
    int32_t transactions;
  } cas[] = {
      {{"!Account", "NHome", "TOth L", "B0.00", "^", "D1/1/11", "PHome", "T500.00", "L[Checking]", "^"},
       {"!Account", "NHome", "TOth L", "B0.00", "^", "D1/1/11", "PHome", "T76.22", "L[Checking]", "^"},
       1},
      {{"!Account", "NWallet", "TCash", "^", "D1/2/14", "SExpenses:Dining", "$7.80", "^", "!Type:Cat", "NX", "B10",
        "^"},
       {"!Account", "NWallet", "TCash", "^", "D1/2/14", "SExpenses:Dining", "$1.19", "^", "!Type:Cat", "NX", "B1.52",
        "^"},
       1},
      {{"!Account", "NTitres", "TInvst  ", "^", "NBuy", "I100", "Q10", "T", "^", "!Account", "NCompte", "TBank", "^",
        "T100", "^"},
       {"!Account", "NTitres", "TInvst  ", "^", "NBuy", "I15,244902", "Q10", "T152.45", "^", "!Account", "NCompte",
        "TBank", "^", "T15.24", "^"},
       2},
      // A kind of account whose records are not known: kept as a list.
      {{"!Account", "NPortfolio", "TPort", "B2,651.00", "^", "NIntuit", "B1,000.00", "^"},
       {"!Account", "NPortfolio", "TPort", "B404.14", "^", "NIntuit", "B152.45", "^"},
       0},
      // Several accounts under one header: a record holding a kind of account is another account.
      {{"!Account", "NA", "TBank", "B1,000.00", "^", "NB", "TCCard", "L15,000.00", "B0.00", "^", "!Type:Bank", "T100",
        "^"},
       {"!Account", "NA", "TBank", "B152.45", "^", "NB", "TCCard", "L2,286.74", "B0.00", "^", "!Type:Bank", "T15.24",
        "^"},
       1},
      // Under AutoSwitch every record is an account.
      {{"!Option:AutoSwitch", "!Account", "NA", "TBank", "B1,000.00", "^", "NB", "B100.00", "^", "!Clear:AutoSwitch"},
       {"!Option:AutoSwitch", "!Account", "NA", "TBank", "B152.45", "^", "NB", "B15.24", "^", "!Clear:AutoSwitch"},
       0},
  };
  for (const auto& c : cas) {
    Execution_Essai essai("b_plus_e");
    essai.convertir(lignes(c.entree));
    EXPECT_EQ(essai.nouveau(), lignes(c.sortie)) << c.entree[1];
    EXPECT_EQ(essai.execution.Numero_Transaction, c.transactions) << c.entree[1];
    EXPECT_EQ(essai.fenetre.messages.size(), 2u) << c.entree[1];
  }
}

TEST(Listes, MemorizedLoansAndPrices) {
  Execution_Essai essai("b_plus_e");
  // The lines after the splits are a code digit followed by its value: "625,000.00" is code 6 with
  // 25,000.00, not 625,000, and gives 3,811.23. Codes 1 to 5 are copied, so "54.5" stays as it is.
  // "^^" closes the last record as "^" would.
  essai.convertir(crlf({"!Type:Memorized",
                        "T-50.00",
                        "PSafeway",
                        "KC",
                        "^",
                        "T-1,140.17",
                        "S[Liability]",
                        "$-952.67",
                        "SMortgage Int",
                        "$-187.50",
                        "12/1/06",
                        "24",
                        "30",
                        "412",
                        "54.5",
                        "625,000.00",
                        "725,000.00",
                        "KP",
                        "^",
                        "NSellX",
                        "YIDS New D A",
                        "I22.096936",
                        "Q158.393",
                        "U3,500.00",
                        "KI",
                        "^^"}));
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Memorized",
                                   "T-7.62",
                                   "PSafeway",
                                   "KC",
                                   "^",
                                   "T-173.82",
                                   "S[Liability]",
                                   "$-145.23",
                                   "SMortgage Int",
                                   "$-28.59",
                                   "12/1/06",
                                   "24",
                                   "30",
                                   "412",
                                   "54.5",
                                   "63,811.23",
                                   "73,811.23",
                                   "KP",
                                   "^",
                                   "NSellX",
                                   "YIDS New D A",
                                   "I3,368656",
                                   "Q158.393",
                                   "U533.57",
                                   "KI",
                                   "^^"}));
  // The trace of the second split already gives the adjusted amount. The line about the
  // adjustment, in comma form though the amounts use a point, comes after the splits and before
  // the loan's codes 6 and 7.
  EXPECT_EQ(essai.corps_compte_rendu(),
            crlf({en_1252("Code T -50.00 F = -7.62 €")}) + bloc(1) +
                crlf({en_1252("Code T -1,140.17 F = -173.82 €"), en_1252("Code $ -952.67 F = -145.23 €"),
                      en_1252("Code $ -187.50 F = -28.59 €"),
                      en_1252("Ventilation ajustée : -28,58 € devient -28,59 € pour égaler le total de -173,82 €"),
                      en_1252("Code 6 25,000.00 F = 3,811.23 €"), en_1252("Code 7 25,000.00 F = 3,811.23 €")}) +
                bloc(2) + crlf({en_1252("Code I 22.096936 F = 3,368656 €"), en_1252("Code U 3,500.00 F = 533.57 €")}) +
                bloc(3));
}

}  // namespace
}  // namespace orvalis
