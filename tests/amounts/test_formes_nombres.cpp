/*
 * Checks how numbers are read from texts and written back. Lecture_point_decimal reads leniently
 * with a point and stops at the first character it does not know; the Lecture_regionale functions
 * follow the given settings and fault on any other shape. The writing functions start from a
 * double, a Fixe4 or, for some, a regional text that is read first. Faults are compared by number:
 * 5 for an invalid argument, 6 for an overflow, 13 for a type mismatch.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "amounts/Formes_Nombres.h"
#include "base/Faute.h"

namespace orvalis {
namespace {

// The decimal symbol comes first, then the group separator, which may be empty. \xA0 is the
// no-break space of Windows-1252, distinct from the plain one.
const Reglages_Numeriques virgule_espace{',', " "};
const Reglages_Numeriques virgule_insecable{',', "\xA0"};
const Reglages_Numeriques point_espace{'.', " "};
const Reglages_Numeriques point_virgule_sans{';', ""};

// Returns 0 when f raises nothing; an exception other than Faute goes through and fails the test.
int32_t numero_faute(auto&& f) {
  try {
    f();
  } catch (const Faute& faute) {
    return faute.numero();
  }
  return 0;
}

// Spaces, tabs and line feeds are skipped wherever they stand, even after the sign. A comma, a
// second point, a no-break space or an exponent's e ends the reading, and a text without digits
// before that point reads as 0.
TEST(LecturePointDecimal, ReadsUpToTheFirstForeignCharacter) {
  const struct {
    const char* texte;
    double valeur;
  } cas[] = {
      {"1234.56", 1234.56},
      {"1 234.56", 1234.56},
      {"-12.5", -12.5},
      {"0.01", 0.01},
      {"1,234.56", 1},
      {"1.234,56", 1.234},
      {"12,5", 12},
      {"", 0},
      {"abc", 0},
      {"1\xA0"
       "234.5",
       1},
      {"+7", 7},
      {"\t-\n3 .5", -3.5},
      {"1.2.3", 1.2},
      {".5", 0.5},
      {"--5", 0},
      {"5-3", 5},
      {"1e3", 1},
      {"-", 0},
      {"6.55957", 6.55957},
  };
  for (const auto& c : cas) EXPECT_EQ(Lecture_point_decimal(c.texte), c.valeur) << c.texte;
}

TEST(LecturePointDecimal, HugeAndTinyTextsStayNumbers) {
  // 400 nines exceed the largest double, about 1.8e308: the reading gives infinity instead of
  // raising a fault, and leaves the overflow to the caller.
  EXPECT_TRUE(std::isinf(Lecture_point_decimal(std::string(400, '9'))));
  EXPECT_TRUE(std::isinf(-Lecture_point_decimal("-" + std::string(400, '9'))));
  EXPECT_EQ(Lecture_point_decimal("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(LectureRegionale, ReadsTheRegionalShape) {
  EXPECT_EQ(Lecture_regionale_double("1524,49", virgule_espace), 1524.49);
  EXPECT_EQ(Lecture_regionale_double("-7,62", virgule_espace), -7.62);
  EXPECT_EQ(Lecture_regionale_double("1 524,490172", virgule_espace), 1524.490172);
  EXPECT_EQ(Lecture_regionale_double(" 12", virgule_espace), 12);
  EXPECT_EQ(Lecture_regionale_double("1\xA0"
                                     "524,5",
                                     virgule_insecable),
            1524.5);
  EXPECT_EQ(Lecture_regionale_double("+3.25 ", point_espace), 3.25);
  EXPECT_EQ(Lecture_regionale_double("3;25", point_virgule_sans), 3.25);
}

TEST(LectureRegionale, AnyOtherShapeIsATypeMismatch) {
  // Nothing is read in part here: "1,5x" faults where the lenient reading would stop. "1 524,49"
  // faults because its plain space is not the separator of these settings, and two separators in a
  // row fault as well.
  for (const char* texte : {"", " ", "abc", "1.5", "1 524,49", "12,3,4", "-", "1,5x",
                            "1\xA0\xA0"
                            "5"})
    EXPECT_EQ(numero_faute([&] { Lecture_regionale_double(texte, virgule_insecable); }), 13) << texte;
}

TEST(LectureRegionale, FourDecimalsRoundHalfToEven) {
  const struct {
    const char* texte;
    int64_t dix_milliemes;
  } cas[] = {
      {"15,244950", 152450},
      {"15,244850", 152448},
      {"15,2449501", 152450},
      {"15,24485", 152448},
      {"15,24486", 152449},
      {"1 524,490172", 15244902},
      {"-15,244950", -152450},
      {"-0,00005", 0},
      {"0,00015", 2},
      {"7,62", 76200},
      {"922337203685477,5807", INT64_MAX},
      {"-922337203685477,5808", INT64_MIN},
  };
  // The value is held in ten-thousandths: 15,244850 is 152448.5 of them, a tie that goes to the
  // even 152448, while 15,2449501 lies past its tie and goes up to 152450.
  for (const auto& c : cas)
    EXPECT_EQ(Lecture_regionale_fixe(c.texte, virgule_espace).dix_milliemes, c.dix_milliemes) << c.texte;
  EXPECT_EQ(numero_faute([] { Lecture_regionale_fixe("922337203685477,5808", virgule_espace); }), 6);
  // The limit applies after rounding: the last digits, 58075, are a tie between 5807 and 5808, and
  // the even 5808 is one more than INT64_MAX allows.
  EXPECT_EQ(numero_faute([] { Lecture_regionale_fixe("922337203685477,58075", virgule_espace); }), 6);
  EXPECT_EQ(numero_faute([] { Lecture_regionale_fixe("99999999999999999999", virgule_espace); }), 6);
}

TEST(FormeRegionale, DigitsWithoutTrailingZeros) {
  const struct {
    double valeur;
    const char* texte;
  } cas[] = {
      {1524.49, "1524,49"},
      {15.2, "15,2"},
      {1, "1"},
      {-7.62, "-7,62"},
      {0.01, "0,01"},
      {0.1 + 0.2, "0,3"},
      {0, "0"},
      {-0.0, "0"},
      {152.449 * 1.0, "152,449"},
      {15.2449 * 10, "152,449"},
      {21474836.47, "21474836,47"},
      {1e15, "1000000000000000"},
  };
  // Fifteen significant digits hide the binary error: 0.1 + 0.2 is 0.30000000000000004 and prints
  // 0,3. Negative zero loses its sign, and 1e15 is written out without an exponent.
  for (const auto& c : cas) EXPECT_EQ(Forme_regionale(c.valeur, ','), c.texte) << c.valeur;
  EXPECT_EQ(Forme_regionale(0.5, '.'), "0.5");
  EXPECT_EQ(Forme_regionale(Fixe4{1600690}, ','), "160,069");
  EXPECT_EQ(Forme_entier(-42), "-42");
}

TEST(FormeSignee, SignPlaceAndNoLeadingZero) {
  // A space holds the place of the plus sign, and the zero before the point is dropped except for
  // zero itself.
  EXPECT_EQ(Forme_signee(6.0), " 6");
  EXPECT_EQ(Forme_signee(-3.0), "-3");
  EXPECT_EQ(Forme_signee(0.0), " 0");
  EXPECT_EQ(Forme_signee(0.5), " .5");
  EXPECT_EQ(Forme_signee(-0.25), "-.25");
  EXPECT_EQ(Forme_signee(1525.30481), " 1525.30481");
  // The text is read under the regional settings, but the result has a point and no groups
  // whatever those are.
  EXPECT_EQ(Forme_signee("1 525,304810", virgule_espace), " 1525.30481");
  EXPECT_EQ(Forme_signee_entier(6), " 6");
  EXPECT_EQ(Forme_signee_entier(-3), "-3");
}

TEST(FormatMotif, WorkedExamples) {
  const struct {
    double valeur;
    const char* motif;
    const char* texte;
  } cas[] = {
      {1234.5, "##,##0.00", "1 234,50"},
      {1234567.891, "##,##0.00", "1 234 567,89"},
      {1234567.891, "####0.00", "1234567,89"},
      {0.5, "##,##0.00", "0,50"},
      {-7.62, "##,##0.00", "-7,62"},
      {12, "##,##0.000000", "12,000000"},
      {152.449017, "##,##0.000000", "152,449017"},
      {9999.99, "##,##0.00", "9 999,99"},
      {1.005, "##,##0.00", "1,01"},
      {0.125, "##,##0.00", "0,13"},
      {0.005, "##,##0.00", "0,01"},
      {1234.5, "####0.00", "1234,50"},
      {-0.004, "##,##0.00", "0,00"},
      {999.995, "##,##0.00", "1 000,00"},
      {123, "##,##0.00", "123,00"},
      {1234567890.12, "##,##0.00", "1 234 567 890,12"},
  };
  // Halves go away from zero, not to even: 0.125 gives 0,13. They are judged on the decimal
  // digits, since 1.005, stored slightly below that value, still gives 1,01. A carry can open a
  // group, as 999.995 does, and a negative value rounded to zero loses its minus.
  for (const auto& c : cas)
    EXPECT_EQ(Format_motif(c.valeur, c.motif, virgule_espace), c.texte) << c.valeur << " " << c.motif;
  EXPECT_EQ(Format_motif("1524,49", "##,##0.00", virgule_espace), "1 524,49");
  EXPECT_EQ(Format_motif(1234.5, "##,##0.00", point_espace), "1 234.50");
  EXPECT_EQ(Format_motif(1234.5, "##,##0.00", virgule_insecable),
            "1\xA0"
            "234,50");
  EXPECT_EQ(Format_motif(9999.99, "##,##0.00", point_virgule_sans), "9999;99");
  EXPECT_EQ(numero_faute([] { Format_motif("abc", "##,##0.00", virgule_espace); }), 13);
}

// The 15 significant digits are those that "%.15g" prints in the C locale.
TEST(Chiffres15, MatchTheCorrectlyRoundedDecimalForm) {
  // The fixed seed makes each run try the same values.
  std::mt19937_64 alea(20261222);
  std::uniform_real_distribution<double> mantisse(-1.0, 1.0);
  std::uniform_int_distribution<int> exposant(-6, 16);
  const Reglages_Numeriques point{'.', ""};
  for (int i = 0; i < 20000; ++i) {
    const double v = mantisse(alea) * std::pow(10.0, exposant(alea));
    char attendu[64];
    std::snprintf(attendu, sizeof attendu, "%.15g", v);
    const double relu = std::strtod(attendu, nullptr);
    // The numbers are compared, not the texts: "%.15g" turns to an exponent for very small or
    // large values, which Forme_regionale does not write.
    EXPECT_EQ(Lecture_regionale_double(Forme_regionale(v, '.'), point), relu) << attendu;
  }
  // An exact tie at the 16th digit goes to the even digit.
  EXPECT_EQ(Forme_regionale(100000000000000.5, ','), "100000000000000");
  EXPECT_EQ(Forme_regionale(100000000000001.5, ','), "100000000000002");
  EXPECT_EQ(numero_faute([] { chiffres_15(INFINITY); }), 6);
}

// Readings are correctly rounded, short decimals and long ones alike.
TEST(LecturePointDecimal, MatchesTheCorrectlyRoundedReading) {
  std::mt19937_64 alea(6559570);
  std::uniform_int_distribution<int> longueur(1, 20), chiffre(0, 9);
  for (int i = 0; i < 20000; ++i) {
    std::string texte = alea() % 2 ? "-" : "";
    // Up to 20 digits before the point and 19 after it go well past what a double holds exactly.
    // With no decimals the text ends with its point.
    const int entiers = longueur(alea), decimales = longueur(alea) - 1;
    for (int k = 0; k < entiers; ++k) texte += static_cast<char>('0' + chiffre(alea));
    texte += '.';
    for (int k = 0; k < decimales; ++k) texte += static_cast<char>('0' + chiffre(alea));
    EXPECT_EQ(Lecture_point_decimal(texte), std::strtod(texte.c_str(), nullptr)) << texte;
  }
}

TEST(CodeCaractere, FirstCharacterOrInvalidArgument) {
  EXPECT_EQ(Code_caractere(","), 44);
  // The byte counts as unsigned: 160, not -96.
  EXPECT_EQ(Code_caractere("\xA0x"), 160);
  EXPECT_EQ(numero_faute([] { Code_caractere(""); }), 5);
}

// Only the first two characters decide: "12 345,5" has its space in third place and fails.
TEST(TestChiffreEspace, DigitThenPlainSpace) {
  EXPECT_TRUE(Test_chiffre_espace("1 234,5"));
  EXPECT_TRUE(Test_chiffre_espace("1 "));
  EXPECT_FALSE(Test_chiffre_espace("12 345,5"));
  EXPECT_FALSE(
      Test_chiffre_espace("1\xA0"
                          "234,5"));
  EXPECT_FALSE(Test_chiffre_espace("1"));
  EXPECT_FALSE(Test_chiffre_espace("a 1"));
}

}  // namespace
}  // namespace orvalis
