/*
 * Runs single records through Création_Nouvel_Enregistrement and compares what it leaves behind:
 * the text of the new file, the trace line of the report and the messages of the window. A test
 * bench holds all of that state, so the regional settings, the record in Enr and its letter in
 * Code must be in place before the call. Amounts that read well are converted at 6.55957 francs to
 * the euro, while the faulty ones differ in whether the record is still written. The last test
 * does the same for the formatting of a price, which rewrites its text in place.
 */
#include <gtest/gtest.h>

#include "base/Windows1252.h"
#include "engine/Creation_Nouvel_Enregistrement.h"
#include "support/Banc_Essai.h"

namespace orvalis {
namespace {

using test::Banc_Essai;
using test::crlf;

struct Sorties {
  std::string nouveau, compte_rendu;
};

// Code gets the capital of the record's first letter while Enr keeps the letter as read, which is
// how "t-1,234.56" comes out as "T-188.21". The cast to unsigned char is needed because toupper is
// undefined for a negative char.
Sorties reecrire(const std::string& choix, std::string ligne, char decimal = ',', const std::string& separateur = " ") {
  Banc_Essai banc(choix);
  banc.reglages(decimal, separateur);
  auto& e = banc.execution();
  e.Enr = ligne;
  e.Code = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(ligne[0]))));
  Création_Nouvel_Enregistrement(banc.contexte());
  return {banc.nouveau(), banc.compte_rendu()};
}

TEST(CreationNouvelEnregistrement, EachPairWritesTheFormOfItsTarget) {
  // 1,234.56 / 6.55957 = 188.207, hence 188.21. Under a_plus_e a T record gives a U record and
  // then a T record, and a U record gives nothing in the new file but still has its trace line. A
  // letter with no amount counts as zero.
  const struct {
    const char* choix;
    const char* ligne;
    std::string nouveau;
    const char* trace;
  } cas[] = {
      {"b_plus_e", "T-1,234.56", crlf({"T-188.21"}), "Code T -1,234.56 F = -188.21 €"},
      {"c_plus_e", "U15,000.00", crlf({"U2,286.74"}), "Code U 15,000.00 F = 2,286.74 €"},
      {"b_plus_e", "$100000000", crlf({"$15,244,901.72"}), "Code $ 100000000 F = 15,244,901.72 €"},
      {"a_plus_d", "T-1.234,56", crlf({"T-188,21"}), "Code T -1.234,56 F = -188,21 €"},
      {"a_plus_d", "T-10.000.000,00", crlf({"T-1.524.490,17"}), "Code T -10.000.000,00 F = -1.524.490,17 €"},
      {"a_plus_e", "T-1.234,56", crlf({"U-188.21", "T-188.21"}), "Code T -1.234,56 F = -188.21 €"},
      {"a_plus_e", "U-1.234,56", "", "Code U -1.234,56 F = -188.21 €"},
      {"a_plus_e", "$10.000,00", crlf({"$1,524.49"}), "Code $ 10.000,00 F = 1,524.49 €"},
      {"b_plus_e", "T", crlf({"T0.00"}), "Code T  F = 0.00 €"},
      {"a_plus_d", "T", crlf({"T0,00"}), "Code T  F = 0,00 €"},
      {"b_plus_e", "t-1,234.56", crlf({"T-188.21"}), "Code T -1,234.56 F = -188.21 €"},
  };
  for (const auto& c : cas) {
    const Sorties s = reecrire(c.choix, c.ligne);
    EXPECT_EQ(s.nouveau, c.nouveau) << c.choix << " " << c.ligne;
    EXPECT_EQ(s.compte_rendu, en_1252(c.trace) + "\r\n") << c.choix << " " << c.ligne;
  }
}

TEST(CreationNouvelEnregistrement, SameTextsUnderEverySupportedRegionalSetting) {
  // The regional decimal sign may be the very character a source form uses for thousands, such as
  // the point of "12.345.678,90" under '.'; the result must still follow the pair and not the
  // setting.
  for (const auto& [decimal, separateur] :
       {std::pair{',', std::string(" ")}, std::pair{',', std::string("\xA0")}, std::pair{'.', std::string(" ")}}) {
    EXPECT_EQ(reecrire("b_plus_e", "T-12,345,678.90", decimal, separateur).nouveau, crlf({"T-1,882,086.62"}));
    EXPECT_EQ(reecrire("a_plus_d", "T-12.345.678,90", decimal, separateur).nouveau, crlf({"T-1.882.086,62"}));
  }
}

TEST(CreationNouvelEnregistrement, AFaultEndsTheTraceLineWhereItStands) {
  Banc_Essai banc("a_plus_d");
  auto& e = banc.execution();
  // Forty thousand digits still have the form of an amount, so this ends in fault 6 and not 13:
  // nothing is written, and the trace stops after "F = ".
  const std::string ligne = "T" + std::string(40000, '1');
  e.Enr = ligne;
  e.Code = "T";
  Création_Nouvel_Enregistrement(banc.contexte());
  EXPECT_EQ(banc.nouveau(), "");
  EXPECT_EQ(banc.compte_rendu(), "Code T " + std::string(40000, '1') + " F = \r\n");
  const auto& m = banc.fenetre().messages;
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].texte.find(en_1252("n°  6 a été provoquée par la procédure Création_Nouvel_Enregistrement sur")),
            std::string::npos);
}

// A line whose text is not wholly an amount of the source's form (text glued on by a missing line
// break, a line of text that begins with T) is written as read and told; the euro pair converts as
// it always did.
TEST(CreationNouvelEnregistrement, ALineThatIsNotAnAmountIsWrittenAsRead) {
  // Here the form is wrong for the pair: the other pair's separators, a group of two digits, or
  // letters at the end. "U12.50" is written although a readable U record under a_plus_e is not.
  const struct {
    const char* choix;
    const char* ligne;
    std::string nouveau;
    const char* trace;
  } cas[] = {
      {"b_plus_e", "T42.32CX", crlf({"T42.32CX"}), "Code T 42.32CX F = "},
      {"b_plus_e", "TTherefore, the", crlf({"TTherefore, the"}), "Code T Therefore, the F = "},
      {"b_plus_e", "T1.234,56", crlf({"T1.234,56"}), "Code T 1.234,56 F = "},
      {"b_plus_e", "T12,34.00", crlf({"T12,34.00"}), "Code T 12,34.00 F = "},
      {"a_plus_e", "T-1,234.56", crlf({"T-1,234.56"}), "Code T -1,234.56 F = "},
      {"a_plus_e", "U12.50", crlf({"U12.50"}), "Code U 12.50 F = "},
      {"a_plus_d", "$0.00", crlf({"$0.00"}), "Code $ 0.00 F = "},
  };
  for (const auto& c : cas) {
    Banc_Essai banc(c.choix);
    auto& e = banc.execution();
    e.Enr = c.ligne;
    e.Code = std::string(1, c.ligne[0]);
    Création_Nouvel_Enregistrement(banc.contexte());
    const auto messages = banc.fenetre().messages;
    EXPECT_EQ(banc.nouveau(), c.nouveau) << c.choix << " " << c.ligne;
    EXPECT_EQ(banc.compte_rendu(), en_1252(c.trace) + "\r\n") << c.choix << " " << c.ligne;
    ASSERT_EQ(messages.size(), 1u) << c.ligne;
    EXPECT_EQ(messages[0].texte,
              en_1252("L’erreur n°  13 a été provoquée par la procédure Création_Nouvel_Enregistrement sur "
                      "l 'enregistrement :\r-> ") +
                  c.ligne + en_1252("\rCause : Type incompatible"));
  }
  // These still read as amounts: outer spaces, a plus sign, no digit before the point, or blanks
  // for zero. "-1.234" under a_plus_d is 1234 francs, thus 188,12, and c_plus_e drops the "CX" and
  // converts 42.32 to 6.45.
  const struct {
    const char* choix;
    const char* ligne;
    std::string nouveau;
  } lisibles[] = {
      {"b_plus_e", "T 1,234.56 ", crlf({"T188.21"})}, {"b_plus_e", "T.50", crlf({"T0.08"})},
      {"b_plus_e", "T   ", crlf({"T0.00"})},          {"b_plus_e", "T+100", crlf({"T15.24"})},
      {"a_plus_d", "T-1.234", crlf({"T-188,12"})},    {"c_plus_e", "T42.32CX", crlf({"T6.45"})},
  };
  for (const auto& c : lisibles) {
    EXPECT_EQ(reecrire(c.choix, c.ligne).nouveau, c.nouveau) << c.choix << " " << c.ligne;
  }
}

// Trailing zeros go, but two decimals stay unless all are zero: "12,500000" gives "12,50" and
// "15,000000" gives "15". A lone zero before the comma is dropped. The thousands space stays only
// after a single digit and with decimals left, so "1 234,00" becomes "1234".
TEST(FormatCoursValeurPourNouvelEnregistrement, CommaFormOfTheEuroPrice) {
  Banc_Essai banc;
  const struct {
    const char* recu;
    const char* rendu;
  } cas[] = {
      {"15,244902", "15,244902"}, {"3 048,98034", "3 048,98034"}, {"12 345,67800", "12345,678"}, {"12,500000", "12,50"},
      {"0,500000", ",50"},        {"15,004000", "15,004"},        {"15,000000", "15"},           {"0,000000", "0"},
      {"1 234,50", "1 234,50"},   {"12 345,50", "12345,50"},      {"1 234,00", "1234"},
  };
  for (const auto& c : cas) {
    std::string t = c.recu;
    Format_Cours_Valeur_Pour_Nouvel_Enregistrement(banc.contexte(), t);
    EXPECT_EQ(t, c.rendu) << c.recu;
  }
  std::string illisible = "abc";
  Format_Cours_Valeur_Pour_Nouvel_Enregistrement(banc.contexte(), illisible);
  EXPECT_EQ(illisible, "abc");
  // The bench is shared with the cases above, so a count of one also proves that none of them
  // raised a message.
  ASSERT_EQ(banc.fenetre().messages.size(), 1u);
  EXPECT_NE(banc.fenetre().messages[0].texte.find("n\xB0  13 a"), std::string::npos);
}

}  // namespace
}  // namespace orvalis
