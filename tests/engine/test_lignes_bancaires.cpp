/*
 * Runs whole conversions of small bank and investment texts and compares the new file, and in some
 * tests the report, byte for byte. A test builds an Execution_Essai for one pair of source and
 * target, hands a text to convertir, then reads the new file, the body of the report, or what the
 * run left in execution and in the window. Expected reports are put together from the lines of
 * converted amounts and the numbered blocks of bloc. Where one object converts twice, the checks
 * after each call concern that run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Windows1252.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

using test::crlf;
using test::Execution_Essai;

// The lines around the number hold one space each; they are not empty.
std::string bloc(int n) {
  return crlf({" ", en_1252("***** Transaction n° ") + std::to_string(n) + en_1252(" traitée *****"), " "});
}

TEST(LignesBancaires, CopiesConvertsAndNumbersTheTransactions) {
  Execution_Essai essai("b_plus_e");
  ASSERT_EQ(essai.convertir(crlf({"!Type:Bank", "D1/15' 1", "T-1,234.56", "PMarch\xE9", "", " note", "^", "D1/16'01",
                                  "t100", "u100", "^ fin", "D1/17'01", "T50", "S[Epargne]", "$50", "^"})),
            Fin_Execution::Terminee);
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Bank", "D1/15' 1", "T-188.21", "PMarch\xE9", "", " note", "^", "D1/16'01",
                                   "T15.24", "U15.24", "^ fin", "D1/17'01", "T7.62", "S[Epargne]", "$7.62", "^"}));
  // The code is told in capitals even for "t100" and "u100", and the converted amounts of a
  // transaction come before its numbered block.
  EXPECT_EQ(essai.corps_compte_rendu(),
            crlf({en_1252("Code T -1,234.56 F = -188.21 €")}) + bloc(1) +
                crlf({en_1252("Code T 100 F = 15.24 €"), en_1252("Code U 100 F = 15.24 €")}) + bloc(2) +
                crlf({en_1252("Code T 50 F = 7.62 €"), en_1252("Code $ 50 F = 7.62 €")}) + bloc(3));
}

TEST(LignesBancaires, OnlyQuickenSixTargetsGetTheDateCorrection) {
  for (const char* choix : {"a_plus_e", "b_plus_e", "c_plus_e"}) {
    Execution_Essai essai(choix);
    essai.convertir(crlf({"D1/15' 1", "^"}));
    EXPECT_EQ(essai.nouveau(), crlf({"D1/15' 1", "^"})) << choix;
  }
  // The space after the apostrophe becomes a zero, "' 1" giving "'01"; "'10" has no space to fill
  // and stays.
  Execution_Essai essai("a_plus_d");
  essai.convertir(crlf({"D1/15' 1", "d2/1' 2", "D1/15'10", "D12/31'99", "^"}));
  EXPECT_EQ(essai.nouveau(), crlf({"D1/15'01", "d2/1'02", "D1/15'10", "D12/31'99", "^"}));
  // Investment dates alike.
  essai.convertir(crlf({"!Type:Invst", "D1/15'10", "NDiv", "T100", "^", "D1/15' 9", "NDiv", "T100", "^"}));
  EXPECT_EQ(essai.nouveau(),
            crlf({"!Type:Invst", "D1/15'10", "NDiv", "T15,24", "^", "D1/15'09", "NDiv", "T15,24", "^"}));
}

// A date line is mended where it is written when short, through its own text when long: the same
// bytes either side of that length, an apostrophe at its very end left alone.
TEST(LignesBancaires, LongDateLinesAreMendedAsShortOnes) {
  std::string lues, ecrites;
  const auto ajouter = [](std::string& texte, const std::string& ligne) { texte += ligne + "\r\n"; };
  for (const size_t longueur : {size_t{8}, size_t{255}, size_t{256}, size_t{257}, size_t{4000}}) {
    // Eight bytes are taken off for the fixed part, "D1/15' 1" or "D1/15/0" with its closing
    // apostrophe, so each line is exactly longueur bytes long.
    const std::string suite(longueur - 8, 'x');
    ajouter(lues, "D1/15' 1" + suite);
    ajouter(ecrites, "D1/15'01" + suite);
    const std::string fin_apostrophe = "D1/15/0" + std::string(longueur - 8, ' ') + "'";
    ajouter(lues, fin_apostrophe);
    ajouter(ecrites, fin_apostrophe);
  }
  ajouter(lues, "^");
  ajouter(ecrites, "^");
  Execution_Essai essai("a_plus_d");
  ASSERT_EQ(essai.convertir(lues), Fin_Execution::Terminee);
  EXPECT_EQ(essai.nouveau(), ecrites);
}

TEST(LignesBancaires, InvestmentHeaderIsRecognisedWithItsLetterCase) {
  Execution_Essai essai("b_plus_e");
  essai.convertir(crlf({"!type:invst", "NBuyX", "T100", "^"}));
  EXPECT_EQ(essai.nouveau(), crlf({"!type:invst", "NBuyX", "T15.24", "^"}));
  // The amount is converted under either header; Section_Bourse is what tells them apart, 0 here
  // and 2 after the header with its capitals.
  EXPECT_EQ(essai.execution.Section_Bourse, 0);
  essai.convertir(crlf({"!Type:Invst", "NBuyX", "T100", "^"}));
  EXPECT_EQ(essai.execution.Section_Bourse, 2);
}

// Whatever the input's line ends, every line of the new file ends with CR LF, those written as read
// included, and each transaction is told.
TEST(LignesBancaires, LinesWrittenAsReadWhateverTheirEnds) {
  const std::vector<std::string> lignes{"!Type:Bank", "D1/15'01", "T100", "N12", "Pa", "",    "La", "^",
                                        "D1/16'01",   "Mb",       "^",    "C*",  "^",  "T50", "Pc", "^"};
  for (const char* fin : {"\r\n", "\n", "\r", "mixed"}) {
    std::string texte;
    for (size_t i = 0; i < lignes.size(); ++i)
      texte += lignes[i] + (fin == std::string("mixed") ? (i % 3 == 0 ? "\n" : "\r\n") : fin);
    Execution_Essai essai("b_plus_e");
    ASSERT_EQ(essai.convertir(texte), Fin_Execution::Terminee) << fin;
    EXPECT_EQ(essai.nouveau(), crlf({"!Type:Bank", "D1/15'01", "T15.24", "N12", "Pa", "", "La", "^", "D1/16'01", "Mb",
                                     "^", "C*", "^", "T7.62", "Pc", "^"}))
        << fin;
    // The second and third transactions hold no amount, so their blocks follow with no line before
    // them.
    EXPECT_EQ(essai.corps_compte_rendu(), crlf({en_1252("Code T 100 F = 15.24 €")}) + bloc(1) + bloc(2) + bloc(3) +
                                              crlf({en_1252("Code T 50 F = 7.62 €")}) + bloc(4))
        << fin;
  }
}

// The progress is told at the lines that complete a tenth and at the last one, on lines written as read.
TEST(LignesBancaires, LinesWrittenAsReadTellEveryTenth) {
  Execution_Essai essai("b_plus_e");
  std::string texte = "!Type:Bank\r\n";
  // Fifty lines with the header, so each tenth is five lines; the last tenth is told as the end of
  // the run and not as 100 percent.
  for (int i = 1; i < 50; ++i) texte += "Pligne\r\n";
  ASSERT_EQ(essai.convertir(texte), Fin_Execution::Terminee);
  std::vector<std::string> attendus{en_1252("Traitement en cours.")};
  for (int dixieme = 1; dixieme <= 9; ++dixieme)
    attendus.push_back(en_1252("Traitement en cours, ") + std::to_string(dixieme * 10) + en_1252("% réalisé."));
  attendus.push_back(en_1252("Traitement terminé."));
  EXPECT_EQ(essai.fenetre.etats, attendus);
  EXPECT_EQ(essai.fenetre.barre_ligne, 50);
  EXPECT_EQ(essai.nouveau(), texte);
}

}  // namespace
}  // namespace orvalis
