// The plain amount's reading and the cents' writing on their own, with the shapes the header names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "amounts/Conversion_Euro.h"
#include "amounts/Formes_Nombres.h"
#include "amounts/Montant_Direct.h"
#include "amounts/Reecritures.h"

namespace orvalis {
namespace {

// Digits may stand ungrouped or wholly grouped by threes, never a mix: "1234567.89" has the first
// shape, but "1234,567.89" is refused, and so is a first group that is a lone zero, as in
// "0,234,567.89". The rows set the limit at 15 digits: 123456789012345 is read, 1234567890123456
// is not. Surrounding spaces, a plus sign and an exponent are refused rather than skipped.
TEST(LireMontantSimple, ReadsThePlainAmountsOfTheFormIntoTheirDigits) {
  const struct {
    // Near-misses sit right beside the digits in the character table: '/' comes just before '0'
    // and ':' just after '9', while \xB7 and \xB9 are '7' and '9' with the high bit set. A digit
    // test that is off by one, or that drops that bit, would accept them. The \xB7 literal is cut
    // in two because the '4' after it would otherwise join the hexadecimal escape.
    const char* texte;
    // The form decides what a point means: "12.345" under Quicken_4_6 is twelve thousand three
    // hundred and forty-five, mantissa 12345 with no decimals, because there the point groups
    // thousands.
    Forme_Texte forme;
    bool lu;
    // The sign is held apart from the digits. This field and the two below have defaults so that a
    // refused row can stop after its verdict.
    bool negatif = false;
    // All the digits of the text as one integer, separators dropped; the amount is this divided by
    // ten to the power of decimales. "-1,234.56" gives 123456 with 2 decimals, and
    // "-0000000000000.01" gives 1 with 2 decimals.
    uint64_t mantisse = 0;
    int32_t decimales = 0;
  } cas[] = {
      {"-1,234.56", Forme_Texte::US, true, true, 123456, 2},
      {".50", Forme_Texte::US, true, false, 50, 2},
      {"12.", Forme_Texte::US, true, false, 12, 0},
      {"0", Forme_Texte::US, true, false, 0, 0},
      {"-1.234,56", Forme_Texte::Quicken_4_6, true, true, 123456, 2},
      {"123,456,789,012.345", Forme_Texte::US, true, false, 123456789012345, 3},
      {"123456789012345", Forme_Texte::US, true, false, 123456789012345, 0},
      {"1234567890123456", Forme_Texte::US, false},
      {"1,234,567,890,123,456", Forme_Texte::US, false},
      {"99999999999999999999999", Forme_Texte::US, false},  // beyond 64 bits too
      {"", Forme_Texte::US, false},
      {"-", Forme_Texte::US, false},
      {".", Forme_Texte::US, false},
      {" 12", Forme_Texte::US, false},
      {"12 ", Forme_Texte::US, false},
      {"+5", Forme_Texte::US, false},
      {"1e5", Forme_Texte::US, false},
      {"1,2345.6", Forme_Texte::US, false},
      {"12,34", Forme_Texte::US, false},
      {"1,23", Forme_Texte::US, false},
      {"1234,567", Forme_Texte::US, false},
      {"0,123", Forme_Texte::US, false},
      {",123", Forme_Texte::US, false},
      {"1,234,", Forme_Texte::US, false},
      {"1.2.3", Forme_Texte::US, false},
      {"1.234,56", Forme_Texte::US, false},
      {"1,234.56", Forme_Texte::Quicken_4_6, false},
      {"12,5", Forme_Texte::Quicken_4_6, true, false, 125, 1},
      {"12.345", Forme_Texte::Quicken_4_6, true, false, 12345, 0},
      // Two decimals near the limits, and near-misses: the characters either side of the digits.
      {"1.23", Forme_Texte::US, true, false, 123, 2},
      {"-54,408.42", Forme_Texte::US, true, true, 5440842, 2},
      {"1,234,567,890.12", Forme_Texte::US, true, false, 123456789012, 2},
      {"-9,999,999,999.99", Forme_Texte::US, true, true, 999999999999, 2},
      {"9876543210123.45", Forme_Texte::US, true, false, 987654321012345, 2},
      {"-0000000000000.01", Forme_Texte::US, true, true, 1, 2},
      {"12.345.678,90", Forme_Texte::Quicken_4_6, true, false, 1234567890, 2},
      {"1234,567.89", Forme_Texte::US, false},
      {"0,234,567.89", Forme_Texte::US, false},
      {",234,567.89", Forme_Texte::US, false},
      {"1,234567.89", Forme_Texte::US, false},
      {"12,345.6:", Forme_Texte::US, false},
      {"12,345.6/", Forme_Texte::US, false},
      {"12,3\xB7"
       "45.67",
       Forme_Texte::US, false},
      {"1,234.5\xB9", Forme_Texte::US, false},
  };
  for (const auto& c : cas) {
    Montant_Francs m;
    // ASSERT rather than EXPECT, since the fields of m mean nothing to compare once the verdict
    // itself is wrong. The quotation marks make an empty text or an outer space visible in the
    // failure message.
    ASSERT_EQ(Lire_montant_simple(c.texte, c.forme, m), c.lu) << "«" << c.texte << "»";
    // What a refused reading leaves in m is not part of what this test requires.
    if (!c.lu) continue;
    EXPECT_EQ(m.negatif, c.negatif) << c.texte;
    EXPECT_EQ(m.mantisse, c.mantisse) << c.texte;
    EXPECT_EQ(m.decimales, c.decimales) << c.texte;
  }
}

// A plain amount of Quicken 4/6's form in a run of a US source: the value that the general reading
// gives once every comma is removed (the point-decimal reading, which stops at a second point), on
// the shapes of that form and hostile texts around them.
TEST(ConvertirQ4LuCommeUS, GivesTheGeneralReadingOfAUsSource) {
  // In a US source the comma is dropped and the point is decimal, so "-331,75" is worth -33175
  // francs and "-1.234,56" becomes "-1.23456". These values look odd for amounts written in the
  // Quicken 4/6 form, but they are what the general path yields and the short path has to match
  // them.
  const struct {
    const char* texte;
    bool pris;
    // The expected value is written out by hand, so that an error shared by the short path and the
    // general reading would still show.
    double francs = 0;
  } cas[] = {
      {"-1.234,56", true, -1.23456},
      {"-331,75", true, -33175},
      {"12,5", true, 125},
      {",50", true, 50},
      {"-,05", true, -5},
      {"12,", true, 12},
      {"1.234", true, 1.234},
      {"1.234,567", true, 1.234567},
      {"1.234.567,89", true, 1.234},  // the reading stops at the second point
      {"12.345.678.901,23", true, 12.345},
      {"-0,00", true, -0.0},
      {"123.456.789.012,345", true, 123.456},
      {"1408640,00", true, 140864000},  // cents within 32 bits
      {"1408660,00", false},            // beyond them (fault 6 on the general path)
      {"1234567890123,456", false},     // 16 digits
      {"1.234.567.890.123,4567", false},
      {"1,234.56", false},
      {"1.234.56", false},
      {"1.23,45", false},
      {"1.2345,67", false},
      {"0.123,45", false},
      {".123,45", false},
      {"1.234.,56", false},
      {"1,2,3", false},
      {"1,5e3", false},
      {"1.234,56E2", false},
      {"+1.234,56", false},
      {" 1.234,56", false},
      {"1.234,56 ", false},
      {"1 234,56", false},
      {"- 12,50", false},
      {"", false},
      {"-", false},
      {",", false},
  };
  for (const auto& c : cas) {
    // The -1 values are markers: if the text is refused, centimes must still be -1 afterwards,
    // which shows that the refusal did not write a half-finished result there.
    Montant_Converti m{-1, -1, -1};
    ASSERT_EQ(Convertir_Q4_lu_comme_US(c.texte, m), c.pris) << "«" << c.texte << "»";
    std::string general = c.texte;
    // Every comma goes before the reading, not just the first. "1.234.567,89" becomes
    // "1.234.56789", which the point-decimal reading stops at its second point, giving 1.234.
    std::erase(general, ',');
    const double francs = Lecture_point_decimal(general);
    int32_t centimes = 0;
    // The reference conversion runs on refused rows too, because the check of the verdict below
    // needs to know whether the cents fit. At 6.55957 francs to the euro, 2147483647 cents are
    // about 140,865,693 francs, so 140864000 fits and 140866000 does not.
    const bool dans_32_bits = Centimes_Euro_32_bits(francs, centimes);
    // Taken: exactly the plain amounts of Quicken 4/6's form whose cents fit.
    Montant_Francs q4;
    // Both conditions count: "1408660,00" has the right form but too many cents, whereas "1,5e3"
    // fails on its form. Only texts meeting both may take the short path.
    EXPECT_EQ(c.pris, Lire_montant_simple(c.texte, Forme_Texte::Quicken_4_6, q4) && dans_32_bits) << c.texte;
    if (!c.pris) {
      EXPECT_EQ(m.centimes, -1) << c.texte;
      continue;
    }
    // The centimes computed above are compared further down, so they must come from a conversion
    // that succeeded.
    ASSERT_TRUE(dans_32_bits) << c.texte;
    EXPECT_EQ(m.francs, c.francs) << c.texte;
    // Zero and minus zero compare equal, so the check on the value cannot tell them apart; "-0,00"
    // must keep its sign bit.
    EXPECT_EQ(std::signbit(m.francs), std::signbit(c.francs)) << c.texte;
    // Exact equality of doubles, without tolerance: both paths must arrive at the very same value,
    // not just a close one.
    EXPECT_EQ(m.francs, francs) << c.texte;
    EXPECT_EQ(m.centimes, centimes) << c.texte;
    // llround takes halves away from zero. For "-1.234,56", read as -1.23456 francs, -12345.6 is
    // rounded to -12346.
    EXPECT_EQ(m.dix_milliemes, std::llround(francs * 10000.0)) << c.texte;
  }
}

// The reading and the conversion at once give what the reading, the value, the cents and the
// rounded ten-thousandths give one after the other, on hostile amounts of both forms: the exact
// ten-thousandths of the text's digits are those of the rounding.
TEST(ConvertirMontantSimple, GivesWhatTheStepsGiveOneAfterTheOther) {
  // The same text can be worth different amounts in the two forms: "3.275" is 3.275 francs in the
  // US form but 3275 francs in Quicken 4/6's, where the point marks thousands. "-6,55957" is
  // refused in the first and read as minus one euro in the second.
  const char* const textes[] = {"0",
                                "-0.00",
                                "1",
                                ".5",
                                "-.05",
                                "12.",
                                "0.005",
                                "6.55957",
                                "-6,55957",
                                "3.275",
                                "-1,234.56",
                                "-1.234,56",
                                "12.345.678,90",
                                "9,999,999.99",
                                "140,864,000.00",
                                "140,866,000.00",
                                "-140866000",
                                "112589990684.2623",
                                "112589990684.2624",
                                "11258999068426.24",
                                "123456789012345",
                                "12345678901234.5",
                                "1.23456789012345",
                                "0.000000000000001",
                                "1234567890123456",
                                "1,234.5",
                                "1,2345.6",
                                "12,34",
                                "1e5",
                                "+5",
                                " 12.50",
                                "",
                                "-",
                                "."};
  for (const char* texte : textes) {
    for (const Forme_Texte forme : {Forme_Texte::US, Forme_Texte::Quicken_4_6}) {
      Montant_Francs lu;
      int32_t centimes = 0;
      // The && keeps the conversion from running on an amount that was not read. The one-step
      // function must therefore refuse in both cases: a text outside the plain form, and cents
      // beyond 32 bits, as with "140,866,000.00".
      const bool attendu = Lire_montant_simple(texte, forme, lu) && Centimes_Euro_32_bits(lu.valeur(), centimes);
      Montant_Converti m{-1, -1, -1};
      ASSERT_EQ(Convertir_montant_simple(texte, forme, m), attendu) << "«" << texte << "»";
      if (!attendu) {
        // As in the test above, a refusal must leave the marker in place.
        EXPECT_EQ(m.centimes, -1) << texte;
        continue;
      }
      EXPECT_EQ(m.francs, lu.valeur()) << texte;
      EXPECT_EQ(m.centimes, centimes) << texte;
      // The reference goes through the double and rounds it. For "6.55957" in the US form, 65595.7
      // becomes 65596.
      EXPECT_EQ(m.dix_milliemes, std::llround(lu.valeur() * 10000.0)) << texte;
    }
  }
}

// The plain reading tells a text to be no number of the form only where the general reading
// (spaces skipped, either sign) finds none, and takes as plain only numbers of the form: on
// hostile texts of both forms, the refusals by shape among them.
TEST(ConvertirMontant, ToldNoNumberOnlyWhereTheGeneralReadingFindsNone) {
  // Most amounts come in mirrored pairs, with point and comma exchanged, so that each form meets
  // both its own numbers and those of the other. Others put a space, a non-breaking space (\xA0),
  // a sign or a letter where a shape test might misjudge them.
  const char* const textes[] = {"-1,234.56",
                                "-1.234,56",
                                "1,234.56",
                                "1.234,56",
                                "12.34",
                                "12,34",
                                ".12",
                                ",12",
                                "-.12",
                                "-,12",
                                "+1.234,56",
                                "+1,234.56",
                                " 1,234.56",
                                "1.234,56 ",
                                "- 1,234.56",
                                "1,234.5 6",
                                "1.234,5 6",
                                "1,2 34.56",
                                "1.2 34,56",
                                "12 ,34",
                                "12 .34",
                                "1,2,34",
                                "1.2.34",
                                "1..12",
                                "1,,12",
                                "1,234,56",
                                "1.234.56",
                                "12,345,67",
                                "12.345.67",
                                "1e5,12",
                                "1E5.12",
                                "inf,12",
                                "nan.12",
                                "",
                                " ",
                                "-",
                                ",",
                                ".",
                                "1,2345.6",
                                "1.2345,6",
                                "0,123",
                                "0.123",
                                "+5",
                                "1e5",
                                "12.50CX",
                                "Therefore",
                                "\xA0-12,34",
                                "-12,34\xA0",
                                "1234567890123456.78",
                                "1,234,567,890,123,456.78",
                                "1.234.567.890.123.456,78",
                                "99999999999999999999,12",
                                "140,866,000.00",
                                "140.866.000,00",
                                "-140866000.00",
                                "0.000000000000001"};
  // Counts the texts declared out of form, since the checks on them are skipped for every other
  // result.
  int32_t hors_forme = 0;
  for (const char* texte : textes) {
    for (const Forme_Texte forme : {Forme_Texte::US, Forme_Texte::Quicken_4_6}) {
      const bool us = forme == Forme_Texte::US;
      // The reference takes its separators as grouping first, decimal second, so the two
      // characters change places with the form.
      const bool nombre = Nombre_de_la_forme(texte, us ? ',' : '.', us ? '.' : ',');
      // True for an empty text or one made only of ordinary spaces; \xA0 does not count as a space
      // here.
      const bool blanc = std::string_view(texte).find_first_not_of(' ') == std::string_view::npos;
      Montant_Converti m{-1, -1, -1};
      const Lecture_Directe lecture = Convertir_montant(texte, forme, m);
      const std::string cas = std::string("«") + texte + "» " + (us ? "US" : "Q4");
      // Simple must agree both ways with the one-step function on the same text, so neither may
      // take an amount that the other leaves.
      EXPECT_EQ(lecture == Lecture_Directe::Simple, Convertir_montant_simple(texte, forme, m)) << cas;
      if (lecture == Lecture_Directe::Simple) {
        EXPECT_TRUE(nombre) << cas;
      }
      // A result that is neither Simple nor Hors_forme settles nothing about the text.
      // "140,866,000.00" in the US form ends there: it is a number, so it is not out of form, but
      // its cents exceed 32 bits, so it is not Simple.
      if (lecture != Lecture_Directe::Hors_forme) continue;
      ++hors_forme;
      // Declaring a genuine number out of form would contradict the general reading, and a blank
      // text must not be given that verdict either.
      EXPECT_FALSE(nombre || blanc) << cas;
      EXPECT_EQ(m.centimes, -1) << cas;
    }
  }
  // Without this the test would still pass if Hors_forme were never returned, as the checks on it
  // would not run once.
  EXPECT_GT(hors_forme, 0);
}

// The retained amount answers for its own text only: a text of the same length that differs at any
// one place, or one byte shorter or longer, is another amount.
TEST(MontantRetenu, KnowsItsTextByteForByte) {
  // A retained amount that has received nothing must not match the empty text, or an empty amount
  // would be answered with a value that was never converted.
  EXPECT_FALSE(Montant_Retenu{}.est(""));
  // This text must have at least Longueur_Max_Montant_Simple characters: each length n takes its
  // first n characters and then alters each of those n places. If the limit grows beyond 21, it
  // must be lengthened as well.
  const std::string chiffres = "-1,234,567,890,123.45";
  for (size_t n = 1; n <= Longueur_Max_Montant_Simple; ++n) {
    const std::string texte = chiffres.substr(0, n);
    Montant_Retenu retenu;
    // The three values are arbitrary; only the recognition of the text is examined.
    retenu.retenir(texte, Montant_Converti{1.5, 23, 15000});
    EXPECT_TRUE(retenu.est(texte)) << texte;
    EXPECT_FALSE(retenu.est(texte.substr(0, n - 1))) << texte;
    EXPECT_FALSE(retenu.est(texte + "0")) << texte;
    for (size_t i = 0; i < n; ++i) {
      std::string autre = texte;
      // Flipping one bit always gives a different byte and leaves the length alone: '1' becomes
      // '!' and ',' becomes '<'. A comparison that overlooked some position would be caught at
      // that index.
      autre[i] = static_cast<char>(autre[i] ^ 0x10);
      EXPECT_FALSE(retenu.est(autre)) << texte << " " << i;
    }
  }
}

// There is at least one digit before the decimal sign and always two after, hence "0.05" for 5.
// The smallest int64_t is included because its magnitude does not fit the signed type, so the sign
// cannot be removed by a plain negation.
TEST(EcrireCentimes, WritesTheCentsInTheForm) {
  const struct {
    int64_t centimes;
    const char* us;
    const char* q4;
  } cas[] = {
      {0, "0.00", "0,00"},
      {5, "0.05", "0,05"},
      {-5, "-0.05", "-0,05"},
      {100, "1.00", "1,00"},
      {-18821, "-188.21", "-188,21"},
      {99999, "999.99", "999,99"},
      {100000, "1,000.00", "1.000,00"},
      {-188208662, "-1,882,086.62", "-1.882.086,62"},
      {2147483647, "21,474,836.47", "21.474.836,47"},
      // Quicken 4/6 takes points up to ten integer digits, none from eleven on.
      {999999999999, "9,999,999,999.99", "9.999.999.999,99"},
      {1000000000000, "10,000,000,000.00", "10000000000,00"},
      {std::numeric_limits<int64_t>::max(), "92,233,720,368,547,758.07", "92233720368547758,07"},
      {std::numeric_limits<int64_t>::min(), "-92,233,720,368,547,758.08", "-92233720368547758,08"},
  };
  for (const auto& c : cas) {
    // The earlier content shows that the writing replaces the string instead of adding to it.
    std::string texte = "avant";
    Ecrire_centimes(c.centimes, Forme_Texte::US, texte);
    EXPECT_EQ(texte, c.us) << c.centimes;
    // The other overload writes into a Texte_Centimes, so the two destinations are covered by one
    // table: the string by the US form, the buffer by Quicken 4/6's.
    Texte_Centimes sur_place;
    Ecrire_centimes(c.centimes, Forme_Texte::Quicken_4_6, sur_place);
    EXPECT_EQ(sur_place.texte(), c.q4) << c.centimes;
  }
}

// With a regional disposition the cents are written as the pattern "##,##0.00" writes them, under
// every regional setting of one separator that the tests know, odd ones among them.
TEST(EcrireCentimes, ARegionalDispositionWritesWhatThePatternWrites) {
  // Each entry gives the decimal sign, then the separator. A '9' between groups, or a comma in
  // both roles, makes ambiguous text, yet the two writings must still agree on it byte for byte.
  const Reglages_Numeriques reglages[] = {{',', " "}, {',', "\xA0"}, {',', "'"}, {'.', ","}, {'.', " "},
                                          {';', "'"}, {'|', " "},    {',', "."}, {',', "9"}, {',', ","}};
  // The values cross the points where the layout changes, such as 99999 to 100000 cents, where the
  // first separator appears.
  const int64_t centimes[] = {0,
                              1,
                              -1,
                              99,
                              -100,
                              12345,
                              -99999,
                              100000,
                              -1234567,
                              2147483647,
                              -2147483648,
                              999999999999,
                              1000000000000,
                              -1000000000000000,
                              std::numeric_limits<int64_t>::max()};
  for (const Reglages_Numeriques& r : reglages) {
    for (const int64_t c : centimes) {
      Texte_Centimes t;
      // Only the first character of the separator is passed on, so every setting in the list must
      // have a separator of exactly one character for the comparison to hold.
      Ecrire_centimes(c, Disposition{r.decimal, r.separateur[0], false}, t);
      // The expected text takes the longer route, from cents to decimal digits and then through
      // the pattern. With ',' and '.', 100000 cents give "1.000,00".
      EXPECT_EQ(t.texte(), Format_motif(chiffres_decimaux(c, 2), Motif_Europeen, r))
          << c << " [" << r.decimal << "|" << r.separateur << "]";
    }
  }
}

}  // namespace
}  // namespace orvalis
