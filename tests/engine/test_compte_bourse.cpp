#include <gtest/gtest.h>

#include "base/Windows1252.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

using test::crlf;
using test::Execution_Essai;

// An investment section of one record: its header, the record's lines and "^", in CR LF lines.
std::string section_bourse(const std::vector<std::string>& lignes) {
  std::string texte = "!Type:Invst\r\n";
  for (const auto& l : lignes) texte += l + "\r\n";
  return texte + "^\r\n";
}

std::string bloc(int n) {
  return crlf({" ", en_1252("***** Transaction n° ") + std::to_string(n) + en_1252(" traitée *****"), " "});
}

// Each amount line takes its own amount converted, as a bank amount line: the money that moved.
TEST(CompteBourse, WorkedExampleOfSecuritiesInFrancs) {
  Execution_Essai essai("b_plus_e");
  essai.convertir(crlf({"!Type:Invst", "D1/15'01", "NBuyX", "YFONDS A", "I100", "Q10", "U1,000.00", "T1,000.00", "O50",
                        "L[Banque]", "$1,050.00", "^"}));
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", "D1/15'01", "NBuyX", "YFONDS A", "I15,244902", "Q10", "U152.45",
                                   "T152.45", "O7.62", "L[Banque]", "$160.07", "^"}));
  EXPECT_EQ(essai.corps_compte_rendu(), crlf({en_1252("Code I 100 F = 15,244902 €"), en_1252("Code O 50 F = 7.62 €"),
                                              en_1252("1,050.00F = 160.07 €")}) +
                                            bloc(1));
}

// The amount worked out from price, quantity and commission, for an amount line without an amount.
TEST(CompteBourse, CommissionIsAddedForBuyingActionsAndDeductedForSales) {
  const struct {
    const char* action;
    const char* montant;
  } cas[] = {{"BuyX", "160.07"},    {"Buy", "160.07"},      {"ShrsIn", "160.07"},   {"ReinvDiv", "160.07"},
             {"ReinvSh", "160.07"}, {"ReinvLg", "160.07"},  {"ReinvInt", "160.07"}, {"BuyX    ", "160.07"},
             {"SellX", "144.83"},   {"Sell", "144.83"},     {"SellX   ", "144.83"}, {"ShrsOut", "152.45"},
             {"Div", "152.45"},     {"MiscExp", "152.45"},  {"XIn", "152.45"},      {"Buys", "152.45"},
             {"Reinv", "160.07"},   {"reinvDiv", "152.45"}, {"", "152.45"}};
  for (const auto& c : cas) {
    Execution_Essai essai("b_plus_e");
    essai.convertir(crlf({"!Type:Invst", std::string("N") + c.action, "I100", "Q10", "T", "O50", "^"}));
    EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", std::string("N") + c.action, "I15,244902", "Q10",
                                     std::string("T") + c.montant, "O7.62", "^"}))
        << c.action;
  }
}

TEST(CompteBourse, EachAmountLineTakesItsOwnAmountTheEmptyOnesTheRecordsAmount) {
  const struct {
    const char* choix;
    std::vector<std::string> entree, sortie;
  } cas[] = {
      // 7 500 francs are 1 143.37 euros; price x quantity would give 0.1524 x 7 500 = 1 143.00.
      {"b_plus_e",
       {"NSellX", "I1", "Q7,500", "T7,500.00", "$7,500.00"},
       {"NSellX", "I,152449", "Q7,500", "T1,143.37", "$1,143.37"}},
      {"b_plus_e",
       {"NDiv", "Q3", "O10", "U1,000.00", "T2,000.00", "$3,000.00"},
       {"NDiv", "Q3", "U152.45", "T304.90", "O1.52", "$457.35"}},
      // The U line written before T carries T's amount.
      {"a_plus_e", {"NDiv", "U1.000,00", "T2.000,00"}, {"NDiv", "U152.45", "U304.90", "T304.90"}},
      {"a_plus_d", {"D1/15' 1", "NDiv", "T-2.000,00", "O1.000,00"}, {"D1/15'01", "NDiv", "T-304,90", "O152,45"}},
      {"a_plus_d", {"NIntInc", "U-2.000,00", "$1"}, {"NIntInc", "U-304,90", "$0,15"}},
      // Without an amount of its own: the amount worked out, or without a price the record's own
      // amount (U, T for a Quicken 4/6 source, or the other one), or zero.
      {"b_plus_e",
       {"NBuy", "I100", "Q10", "U1,000.00", "T", "$ "},
       {"NBuy", "I15,244902", "Q10", "U152.45", "T152.45", "$152.45"}},
      {"b_plus_e", {"NDiv", "U", "T1,000.00"}, {"NDiv", "U152.45", "T152.45"}},
      {"b_plus_e", {"NXIn", "T5,000.00", "$"}, {"NXIn", "T762.25", "$762.25"}},
      {"a_plus_d", {"NDiv", "U-1.000,00", "T-2.000,00", "$"}, {"NDiv", "U-152,45", "T-304,90", "$-304,90"}},
      {"b_plus_e", {"NDiv", "$"}, {"NDiv", "$0.00"}},
      // Quicken 6 dates on each side of the length mended in the new file's buffer.
      {"a_plus_d", {"D1/15' 1" + std::string(56, ' '), "NDiv"}, {"D1/15'01" + std::string(56, ' '), "NDiv"}},
      {"a_plus_d", {"D1/15' 1" + std::string(57, ' '), "NDiv"}, {"D1/15'01" + std::string(57, ' '), "NDiv"}},
      {"b_plus_e", {"NBuy", "I0", "Q10", "U"}, {"NBuy", "I0", "Q10", "U0.00"}},
  };
  for (const auto& c : cas) {
    Execution_Essai essai(c.choix);
    essai.convertir(section_bourse(c.entree));
    EXPECT_EQ(essai.nouveau(), section_bourse(c.sortie)) << c.choix << " " << c.entree[0] << " " << c.entree[1];
    EXPECT_EQ(essai.fenetre.messages.size(), 2u) << c.entree[1];  // the two of the end: no fault
  }
}

// The report traces the record's last amount line read, with what it became.
TEST(CompteBourse, TheRecordsTraceLineShowsItsLastAmountLineConverted) {
  Execution_Essai essai("b_plus_e");
  essai.convertir(
      section_bourse({"NSellX", "I1", "Q7,500", "T7,500.00", "$8,427.95", "^", "NBuy", "I100", "Q10", "T"}));
  EXPECT_EQ(essai.corps_compte_rendu(),
            crlf({en_1252("Code I 1 F = ,152449 €"), en_1252("8,427.95F = 1,284.83 €")}) + bloc(1) +
                crlf({en_1252("Code I 100 F = 15,244902 €"), en_1252("F = 152.45 €")}) + bloc(2));
}

TEST(CompteBourse, FixedOrderLastLineOfACodeWinsOthersDropped) {
  Execution_Essai essai("b_plus_e");
  essai.convertir(
      crlf({"!Type:Invst", "$1",  "L[Banque]", "O50",    "Mmemo", "Pdesc",    "T1",       "U1", "Ccleared",    "Q2",
            "Q10",         "I90", "I100",      "YFONDS", "NBuyX", "D1/15'01", "Xinconnu", "",   "!type:invst", "^"}));
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", "D1/15'01", "NBuyX", "YFONDS", "I15,244902", "Q10", "Ccleared",
                                   "U0.15", "T0.15", "Pdesc", "Mmemo", "O7.62", "L[Banque]", "$0.15", "^"}));
}

// A line repeating another's text takes that line's euros; when that other code is read again
// (its last line is the one written), the line that took its euros keeps them.
TEST(CompteBourse, ACodeReadAgainLeavesTheEurosItGaveAnotherLine) {
  const struct {
    std::vector<std::string> entree, sortie;
  } cas[] = {
      {{"NDiv", "U1,000.00", "T1,000.00", "U2,000.00"}, {"NDiv", "U304.90", "T152.45"}},
      {{"NDiv", "U1,000.00", "T1,000.00", "$1,000.00", "T5", "U5"}, {"NDiv", "U0.76", "T0.76", "$152.45"}},
  };
  for (const auto& c : cas) {
    Execution_Essai essai("b_plus_e");
    essai.convertir(section_bourse(c.entree));
    EXPECT_EQ(essai.nouveau(), section_bourse(c.sortie)) << c.entree[1];
  }
}

TEST(CompteBourse, QuickenSixPairCorrectsDatesAndWritesQuickenSixAmounts) {
  Execution_Essai essai("a_plus_d");
  essai.convertir(
      crlf({"!Type:Invst", "D1/15' 1", "NBuyX", "I1234,5", "Q1,5", "O10.000,00", "T", "U9.999.999,00", "^"}));
  // T: 188.1983 x 1.5 = 282.29745, plus the commission.
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", "D1/15'01", "NBuyX", "I188,198312", "Q1,5", "U1.524.490,02",
                                   "T1.806,79", "O1.524,49", "^"}));
}

TEST(CompteBourse, QuantitiesAndPricesGroupedByThreesAreReadWhole) {
  const struct {
    const char* choix;
    std::vector<std::string> entree, sortie;
    const char* trace_prix;
  } cas[] = {
      // 7 500 shares at 1 franc: 0.1524 x 7500.
      {"b_plus_e",
       {"NSellX   ", "I1         ", "Q7,500    ", "T"},
       {"NSellX   ", "I,152449", "Q7,500    ", "T1,143.00"},
       "Code I 1          F = ,152449 \x80"},
      // A price of 1 035.34 francs: 157.8369 x 2.
      {"b_plus_e",
       {"NBuy", "I1,035.34", "Q2", "T"},
       {"NBuy", "I157,836566", "Q2", "T315.67"},
       "Code I 1,035.34 F = 157,836566 \x80"},
      {"b_plus_e",
       {"NBuy", "I9.250", "Q1,081.081", "T"},
       {"NBuy", "I1,410153", "Q1,081.081", "T1,524.54"},
       "Code I 9.250 F = 1,410153 \x80"},
      // A decimal comma keeps its meaning: 12.5 shares, a price of 10.5 francs.
      {"b_plus_e", {"NBuy", "I10,5", "Q12,5"}, {"NBuy", "I1,600715", "Q12,5"}, "Code I 10,5 F = 1,600715 \x80"},
      // Quicken 4/6 form: 1 000 shares at 1 035.34 francs, then 0.125 shares.
      {"a_plus_e",
       {"NBuy", "I1.035,34", "Q1.000", "T"},
       {"NBuy", "I157,836566", "Q1.000", "U157,836.60", "T157,836.60"},
       "Code I 1.035,34 F = 157,836566 \x80"},
      {"a_plus_d",
       {"NBuy", "I1.000", "Q0,125", "T"},
       {"NBuy", "I152,449017", "Q0,125", "T19,06"},
       "Code I 1.000 F = 152,449017 \x80"},
  };
  for (const auto& c : cas) {
    Execution_Essai essai(c.choix);
    essai.convertir(section_bourse(c.entree));
    EXPECT_EQ(essai.nouveau(), section_bourse(c.sortie)) << c.choix << " " << c.entree[1];
    EXPECT_NE(essai.corps_compte_rendu().find(std::string(c.trace_prix) + "\r\n"), std::string::npos)
        << essai.corps_compte_rendu();
    EXPECT_EQ(essai.messages_sans_relecture().size(), 2u) << c.entree[1];  // the two of the end: no fault
  }
}

TEST(CompteBourse, RecordsOfRealExports) {
  // The commission is inside the amount of a transfer of shares in: 26.5 x 94.008451 + 2 000 = 4 491.22 francs.
  Execution_Essai essai("b_plus_e");
  essai.convertir(crlf({"!Type:Invst", "D01/01/95", "CX", "MInitial balance", "T4,491.22", "NShrsIn", "YMicrosoft",
                        "I26.5", "Q94.008451", "O2,000.00", "^", "D01/01/95", "NXIn", "T5,000.00", "$5,000.00", "^"}));
  EXPECT_EQ(essai.nouveau(),
            crlf({"!Type:Invst", "D01/01/95", "NShrsIn", "YMicrosoft", "I4,039899", "Q94.008451", "CX", "T684.68",
                  "MInitial balance", "O304.90", "^", "D01/01/95", "NXIn", "T762.25", "$762.25", "^"}));
}

TEST(CompteBourse, PriceTextsOfTheNewILine) {
  const struct {
    const char* prix;
    const char* ligne;
  } cas[] = {{"I8097.789165", "I1 234,50"}, {"I80981.171435", "I12345,50"}, {"I98.39355", "I15"},
             {"I3.279785", "I,50"},         {"I98.419788", "I15,004"},      {"I14087", "I2 147,54931"}};
  for (const auto& c : cas) {
    Execution_Essai essai("b_plus_e");
    essai.convertir(crlf({"!Type:Invst", "NBuy", c.prix, "^"}));
    EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", "NBuy", c.ligne, "^"})) << c.prix;
  }
}

TEST(CompteBourse, SecuritiesInEurosConvertOnlyTheCommission) {
  Execution_Essai essai("c_plus_e");
  essai.convertir(crlf({"!Type:Invst", "D1/15'01", "NBuyX", "YFONDS", "I15.24", "Q10", "U152.40", "T152.40", "O25",
                        "L[Banque]", "$999.99", "Xautre", "^", "NSellX", "O24.94", "T1,234.50", "$1", "^", ""}));
  EXPECT_EQ(essai.nouveau(),
            crlf({"!Type:Invst", "D1/15'01", "NBuyX", "YFONDS", "I15.24", "Q10", "U152.40", "T152.40", "O3.81",
                  "L[Banque]", "$152.40", "^", "NSellX", "O3.8", "T1,234.50", "$1,234.50", "^"}));
  EXPECT_EQ(essai.corps_compte_rendu(),
            crlf({en_1252("Code O 25 F = 3.81 €"), en_1252("999.99 F = 152.40 €")}) + bloc(1) +
                crlf({en_1252("Code O 24.94 F = 3.8 €"), en_1252("1 F = 1,234.50 €")}) + bloc(2));
}

// A "$" line with no U or T line before it in its record has no amount to take: it stays as read,
// whatever the record before it held.
TEST(CompteBourse, SecuritiesInEurosKeepADollarLineWithoutAmountBeforeIt) {
  Execution_Essai essai("c_plus_e");
  essai.convertir(crlf({"!Type:Invst", "NBuy", "T152.40", "^", "NXOut", "$100.00", "T50.00", "^"}));
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", "NBuy", "T152.40", "^", "NXOut", "$100.00", "T50.00", "^"}));
  EXPECT_EQ(essai.corps_compte_rendu(), bloc(1) + bloc(2));
}

// Securities in euros: lines written as read that follow each other with CR LF between them are
// copied as one run of the input's bytes. Each case, its lines ended as given, must give what the
// same lines ended by LF alone give, where no run is ever made: the new file, the report and the
// messages. Between the ends: a line not written (another code, an empty line) between two that
// are, CR alone, LF then an empty line whose two ends look like CR LF, a commission taken by the
// general path, a record cut short by a header or by the input's end.
TEST(CompteBourse, SecuritiesInEurosCopyRunsOfLinesAsTheyAreWrittenOneByOne) {
  const std::vector<std::string> cas[] = {
      {"D1/15'01\r\n", "NBuyX\r\n", "YFONDS\r\n", "I15.24\r\n", "Q10\r\n", "U152.40\r\n", "T152.40\r\n", "O25\r\n",
       "L[Banque]\r\n", "$999.99\r\n", "^\r\n"},
      {"D1/15'01\r\n", "NBuyX\n", "YFONDS\r", "I15.24\r\n", "Q10\r\n", "T152.40\r", "\n", "L[Banque]\r\n", "^\n"},
      {"D1/15'01\n", "\n", "NBuyX\r\n", "Xautre\r\n", "YFONDS\r\n", "\r\n", "Q10\r\n", "^\r\n"},
      {"NBuyX\r\n", "T152.40\r\n", "Oabc\r\n", "L[Banque]\r\n", "$1\r\n", "^\r\n"},
      {"NXOut\r\n", "$100.00\r\n", "T50.00\r\n", "M\r\n", "^\r\n", "NBuy\r\n", "Q10\r\n", "!Type:Bank\r\n", "T1\r\n"},
      {"NBuy\r\n", "Q10\r\n", "T1,234.50"},
  };
  for (const auto& lignes : cas) {
    std::string texte = "!Type:Invst\r\n", en_lf = "!Type:Invst\n";
    for (const std::string& l : lignes) {
      texte += l;
      const size_t fin = l.find_first_of("\r\n");
      en_lf += l.substr(0, fin) + (fin == std::string::npos ? "" : "\n");
    }
    Execution_Essai essai("c_plus_e"), ligne_a_ligne("c_plus_e");
    essai.convertir(texte);
    ligne_a_ligne.convertir(en_lf);
    EXPECT_EQ(essai.nouveau(), ligne_a_ligne.nouveau()) << texte;
    EXPECT_EQ(essai.corps_compte_rendu(), ligne_a_ligne.corps_compte_rendu()) << texte;
    // The messages, each run's folder named alike.
    const auto messages = [](const Execution_Essai& e) {
      std::vector<std::string> textes;
      for (const auto& m : e.fenetre.messages) {
        std::string t = m.texte;
        for (size_t p; (p = t.find(e.dossier.chemin())) != std::string::npos;)
          t.replace(p, e.dossier.chemin().size(), "~");
        textes.push_back(t);
      }
      return textes;
    };
    EXPECT_EQ(messages(essai), messages(ligne_a_ligne)) << texte;
  }
  // The first case in full: its runs, the commission and the "$" line between them.
  Execution_Essai essai("c_plus_e");
  std::string texte = "!Type:Invst\r\n";
  for (const std::string& l : cas[0]) texte += l;
  essai.convertir(texte);
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", "D1/15'01", "NBuyX", "YFONDS", "I15.24", "Q10", "U152.40", "T152.40",
                                   "O3.81", "L[Banque]", "$152.40", "^"}));
}

TEST(CompteBourse, NumbersFollowTheBankTransactionsAndTheLastRecordNeedsNoCaret) {
  Execution_Essai essai("b_plus_e");
  essai.convertir(crlf({"!Type:Bank", "T1", "^", "T2", "^", "!Type:Invst", "NBuy", "I100", "^", "", "NBuy", "I200"}));
  // The last record, cut short by the end of the file, is written as at a "^" and counts.
  EXPECT_EQ(essai.execution.Numero_Transaction, 4);
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Bank", "T0.15", "^", "T0.30", "^", "!Type:Invst", "NBuy", "I15,244902", "^",
                                   "NBuy", "I30,489803"}));
  const std::string cr = essai.corps_compte_rendu();
  EXPECT_NE(cr.find(en_1252("Code I 200 F = 30,489803 €")), std::string::npos);
  EXPECT_NE(cr.find(en_1252("n° 4 traitée")), std::string::npos);
  EXPECT_EQ(cr.find(en_1252("n° 5 traitée")), std::string::npos);
  EXPECT_EQ(essai.fenetre.messages.size(), 2u);  // the two of the end: the second reading finds it whole
}

// A real export ends its last investment record with the header of its price list, without "^":
// the record is written as at a "^", before the header, and counts as a transaction.
TEST(CompteBourse, ARecordCutShortByAHeaderIsWrittenBeforeIt) {
  for (const char* entete : {"!Type:Prices", "!Option:AutoSwitch", "!Clear:AutoSwitch", "!Type:Bank", "!Account",
                             "!Type:Invst", "!Type:Memorized"}) {
    Execution_Essai essai("b_plus_e");
    essai.convertir(crlf({"!Type:Invst", "D1/10/06", "NShrsIn", "YIntuit", "Q50", "T1,000.00", entete}));
    EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", "D1/10/06", "NShrsIn", "YIntuit", "Q50", "T152.45", entete}))
        << entete;
    EXPECT_EQ(essai.execution.Numero_Transaction, 1) << entete;
    EXPECT_EQ(essai.corps_compte_rendu(), crlf({en_1252("1,000.00F = 152.45 €")}) + bloc(1)) << entete;
  }
  // After an investment header the next record is read afresh; a header right after a "^" adds nothing.
  Execution_Essai essai("a_plus_d");
  essai.convertir(
      crlf({"!Type:Invst", "NBuy", "I100", "Q1", "T", "!Type:Invst", "NDiv", "T10,00", "^", "!Type:Prices"}));
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", "NBuy", "I15,244902", "Q1", "T15,24", "!Type:Invst", "NDiv", "T1,52",
                                   "^", "!Type:Prices"}));
  EXPECT_EQ(essai.execution.Numero_Transaction, 2);
}

// An amount line whose text is not wholly a number of the source's form is written as read, and
// the user is told of it, the second reading too; the rest of the record is converted.
TEST(CompteBourse, AnAmountLineThatIsNotANumberIsWrittenAsRead) {
  const struct {
    const char* choix;
    std::vector<std::string> entree, sortie;
    const char* illisible;
    const char* trace;
  } cas[] = {
      {"b_plus_e",
       {"NBuy", "I100", "Q10", "T42.32CX", "$1,000.00"},
       {"NBuy", "I15,244902", "Q10", "T42.32CX", "$152.45"},
       "T42.32CX",
       "1,000.00F = 152.45 €"},
      {"a_plus_e",
       {"NDiv", "TTherefore, the", "U10,00"},
       {"NDiv", "U1.52", "TTherefore, the"},
       "TTherefore, the",
       "10,00F = 1.52 €"},
      {"b_plus_e", {"NDiv", "T100.00", "$1.000,00"}, {"NDiv", "T15.24", "$1.000,00"}, "$1.000,00", "1.000,00F = "},
  };
  for (const auto& c : cas) {
    Execution_Essai essai(c.choix);
    essai.convertir(section_bourse(c.entree));
    EXPECT_EQ(essai.nouveau(), section_bourse(c.sortie)) << c.illisible;
    // The fault, the second reading that finds the line still in francs, the two of the end.
    ASSERT_EQ(essai.fenetre.messages.size(), 4u) << c.illisible;
    EXPECT_EQ(essai.fenetre.messages[1].titre, "Relecture") << c.illisible;
    EXPECT_EQ(
        essai.fenetre.messages[0].texte,
        en_1252(
            "L’erreur n°  13 a été provoquée par la procédure Traitement_Compte_Bourse sur l 'enregistrement :\r-> ") +
            c.illisible + en_1252("\rCause : Type incompatible"));
    EXPECT_NE(essai.corps_compte_rendu().find(en_1252(c.trace) + "\r\n"), std::string::npos)
        << essai.corps_compte_rendu();
  }
}

// The U and T lines often repeat one text, read once for both: when it is not a number, each line
// is still written as read and told of, under its own text.
TEST(CompteBourse, AmountLinesRepeatingATextThatIsNotANumberAreEachTold) {
  Execution_Essai essai("b_plus_e");
  essai.convertir(section_bourse({"NBuy", "I100", "Q10", "U42.32CX", "T42.32CX", "$42.32CX", "O50"}));
  EXPECT_EQ(essai.nouveau(),
            section_bourse({"NBuy", "I15,244902", "Q10", "U42.32CX", "T42.32CX", "O7.62", "$42.32CX"}));
  std::vector<std::string> fautes;
  for (const auto& m : essai.fenetre.messages)
    if (m.texte.starts_with(en_1252("L’erreur n°  13"))) fautes.push_back(m.texte);
  const auto faute = [](const char* ligne) {
    return en_1252(
               "L’erreur n°  13 a été provoquée par la procédure Traitement_Compte_Bourse sur l 'enregistrement "
               ":\r-> ") +
           ligne + en_1252("\rCause : Type incompatible");
  };
  EXPECT_EQ(fautes, (std::vector<std::string>{faute("U42.32CX"), faute("T42.32CX"), faute("$42.32CX")}));
}

TEST(CompteBourse, AFaultAbandonsTheRecordAndTheRestIsARecordOfItsOwn) {
  Execution_Essai essai("b_plus_e");
  const std::string quantite = "Q" + std::string(33000, '1');
  essai.convertir(crlf({"!Type:Invst", "NBuyX", "I100", quantite, "U1,000.00", "^"}));
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", "U152.45", "^"}));
  ASSERT_EQ(essai.messages_sans_relecture().size(), 3u);  // the fault, then the two messages of the end
  EXPECT_EQ(
      essai.fenetre.messages[0].texte,
      en_1252("L’erreur n°  6 a été provoquée par la procédure Traitement_Compte_Bourse sur l 'enregistrement :\r-> ") +
          quantite + en_1252("\rCause : Dépassement de capacité"));
  EXPECT_EQ(essai.execution.Fautes_Signalées, 1);
}

TEST(CompteBourse, OverflowingPriceCountsAsZeroAndTheRunGoesOn) {
  Execution_Essai essai("a_plus_e");
  essai.convertir(crlf({"!Type:Invst", "NBuyX", "I14086,57", "Q10", "T1.000,00", "^"}));
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Invst", "NBuyX", "I0", "Q10", "U152.45", "T152.45", "^"}));
  EXPECT_EQ(essai.fenetre.messages[0].texte,
            en_1252("L’erreur n°  6 a été provoquée par la procédure Conversion_Euro sur l 'enregistrement :\r"
                    "-> I14086,57\rCause : Dépassement de capacité"));
  EXPECT_NE(essai.corps_compte_rendu().find(en_1252("Code I 14086,57 F = 0 €")), std::string::npos);
}

}  // namespace
}  // namespace orvalis
