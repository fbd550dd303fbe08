/*
 * Checks the conversion of franc amounts to euro texts and the rounding to 32-bit integers that
 * bounds it. The conversion tests go through convertir, which hands Conversion_Euro a text to
 * overwrite and returns what it then holds; faults are read from the messages the Banc_Essai
 * collects. Code "I" gives a grouped price with six to two decimals, the other codes tried give an
 * amount to the cent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "amounts/Conversion_Euro.h"
#include "base/Windows1252.h"
#include "support/Banc_Essai.h"

namespace orvalis {
namespace {

using test::Banc_Essai;

// precedent is what the result holds before the call. The default is no number, so a conversion
// that left it untouched would fail the comparison.
std::string convertir(Banc_Essai& banc, std::string montant, std::string code, std::string precedent = "avant") {
  std::string nouveau = std::move(precedent);
  Conversion_Euro(banc.contexte(), montant, nouveau, code);
  return nouveau;
}

// The rounding without a call gives what nearbyint gives wherever the result can be in range, and
// a value out of range wherever it cannot: halves either way, the 32-bit limits, 2^51 to 2^53
// where the shift no longer rounds exactly, infinities and NaN.
TEST(ArrondiPair, RoundsAsNearbyintAndKeepsLargeValuesOutOfRange) {
  const double infini = std::numeric_limits<double>::infinity();
  // 0.49999999999999994 is the largest double below one half: adding 0.5 and cutting off the
  // decimals would make it 1 instead of 0.
  const double valeurs[] = {0.0,
                            -0.0,
                            0.5,
                            1.5,
                            2.5,
                            -0.5,
                            -1.5,
                            -2.5,
                            0.49999999999999994,
                            -0.49999999999999994,
                            18820.5,
                            -18821.499999999996,
                            2147483647.0,
                            2147483647.5,
                            2147483646.5,
                            -2147483648.0,
                            -2147483648.5,
                            -2147483647.5,
                            4503599627370495.5,
                            2251799813685247.5,
                            -2251799813685247.5,
                            2251799813685249.0,
                            6755399441055744.0,
                            -6755399441055744.0,
                            9007199254740993.0,
                            -9007199254740991.0,
                            1e300,
                            -1e300,
                            infini,
                            -infini,
                            std::numeric_limits<double>::quiet_NaN()};
  for (const double v : valeurs) {
    const double attendu = std::nearbyint(v);
    int32_t n = 7;
    const bool dans = Arrondi_32_bits(v, n);
    // The range is judged after rounding: 2147483647.5 goes to the even 2147483648 and is out,
    // while -2147483648.5 goes to -2147483648 and is in. NaN fails both comparisons, so it must be
    // reported out of range.
    EXPECT_EQ(dans, attendu >= -2147483648.0 && attendu <= 2147483647.0) << v;
    if (dans) {
      EXPECT_EQ(n, static_cast<int32_t>(attendu)) << v;
    }
    // Arrondi_pair is held to nearbyint only below 2^51; from there on the test asks only that
    // Arrondi_32_bits refuse the value.
    if (std::fabs(v) < 2251799813685248.0) {
      EXPECT_EQ(Arrondi_pair(v), attendu) << v;
    }
  }
}

TEST(ConversionEuro, AmountsToTheCentAndPricesToSixToTwoDecimals) {
  Banc_Essai banc;
  const struct {
    const char* montant;
    const char* code;
    const char* euros;
  } cas[] = {
      {"100", "T", "15,24"},
      {"1000", "T", "152,45"},
      {"6.55957", "T", "1"},
      {"-50", "T", "-7,62"},
      {"0.03", "T", "0"},
      {"0.04", "T", "0,01"},
      {"100000000", "T", "15244901,72"},
      {"1 234.56", "T", "188,21"},
      {"1,234.56", "T", "0,15"},
      {"abc", "T", "0"},
      {"", "T", "0"},
      {"140865693.09", "T", "21474836,47"},
      // Exactly 2.5 cents as a double: a tie goes to the even cent.
      {"0.16398925", "T", "0,02"},
      {"-0.16398925", "T", "-0,02"},
      {"0.49196775", "T", "0,08"},
      {"12.5", "I", "1,905613"},
      {"1000", "I", "152,449017"},
      {"14086.56", "I", "2 147,482228"},
      {"14087", "I", "2 147,54931"},
      {"140866", "I", "21 474,8833"},
      {"100000", "I", "15 244,90172"},
      {"1000000", "I", "152 449,0172"},
      {"10000000", "I", "1 524 490,172"},
      {"100000000", "I", "15 244 901,72"},
      {"-50", "I", "-7,622451"},
      {"abc", "I", "0,000000"},
      {"12.5", "i", "1,91"},
  };
  // A price loses decimals as it grows, so that its scaled value fits in 32 bits: 14086.56 gives
  // 2147,482228, or 2147482228 millionths, under the limit of 2147483647. 14087 would exceed it
  // with six decimals and gets five. The code's case matters: "i" converts to the cent, like "T".
  for (const auto& c : cas) EXPECT_EQ(convertir(banc, c.montant, c.code), c.euros) << c.montant << " " << c.code;
  EXPECT_TRUE(banc.fenetre().messages.empty());
}

TEST(ConversionEuro, OverflowIsToldAndTheAmountCountsAsZero) {
  Banc_Essai banc;
  banc.execution().Enr = "I14086,57";
  const struct {
    std::string montant;
    const char* code;
    const char* euros;
  } cas[] = {
      {"14086.57", "I", "0,000000"}, {"140865.70", "I", "0,00000"}, {"1408656.94", "I", "0,0000"},
      {"14086569.31", "I", "0,000"}, {"140865693.10", "I", "0,00"}, {"-14086.57", "I", "0,000000"},
      {"140865693.10", "T", "0"},    {"-140865693.17", "T", "0"},   {std::string(400, '9'), "T", "0"},
  };
  // The result starts as a plausible amount, 15,24, to show that an overflow replaces it with zero
  // rather than keeping it. For a price the zero keeps the decimals of its range: 140865.70 gives
  // 0,00000.
  for (const auto& c : cas) EXPECT_EQ(convertir(banc, c.montant, c.code, "15,24"), c.euros) << c.montant;
  const auto& m = banc.fenetre().messages;
  ASSERT_EQ(m.size(), std::size(cas));
  EXPECT_EQ(m[0].titre, "Erreur");
  EXPECT_EQ(m[0].style, 0);
  EXPECT_EQ(m[0].texte,
            en_1252("L’erreur n°  6 a été provoquée par la procédure Conversion_Euro sur l 'enregistrement :\r"
                    "-> I14086,57\rCause : Dépassement de capacité"));
  EXPECT_EQ(banc.execution().Fautes_Signalées, static_cast<int32_t>(std::size(cas)));
  // Just below the bounds nothing fails.
  EXPECT_EQ(convertir(banc, "-140865693.16", "T"), "-21474836,48");
  // 14086.57, one centime more, is still converted with six decimals and overflows, as the table
  // above shows.
  EXPECT_EQ(convertir(banc, "-14086.56", "I"), "-2 147,482228");
  // m refers to the window's own list, so a message from either of the last two conversions would
  // change its size.
  EXPECT_EQ(m.size(), std::size(cas));
}

TEST(ConversionEuro, FollowsTheRegionalSettings) {
  Banc_Essai banc;
  banc.reglages('.', "\xA0");
  EXPECT_EQ(convertir(banc, "1000", "T"), "152.45");
  EXPECT_EQ(convertir(banc, "14087", "I"),
            "2\xA0"
            "147.54931");
}

}  // namespace
}  // namespace orvalis
