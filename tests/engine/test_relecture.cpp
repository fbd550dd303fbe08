#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "amounts/Formes_Nombres.h"
#include "base/Windows1252.h"
#include "engine/Compte_Rendu.h"
#include "engine/Relecture.h"
#include "engine/Relecture_Ecart.h"
#include "engine/Relecture_Montants.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

using test::crlf;

const Reglages_Numeriques Virgule_Espace{',', " "};
// Those of the tests: French with a space or a no-break space, a point with a space or nothing,
// a semicolon without groups, Swiss German.
const Reglages_Numeriques Reglages_Connus[] = {Virgule_Espace, {',', "\xA0"}, {'.', " "},
                                               {'.', ""},      {';', ""},     {'.', "'"}};

std::string lignes_crlf(const std::vector<std::string>& lignes) {
  std::string t;
  for (const std::string& l : lignes) t += l + "\r\n";
  return t;
}

Resultat_Relecture relire(const char* choix, const std::vector<std::string>& entree,
                          const std::vector<std::string>& nouveau) {
  return Relecture_Nouveau_Fichier(Tableau_Lignes(entree), lignes_crlf(nouveau), choix, Virgule_Espace);
}

std::string texte(const std::vector<std::string>& lignes) {
  std::string t;
  for (const std::string& l : lignes) t += l + "\n";
  return t;
}

// The reading in one pass, once it is seen to find what the full comparison finds, to the word.
Resultat_Relecture comme_en_entier(const Tableau_Lignes& entree, std::string_view nouveau, const char* choix,
                                   const Reglages_Numeriques& r, std::string_view cas = {}) {
  Resultat_Relecture rapide = Relecture_Nouveau_Fichier(entree, nouveau, choix, r);
  const Resultat_Relecture complet = Relecture_Nouveau_Fichier(entree, nouveau, choix, r, true);
  EXPECT_EQ(texte(rapide.differences), texte(complet.differences)) << choix << " " << cas;
  EXPECT_EQ(rapide.operations, complet.operations) << choix << " " << cas;
  EXPECT_EQ(rapide.montants, complet.montants) << choix << " " << cas;
  return rapide;
}
Resultat_Relecture comme_en_entier(const std::vector<std::string>& entree, const std::string& nouveau,
                                   const char* choix, const Reglages_Numeriques& r, const std::string& cas = {}) {
  return comme_en_entier(Tableau_Lignes(entree), nouveau, choix, r, cas);
}

// The examples of the header of Relecture_Montants.h.
TEST(RelectureMontants, ExamplesOfTheHeader) {
  const struct {
    const char* texte;
    char groupe, decimal;
    bool lu;
    int64_t entier;
    int32_t decimales;
  } sources[] = {
      {"-1,234.56", ',', '.', true, -123456, 2},
      {"1.035,34", '.', ',', true, 103534, 2},
      {" 1,000 ", ',', '.', true, 1000, 0},
      {"1234.5", ',', '.', true, 12345, 1},
      {"1,23.4", ',', '.', false, 0, 0},
      {"42.32CX", ',', '.', false, 0, 0},
      {"500.00", '.', ',', false, 0, 0},
      {"", ',', '.', false, 0, 0},
      {"-", ',', '.', false, 0, 0},
      {"Therefore, it rained", ',', '.', false, 0, 0},
  };
  for (const auto& c : sources) {
    const auto d = Lire_nombre_source(c.texte, c.groupe, c.decimal);
    ASSERT_EQ(d.has_value(), c.lu) << c.texte;
    if (d) {
      EXPECT_EQ(std::make_pair(d->entier, d->decimales), std::make_pair(c.entier, c.decimales)) << c.texte;
    }
  }
  const struct {
    const char* texte;
    char groupe, decimal;
    std::optional<int64_t> centimes;
  } euros[] = {
      {"-1,234.57", ',', '.', -123457},
      {"0.00", ',', '.', 0},
      {"1234.57", ',', '.', std::nullopt},
      {"-0.00", ',', '.', std::nullopt},
      {"1,234.5", ',', '.', std::nullopt},
      {"1 234.50", ',', '.', std::nullopt},
      {"-1.234,57", '.', ',', -123457},
      {"12345678901,23", '.', ',', 1234567890123},
      {"1234567890,12", '.', ',', std::nullopt},
      {"1.234.567.890,12", '.', ',', 123456789012},
      // Read a group at a time, the separators where the length puts them.
      {"0,123.45", ',', '.', 12345},
      {"-0,000.00", ',', '.', std::nullopt},
      {"1,23,456.00", ',', '.', std::nullopt},
      {"1,234.567", ',', '.', std::nullopt},
      {"+1.00", ',', '.', std::nullopt},
      {"-.50", ',', '.', std::nullopt},
      {"1,234,567,890,123,456.78", ',', '.', 123456789012345678},
      {"12,345,678,901,234,567.89", ',', '.', std::nullopt},
      {"12.345.678.901,23", '.', ',', std::nullopt},
      {"1234567890123456,78", '.', ',', 123456789012345678},
      {"12345678901234567,89", '.', ',', std::nullopt},
  };
  for (const auto& c : euros) EXPECT_EQ(Lire_euros(c.texte, c.groupe, c.decimal), c.centimes) << c.texte;
  const struct {
    const char* texte;
    std::optional<double> valeur;
  } cours[] = {{"1 15/16", 1.9375}, {"50 1/2", 50.5},    {"15/16", 0.9375}, {"1,035.34", 1035.34},
               {"12,5", 12.5},      {"1 234,5", 1234.5}, {"55.400", 55.4},  {"abc", std::nullopt}};
  for (const auto& c : cours) EXPECT_EQ(Lire_cours_source(c.texte, ',', '.'), c.valeur) << c.texte;
  EXPECT_EQ(Conversion_exacte({100, 0}, 2), 1524);
  EXPECT_EQ(Conversion_exacte({-123456, 2}, 2), -18821);
  EXPECT_EQ(Conversion_exacte({14086569310, 2}, 2), std::nullopt);  // beyond a 32-bit count of cents
  const struct {
    int64_t francs;
    int32_t decimales;
  } bandes[] = {{100, 6}, {-50, 6}, {14086, 6}, {14087, 5}, {140866, 4}, {1408657, 3}, {14086570, 2}};
  for (const auto& b : bandes) EXPECT_EQ(Decimales_cours({b.francs, 0}), b.decimales) << b.francs;
  const auto prix = Lire_cours_ecrit("3 048,98034");
  ASSERT_TRUE(prix);
  EXPECT_EQ(std::make_pair(prix->entier, prix->decimales), std::make_pair(int64_t{304898034}, 5));
  for (const char* t : {",50", "15", "53.19", "-7,622451"}) EXPECT_TRUE(Lire_cours_ecrit(t)) << t;
  for (const char* t : {"", "1,2,3", "12 ", "a5", "1  234"}) EXPECT_FALSE(Lire_cours_ecrit(t)) << t;
}

// The plain amounts read straight into cents are read as the general readers read them, and
// every other text is left to them.
TEST(RelectureMontants, CentsOfThePlainFormAsTheGeneralReaderReadsThem) {
  const char* const textes[] = {"-1,234.56",
                                "1,234.56",
                                "1234.56",
                                "0.00",
                                "-0.00",
                                "0,123.45",
                                "012.34",
                                "1,23.45",
                                "1,2345.67",
                                "12,345.6",
                                "1.5",
                                "12.345",
                                ".50",
                                "-.50",
                                "+12.00",
                                " 12.00",
                                "12.00 ",
                                "1 234.56",
                                "12\t.00",
                                "1e5.00",
                                "--1.00",
                                "-",
                                "",
                                "1,234,567,890,123.45",
                                "123456789012345.67",
                                "1234567890123456.78",
                                "9,223,372,036,854,775,807.00",
                                "99999999999999999999.99",
                                "1,,234.56",
                                ",123.45",
                                "1,234,.56",
                                "1.234,56",
                                "-1.234,56",
                                "12345678901,23",
                                "0,50",
                                "1.234.567,89",
                                "1.23,45",
                                "12.00CX",
                                "T12.00",
                                "12.0a"};
  for (const char* t : textes) {
    for (const auto& [groupe, decimal] : {std::pair{',', '.'}, std::pair{'.', ','}}) {
      int64_t centimes = 0;
      const bool simple = Lire_centimes_simples(t, groupe, decimal, centimes);
      if (!simple) continue;
      const auto general = Lire_nombre_source(t, groupe, decimal);
      ASSERT_TRUE(general) << t;
      EXPECT_EQ(std::make_tuple(general->entier, general->decimales, general->coupe, general->hors_limites),
                std::make_tuple(centimes, 2, false, false))
          << t << " " << groupe;
      // Securities in euros: the plain reading, thousands commas passed over.
      if (groupe != ',') continue;
      const Decimal_Exact lecture = Lire_point_decimal_exact(t, true);
      EXPECT_EQ(std::make_tuple(lecture.entier, lecture.decimales, lecture.coupe, lecture.hors_limites),
                std::make_tuple(centimes, 2, false, false))
          << t;
    }
  }
  int64_t c = 0;
  EXPECT_TRUE(Lire_centimes_simples("-1,234.56", ',', '.', c));
  EXPECT_EQ(c, -123456);
  EXPECT_TRUE(Lire_centimes_simples("-1.234,56", '.', ',', c));
  EXPECT_EQ(c, -123456);
  for (const char* t : {"1234.5", " 1.50", "1,23.40", "0,123.45", "1234567890123456.78", "+1.00"})
    EXPECT_FALSE(Lire_centimes_simples(t, ',', '.', c)) << t;
}

// The short amounts read at once on both sides are read as the plain and the euro readers read
// them, in both forms; any text beyond their reach is left to those readers.
TEST(RelectureMontants, ShortAmountsAsThePlainAndTheEuroReadersReadThem) {
  const char* const textes[] = {
      "-1,234.56", "1,234.56",  "999,999.99", "-999.99",   "0.00",      "-0.00",        "0,123.45",    "012.34",
      "01,234.56", "1234.56",   "1,23.45",    "12,34.56",  "1,2345.67", "12,345.6",     "1.5",         ".50",
      "-.50",      "+12.00",    " 12.00",     "12.00 ",    "1 234.56",  "1,234,567.00", "9999,999.99", "1,,34.56",
      ",123.45",   "1,234,.56", "1.234,56",   "-1.234,56", "0,50",      "1.23,45",      "12.00CX",     "1e5.00",
      "--1.00",    "-",         "",           "1,a34.56",  "1,234.5x",  "1,234.-6",     "-1,234,56",   "1.234.56"};
  for (const char* t : textes) {
    for (const auto& [groupe, decimal] : {std::pair{',', '.'}, std::pair{'.', ','}}) {
      int64_t courts = 0;
      if (!Lire_centimes_courts(t, groupe, decimal, courts)) continue;
      int64_t simples = 0;
      EXPECT_TRUE(Lire_centimes_simples(t, groupe, decimal, simples)) << t << " " << groupe;
      EXPECT_EQ(simples, courts) << t << " " << groupe;
      const bool zero_negatif = courts == 0 && t[0] == '-';
      EXPECT_EQ(Lire_euros(t, groupe, decimal), zero_negatif ? std::nullopt : std::optional<int64_t>(courts))
          << t << " " << groupe;
    }
  }
  const struct {
    const char* texte;
    char groupe, decimal;
    std::optional<int64_t> centimes;
  } cas[] = {{"-1,234.56", ',', '.', -123456},
             {"999,999.99", ',', '.', 99999999},
             {"-1.234,56", '.', ',', -123456},
             {"7,50", '.', ',', 750},
             {"-0.00", ',', '.', 0},
             {"1234.56", ',', '.', std::nullopt},
             {"0,123.45", ',', '.', std::nullopt},
             {"1,234,567.00", ',', '.', std::nullopt},
             {"1,234.56", '.', ',', std::nullopt}};
  for (const auto& c : cas) {
    int64_t centimes = 0;
    const bool lu = Lire_centimes_courts(c.texte, c.groupe, c.decimal, centimes);
    EXPECT_EQ(lu ? std::optional<int64_t>(centimes) : std::nullopt, c.centimes) << c.texte;
  }
}

// The reading eight bytes at once reads what Lire_centimes_courts reads, whatever bytes follow the
// text in its file, and leaves a text too near the end of the bytes to it.
TEST(RelectureMontants, ShortAmountsReadEightBytesAtOnceAsOneByOne) {
  const char* const textes[] = {"-1,234.56", "1,234.56",  "999,999.99", "-999.99",  "0.00",     "-0.00",    "0,123.45",
                                "012.34",    "01,234.56", "1234.56",    "1,23.45",  "12,345.6", "1.5",      ".50",
                                "-.50",      "+12.00",    " 12.00",     "12.00 ",   "1 234.56", "1.234,56", "-1.234,56",
                                "0,50",      "12.00CX",   "1e5.00",     "--1.00",   "-",        "",         "1,a34.56",
                                "1,234.5x",  "1,234.-6",  "-1,234,56",  "1.234.56", "9/9.99",   ":00.00",   "1,23:.45",
                                "1,2/4.56",  "12.3:",     "-1,000.0/",  "7",        "-7.5"};
  for (const char* t : textes) {
    for (const auto& [groupe, decimal] : {std::pair{',', '.'}, std::pair{'.', ','}}) {
      int64_t attendu = 0;
      const bool lu = Lire_centimes_courts(t, groupe, decimal, attendu);
      for (const char* apres : {"", "\r\n", "99999999", ".,-,.,-,"}) {
        const std::string octets = std::string(t) + apres;
        const std::string_view texte(octets.data(), std::strlen(t));
        int64_t centimes = -1;
        EXPECT_EQ(Lire_centimes_par_mot(texte, groupe, decimal, octets.data() + octets.size(), centimes), lu)
            << t << " " << groupe << " " << apres;
        if (lu) {
          EXPECT_EQ(centimes, attendu) << t << " " << groupe << " " << apres;
        }
      }
    }
  }
}

// The usual shapes of a franc price read at once as the general reading reads them, on hostile
// texts and on every short text of digits, marks and spaces, under the sources' two forms and
// separators the one-pass reading leaves to the general one.
TEST(RelectureMontants, PricesOfTheUsualShapesAsTheGeneralReading) {
  std::vector<std::string> textes = {"3 228,44",
                                     "3 228.44",
                                     "479,328",
                                     "479.328",
                                     "18881,19",
                                     "1,234",
                                     "1.234",
                                     "0,125",
                                     "0.125",
                                     "1 234,567",
                                     "12 345",
                                     "3 ",
                                     "3 ,5",
                                     " 3,5",
                                     "3,5 ",
                                     "15",
                                     "15/16",
                                     "1 15/16",
                                     "-12,5",
                                     "+12,5",
                                     "12,",
                                     ",50",
                                     "1,234,567",
                                     "1.234,56",
                                     "1,234.56",
                                     "0",
                                     "007,5",
                                     "",
                                     "1,2345678901234",
                                     "12345678901234567",
                                     "123456789012345678",
                                     "1,000000000000",
                                     "1,0000000000000",
                                     "9 9",
                                     "1\t234"};
  // Every text of up to five characters among these.
  const std::string alphabet = "01 ,.";
  std::vector<std::string> courts = {""};
  for (size_t n = 0; n < 5; ++n)
    for (size_t k = courts.size(); k-- > 0;)
      if (courts[k].size() == n)
        for (const char c : alphabet) courts.push_back(courts[k] + c);
  textes.insert(textes.end(), courts.begin(), courts.end());
  size_t simples = 0;
  for (const std::string& t : textes) {
    for (const auto& [groupe, decimal] :
         {std::pair{',', '.'}, std::pair{'.', ','}, std::pair{',', ','}, std::pair{' ', ','}, std::pair{'.', '.'}}) {
      const auto general = relecture_detail::Lire_cours_source_exact_pas_a_pas(t, groupe, decimal);
      Decimal_Exact d;
      if (relecture_detail::Lire_cours_simple(t, groupe, decimal, d)) {
        ++simples;
        ASSERT_TRUE(general.has_value()) << t << " " << groupe;
        EXPECT_EQ(d.entier, general->entier) << t << " " << groupe;
        EXPECT_EQ(d.decimales, general->decimales) << t << " " << groupe;
        EXPECT_EQ(d.coupe, general->coupe) << t << " " << groupe;
        EXPECT_EQ(d.hors_limites, general->hors_limites) << t << " " << groupe;
      }
      const auto lu = Lire_cours_source_exact(t, groupe, decimal);
      ASSERT_EQ(lu.has_value(), general.has_value()) << t << " " << groupe;
      if (lu) {
        EXPECT_EQ(lu->entier, general->entier) << t << " " << groupe;
        EXPECT_EQ(lu->decimales, general->decimales) << t << " " << groupe;
      }
    }
  }
  EXPECT_GT(simples, 100u);
}

// The quick refusal of an amount in the other form reads as the reading character by character,
// on hostile texts and under every pair of separators: the sources' two forms, the same mark for
// both, and separators that a space, a sign or a digit would be read as first.
TEST(RelectureMontants, TheQuickRefusalAsTheStepByStepReading) {
  const char* const textes[] = {"-5,640.76",
                                "-5.640,76",
                                "795.22",
                                "795,22",
                                "0.23",
                                "0,23",
                                "1.23",
                                "12.00CX",
                                "1.2 3",
                                "12.3 ",
                                "1.234.56",
                                "1,234,56",
                                "1.,55",
                                "1.2,5",
                                "1 234 56",
                                "1-23",
                                "1+23",
                                "1123",
                                "1e5.00",
                                "1.5e-12",
                                "1E+12",
                                "1234567890123456.78",
                                "1,234,567,890,123,456.78",
                                "99999999999999999999.99",
                                "9.223.372.036.854.775.807,00",
                                "-0.00",
                                "+.50",
                                ".50",
                                ",50",
                                "a.bc",
                                "t1.00",
                                "...",
                                ",,,",
                                "12",
                                "1",
                                "",
                                " ",
                                "\t.00"};
  const std::pair<char, char> separateurs[] = {{',', '.'},  {'.', ','}, {'.', '.'}, {',', ','}, {' ', ','},
                                               {'\t', '.'}, {'-', '.'}, {'+', ','}, {'1', '.'}, {'\'', '.'}};
  size_t refuses = 0;
  for (const char* t : textes) {
    for (const auto& [groupe, decimal] : separateurs) {
      const auto pas_a_pas = relecture_detail::Lire_nombre_source_pas_a_pas(t, groupe, decimal);
      if (relecture_detail::groupe_avant_deux_derniers(t, groupe, decimal)) {
        EXPECT_FALSE(pas_a_pas) << t << " " << groupe << decimal;
        ++refuses;
      }
      const auto lu = Lire_nombre_source(t, groupe, decimal);
      ASSERT_EQ(lu.has_value(), pas_a_pas.has_value()) << t << " " << groupe << decimal;
      if (lu) {
        EXPECT_EQ(std::make_tuple(lu->entier, lu->decimales, lu->coupe, lu->hors_limites),
                  std::make_tuple(pas_a_pas->entier, pas_a_pas->decimales, pas_a_pas->coupe, pas_a_pas->hors_limites))
            << t << " " << groupe << decimal;
      }
    }
  }
  EXPECT_GT(refuses, 0u);
  EXPECT_TRUE(relecture_detail::groupe_avant_deux_derniers("-5,640.76", '.', ','));
  EXPECT_FALSE(relecture_detail::groupe_avant_deux_derniers("0.23", '.', '.'));
  EXPECT_FALSE(relecture_detail::groupe_avant_deux_derniers("1 23", ' ', ','));
}

// A difference's line composed in its buffer: numbers as Forme_entier writes them, literals and
// texts in their order, and a line too long for the buffer said so rather than cut.
TEST(RelectureEcart, ALineComposedInItsBuffer) {
  for (const int64_t n : {int64_t{0}, int64_t{7}, int64_t{-7}, int64_t{10}, int64_t{99}, int64_t{100}, int64_t{99950},
                          int64_t{1000000}, INT64_MAX, INT64_MIN}) {
    Ligne_Ecart l;
    l.entier(n);
    EXPECT_EQ(l.vue(), Forme_entier(n));
    std::string t;
    ajouter_entier(t, n);
    EXPECT_EQ(t, Forme_entier(n));
  }
  Ligne_Ecart l;
  l += "ligne ";
  l.entier(3);
  l += std::string_view(" : \xAB T1 \xBB");
  // An empty view of nothing, as the text after a line's lone code.
  l += std::string_view();
  EXPECT_EQ(l.vue(), "ligne 3 : \xAB T1 \xBB");
  EXPECT_FALSE(l.deborde());
  const std::string long_texte(Ligne_Ecart::Capacite, 'x');
  l += long_texte;
  EXPECT_TRUE(l.deborde());
  Ligne_Ecart pleine;
  pleine += std::string_view(long_texte).substr(1);
  pleine += "x";
  EXPECT_FALSE(pleine.deborde());
  EXPECT_EQ(pleine.vue(), long_texte);
  pleine += "y";
  EXPECT_TRUE(pleine.deborde());
}

// The short test of the usual amount says what the general tests say, wherever it applies.
TEST(RelectureMontants, CentsWithinReachAsTheGeneralTestsSay) {
  const int64_t francs[] = {0,          1,           -1,          100,          -123456,     16398925,
                            9999999999, -9999999999, 10000000000, -10000000000, 14086569310, INT64_MAX / 2};
  for (const int64_t f : francs) {
    const int64_t pres = Conversion_exacte({f, 2}, 2).value_or(f / 6);
    for (const int64_t e : {pres - 1, pres, pres + 1, -pres, int64_t{0}, int64_t{9999999999}, int64_t{10000000000}}) {
      if (!Centimes_a_portee(f, e)) continue;
      EXPECT_TRUE(Convertible({f, 2}, 2)) << f;
      EXPECT_EQ(Centimes_dans_arrondi(f, e), Dans_arrondi_centimes({f, 2}, e)) << f << " " << e;
    }
  }
  EXPECT_TRUE(Centimes_dans_arrondi(-123456, -18821));
  EXPECT_FALSE(Centimes_dans_arrondi(-123456, -18822));
  EXPECT_FALSE(Centimes_a_portee(10000000000, 0));
  EXPECT_FALSE(Centimes_a_portee(0, -10000000000));
}

// Half a cent either side of the franc value, and not a hair more.
TEST(RelectureMontants, WithinHalfAUnitOfTheLastDecimal) {
  // 0.16398925 francs are exactly 2.5 cents.
  EXPECT_TRUE(Dans_arrondi_centimes({16398925, 8}, 2));
  EXPECT_TRUE(Dans_arrondi_centimes({16398925, 8}, 3));
  EXPECT_FALSE(Dans_arrondi_centimes({16398925, 8}, 4));
  EXPECT_TRUE(Dans_arrondi_centimes({-123456, 2}, -18821));
  EXPECT_FALSE(Dans_arrondi_centimes({-123456, 2}, -18822));
  EXPECT_FALSE(Dans_arrondi_centimes({-123456, 2}, 18821));
  // 100 francs are 15.2449017 euros: 15,244902 in the first band, not 15,244901.
  EXPECT_TRUE(Dans_arrondi({100, 0}, {15244902, 6}, 6));
  EXPECT_FALSE(Dans_arrondi({100, 0}, {15244901, 6}, 6));
  EXPECT_FALSE(Dans_arrondi({100, 0}, {1525, 2}, 6));
  EXPECT_TRUE(Somme_egale({{-8400, 2}, {-416, 0}}, {-500, 0}));
  EXPECT_FALSE(Somme_egale({{-8400, 2}, {-41601, 2}}, {-500, 0}));
}

struct Cas_Relecture {
  const char* nom;
  const char* choix;
  std::vector<std::string> entree, nouveau;
  std::vector<std::string> differences;
  int64_t operations, montants;
};

void PrintTo(const Cas_Relecture& c, std::ostream* os) {
  *os << c.nom;
}

class Relecture : public ::testing::TestWithParam<Cas_Relecture> {};

TEST_P(Relecture, FindsWhatDiffers) {
  const Cas_Relecture& c = GetParam();
  const Resultat_Relecture r = relire(c.choix, c.entree, c.nouveau);
  EXPECT_EQ(texte(r.differences), texte(c.differences));
  EXPECT_EQ(r.operations, c.operations);
  EXPECT_EQ(r.montants, c.montants);
  // The records checked in one pass find what the full comparison finds.
  const Resultat_Relecture complet =
      Relecture_Nouveau_Fichier(Tableau_Lignes(c.entree), lignes_crlf(c.nouveau), c.choix, Virgule_Espace, true);
  EXPECT_EQ(texte(complet.differences), texte(c.differences));
  EXPECT_EQ(complet.operations, c.operations);
  EXPECT_EQ(complet.montants, c.montants);
}

const std::vector<std::string> Banque = {"!Type:Bank", "D1/15'01", en_1252("PCafé"), "T-1,234.56", "^"};

// New files that follow every rule: nothing differs.
INSTANTIATE_TEST_SUITE_P(
    Conformes, Relecture,
    ::testing::Values(
        Cas_Relecture{
            "Bank", "b_plus_e", Banque, {"!Type:Bank", "D1/15'01", en_1252("PCafé"), "T-188.21", "^"}, {}, 1, 1},
        Cas_Relecture{"Quicken6DatesAndAmounts",
                      "a_plus_d",
                      {"!Type:Bank", "D1/15' 1", "T-1.234,56", "U-1.234,56", "^"},
                      {"!Type:Bank", "D1/15'01", "T-188,21", "U-188,21", "^"},
                      {},
                      1,
                      2},
        // Quicken 4/6 to Quicken 2000: the U line goes, T gives U and T.
        Cas_Relecture{"Quicken6To2000",
                      "a_plus_e",
                      {"!Type:Bank", "U-1.234,56", "T-1.234,56", "$-1.234,56", "^"},
                      {"!Type:Bank", "U-188.21", "T-188.21", "$-188.21", "^"},
                      {},
                      1,
                      3},
        // The split of largest amount takes the cent that the total keeps.
        Cas_Relecture{"SplitsAdjustedToTheirTotal",
                      "b_plus_e",
                      {"!Type:Bank", "T-500.00", "SAlimentation", "$-84.00", "SLoyer", "$-416.00", "^"},
                      {"!Type:Bank", "T-76.22", "SAlimentation", "$-12.81", "SLoyer", "$-63.41", "^"},
                      {},
                      1,
                      3},
        // Splits whose francs miss their total are converted each on its own.
        Cas_Relecture{"SplitsThatNeverAddedUp",
                      "b_plus_e",
                      {"!Type:Bank", "T-500.00", "$-84.00", "$-400.00", "^"},
                      {"!Type:Bank", "T-76.22", "$-12.81", "$-60.98", "^"},
                      {},
                      1,
                      3},
        Cas_Relecture{"ListsAndTheRecordsOfAnAccount",
                      "b_plus_e",
                      {"!Account", "NCompte", "TBank", "B25,000.00", "L1,000", "^", "D1/1/11", "T500.00", "^",
                       "!Type:Cat", "NAlimentation", "B1,000.00", "T", "^", "!Type:Budget", "NAuto", "B100.00", "^"},
                      {"!Account", "NCompte", "TBank", "B3,811.23", "L152.45", "^", "D1/1/11", "T76.22", "^",
                       "!Type:Cat", "NAlimentation", "B152.45", "T", "^", "!Type:Budget", "NAuto", "B15.24", "^"},
                      {},
                      1,
                      5},
        // Under AutoSwitch every block of the list is an account.
        Cas_Relecture{"AutoSwitchListOfAccounts",
                      "b_plus_e",
                      {"!Option:AutoSwitch", "!Account", "NA", "TBank", "B100.00", "^", "NB", "TCCard", "B50", "^",
                       "!Clear:AutoSwitch"},
                      {"!Option:AutoSwitch", "!Account", "NA", "TBank", "B15.24", "^", "NB", "TCCard", "B7.62", "^",
                       "!Clear:AutoSwitch"},
                      {},
                      0,
                      2},
        // Records after an investment account's block follow the investment rules; for the euro
        // pair the lists and what follows them stay as read.
        Cas_Relecture{"RecordsOfAnInvestmentAccount",
                      "b_plus_e",
                      {"!Account", "NTitres", "TInvst", "^", "NBuy", "MNote", "T1,000.00", "^"},
                      {"!Account", "NTitres", "TInvst", "^", "NBuy", "T152.45", "MNote", "^"},
                      {},
                      1,
                      1},
        Cas_Relecture{"EuroPairListsAsRead",
                      "c_plus_e",
                      {"!Account", "NA", "TBank", "B100.00", "^", "T100.00", "^", "!Type:Budget", "B100.00", "^"},
                      {"!Account", "NA", "TBank", "B100.00", "^", "T100.00", "^", "!Type:Budget", "B100.00", "^"},
                      {},
                      0,
                      0},
        Cas_Relecture{"PricesWithAPointAndFractions",
                      "b_plus_e",
                      {"!Type:Prices", "\"INTU\",55.400,\"12/12/05\",55.560,53.660,3120461",
                       "\"WIN\",1 15/16,\"1/2/99\"", "\"X\",20.390,\"1/10/06\",,,0", "^"},
                      {"!Type:Prices", "\"INTU\",8.445676,\"12/12/05\",8.470067,8.180414,3120461",
                       "\"WIN\",.29537,\"1/2/99\"", "\"X\",3.108435,\"1/10/06\",,,0", "^"},
                      {},
                      0,
                      5},
        Cas_Relecture{"MemorizedLoanAndPrice",
                      "b_plus_e",
                      {"!Type:Memorized", "KP", "T-50.00", "625,000.00", "725,000.00", "I100", "^"},
                      {"!Type:Memorized", "KP", "T-7.62", "63,811.23", "73,811.23", "I15,244902", "^"},
                      {},
                      1,
                      4},
        // Each amount line converted on its own; an empty one takes price x quantity + commission;
        // the lines in their fixed order.
        Cas_Relecture{
            "InvestmentInFrancs",
            "b_plus_e",
            {"!Type:Invst", "NBuyX", "D1/15'01", "I100", "Q10", "T1,000.00", "O50", "L[Banque]", "$", "^"},
            {"!Type:Invst", "D1/15'01", "NBuyX", "I15,244902", "Q10", "T152.45", "O7.62", "L[Banque]", "$160.07", "^"},
            {},
            1,
            4},
        Cas_Relecture{"InvestmentQuicken6To2000",
                      "a_plus_e",
                      {"!Type:Invst", "NSellX", "I1", "Q7.500", "U7.500,00", "T7.500,00", "^"},
                      {"!Type:Invst", "NSellX", "I,152449", "Q7.500", "U1,143.37", "U1,143.37", "T1,143.37", "^"},
                      {},
                      1,
                      4},
        // A record cut short by a list header is written before it, without a "^".
        Cas_Relecture{
            "InvestmentRecordBeforeAList",
            "b_plus_e",
            {"!Type:Invst", "NBuy", "T1,000.00", "^", "NDiv", "T15", "!Type:Prices", "\"X\",15,\"1/2/99\""},
            {"!Type:Invst", "NBuy", "T152.45", "^", "NDiv", "T2.29", "!Type:Prices", "\"X\",2.286735,\"1/2/99\""},
            {},
            2,
            3},
        // Securities in euros: the commission alone is converted, a $ line takes the last U or T,
        // and keeps its own text when none came before it.
        Cas_Relecture{"SecuritiesInEuros",
                      "c_plus_e",
                      {"!Type:Invst", "NBuy", "$12.00", "^", "NBuyX", "T152.40", "O25", "$999.99", "Xautre", "", "^"},
                      {"!Type:Invst", "NBuy", "$12.00", "^", "NBuyX", "T152.40", "O3.81", "$152.40", "^"},
                      {"Relecture, ligne 9 : il manque " + en_1252("« Xautre »") + " (ligne 9 du fichier d'origine)."},
                      2,
                      3},
        Cas_Relecture{"EuroPairBankAsBefore",
                      "c_plus_e",
                      {"!Type:Bank", "T42.32CX", "T", "^"},
                      {"!Type:Bank", "T6.45", "T0.00", "^"},
                      {},
                      1,
                      2}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// New files that differ from their input, each kind of difference named by its line there.
INSTANTIATE_TEST_SUITE_P(
    Differences, Relecture,
    ::testing::Values(
        Cas_Relecture{
            "ALineChanged",
            "b_plus_e",
            Banque,
            {"!Type:Bank", "D1/15'01", "PCafe", "T-188.21", "^"},
            {"Relecture, ligne 3 : " + en_1252("« PCafe » au lieu de « PCafé »") + " (ligne 3 du fichier d'origine)."},
            1,
            1},
        Cas_Relecture{"AMissingRecord",
                      "b_plus_e",
                      {"!Type:Bank", "T100", "^", "T200", "PLoyer", "^", "T300", "^"},
                      {"!Type:Bank", "T15.24", "^", "T45.73", "^"},
                      {"Relecture, ligne 4 : il manque les lignes 4 " + en_1252("à") + " 6 du fichier d'origine."},
                      3,
                      2},
        Cas_Relecture{"ARecordTooMany",
                      "b_plus_e",
                      {"!Type:Bank", "T100", "^", "T300", "^"},
                      {"!Type:Bank", "T15.24", "^", "T30.49", "^", "T45.73", "^"},
                      {"Relecture, lignes 4 " + en_1252("à 5 : absentes du fichier d'origine.")},
                      2,
                      2},
        Cas_Relecture{"ALineLostFromAnInvestmentRecord",
                      "b_plus_e",
                      {"!Type:Invst", "NBuy", "Xautre", "MNote", "^"},
                      {"!Type:Invst", "NBuy", "^"},
                      {"Relecture, ligne 3 : il manque " + en_1252("« MNote »") + " (ligne 4 du fichier d'origine).",
                       "Relecture, ligne 3 : il manque " + en_1252("« Xautre »") + " (ligne 3 du fichier d'origine)."},
                      1,
                      0},
        Cas_Relecture{"AnAmountOffByACent",
                      "b_plus_e",
                      Banque,
                      {"!Type:Bank", "D1/15'01", en_1252("PCafé"), "T-188.22", "^"},
                      {"Relecture, ligne 4 : " + en_1252("« T-188.22 » au lieu de -188,21 €") +
                       " (-1,234.56 F, ligne 4 du fichier d'origine)."},
                      1,
                      1},
        Cas_Relecture{"AnAmountInTheWrongForm",
                      "b_plus_e",
                      Banque,
                      {"!Type:Bank", "D1/15'01", en_1252("PCafé"), "T-188,21", "^"},
                      {"Relecture, ligne 4 : " + en_1252("« T-188,21 » n'a pas la forme d'un montant en euros") +
                       " (-1,234.56 F, ligne 4 du fichier d'origine)."},
                      1,
                      1},
        Cas_Relecture{"AnAmountLeftInFrancs",
                      "b_plus_e",
                      Banque,
                      Banque,
                      {"Relecture, ligne 4 : " + en_1252("« T-1,234.56 » au lieu de -188,21 €") +
                       " (-1,234.56 F, ligne 4 du fichier d'origine)."},
                      1,
                      1},
        Cas_Relecture{"SplitsNotAddingUp",
                      "b_plus_e",
                      {"!Type:Bank", "T-500.00", "$-84.00", "$-416.00", "^"},
                      {"!Type:Bank", "T-76.22", "$-12.81", "$-63.42", "^"},
                      {"Relecture, ligne 2 : les ventilations font -76,23 " + en_1252("€ pour un total de -76,22 €.")},
                      1,
                      3},
        Cas_Relecture{"TwoSplitsAdjusted",
                      "b_plus_e",
                      {"!Type:Bank", "T-500.00", "$-84.00", "$-416.00", "^"},
                      {"!Type:Bank", "T-76.22", "$-12.82", "$-63.40", "^"},
                      {"Relecture, ligne 3 : " + en_1252("« $-12.82 » au lieu de -12,81 €") +
                           " (-84.00 F, ligne 3 du fichier d'origine).",
                       "Relecture, ligne 4 : " + en_1252("« $-63.40 » au lieu de -63,42 €") +
                           " (-416.00 F, ligne 4 du fichier d'origine)."},
                      1,
                      3},
        Cas_Relecture{"APriceOff",
                      "b_plus_e",
                      {"!Type:Invst", "NBuy", "I100", "^"},
                      {"!Type:Invst", "NBuy", "I15,24", "^"},
                      {"Relecture, ligne 3 : " + en_1252("« I15,24 » au lieu de 15,244902 €") +
                       " (100 F, ligne 3 du fichier d'origine)."},
                      1,
                      1},
        Cas_Relecture{
            "APriceOfTheListOff",
            "b_plus_e",
            {"!Type:Prices", "\"INTU\",55.400,\"12/12/05\",55.560,53.660,3120461", "^"},
            {"!Type:Prices", "\"INTU\",8.445676,\"12/12/05\",8.47,8.180414,3120461", "^"},
            {"Relecture, ligne 2 : " + en_1252("« \"INTU\",8.445676,\"12/12/05\",8.47,8.180414,3120461 » au lieu de ") +
             en_1252(
                 "8,445676 €, 8,470067 €, 8,180414 € (55.400 F, 55.560 F, 53.660 F, ligne 2 du fichier d'origine).")},
            0,
            3},
        Cas_Relecture{
            "AWorkedOutAmountOff",
            "b_plus_e",
            {"!Type:Invst", "NBuyX", "I100", "Q10", "O50", "$", "^"},
            {"!Type:Invst", "NBuyX", "I15,244902", "Q10", "O7.62", "$152.45", "^"},
            {"Relecture, ligne 6 : " + en_1252("« $152.45 » au lieu de 160,07 € (cours × quantité et commission,") +
             " ligne 6 du fichier d'origine)."},
            1,
            3},
        // Text glued to an amount is kept as read, and said to be so.
        Cas_Relecture{"NoNumberKeptAsRead",
                      "b_plus_e",
                      {"!Type:Bank", "T42.32CX", "^"},
                      {"!Type:Bank", "T42.32CX", "^"},
                      {"Relecture, ligne 2 : " + en_1252("« T42.32CX » est resté tel quel : ce n'est pas un montant") +
                       " (ligne 2 du fichier d'origine)."},
                      1,
                      1},
        Cas_Relecture{"NoNumberLost",
                      "b_plus_e",
                      {"!Type:Bank", "T42.32CX", "^"},
                      {"!Type:Bank", "T6.45", "^"},
                      {"Relecture, ligne 2 : " + en_1252("« T6.45 » au lieu de « T42.32CX »") +
                       " (ligne 2 du fichier d'origine)."},
                      1,
                      0},
        Cas_Relecture{"AnAmountBeyondTheConversion",
                      "b_plus_e",
                      {"!Type:Bank", "T200,000,000.00", "^"},
                      {"!Type:Bank", "T0.00", "^"},
                      {"Relecture, ligne 2 : " + en_1252("« T0.00 » : 200,000,000.00 F n'a pas pu être converti") +
                       " (ligne 2 du fichier d'origine)."},
                      1,
                      1},
        Cas_Relecture{"AQuicken6DateNotMended",
                      "a_plus_d",
                      {"!Type:Bank", "D1/15' 1", "^"},
                      {"!Type:Bank", "D1/15' 1", "^"},
                      {"Relecture, ligne 2 : " + en_1252("« D1/15' 1 » au lieu de « D1/15'01 »") +
                       " (ligne 2 du fichier d'origine)."},
                      1,
                      0}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Files forced into the other amount form: each amount line is kept as read and told, and a
// record that holds one conforms nowhere, so that a record missing or written twice is told line
// by line.
const std::vector<std::string> Forcee = {"!Type:Bank", "D1/15' 1", "T-1,234.56", "U-1,234.56",
                                         "^",          "D1/16' 1", "T12.00",     "^"};
std::string tel_quel(int ligne, const char* texte, int origine) {
  return "Relecture, ligne " + std::to_string(ligne) + " : " + en_1252("« ") + texte +
         en_1252(" » est resté tel quel : ce n'est pas un montant (ligne ") + std::to_string(origine) +
         " du fichier d'origine).";
}
std::string au_lieu_de(int ligne, const char* ecrit, const char* attendu, int origine) {
  return "Relecture, ligne " + std::to_string(ligne) + " : " + en_1252("« ") + ecrit + en_1252(" » au lieu de « ") +
         attendu + en_1252(" »") + " (ligne " + std::to_string(origine) + " du fichier d'origine).";
}

INSTANTIATE_TEST_SUITE_P(
    Forcees, Relecture,
    ::testing::Values(
        Cas_Relecture{"EachAmountKeptAsRead",
                      "a_plus_d",
                      Forcee,
                      {"!Type:Bank", "D1/15'01", "T-1,234.56", "U-1,234.56", "^", "D1/16'01", "T12.00", "^"},
                      {tel_quel(3, "T-1,234.56", 3), tel_quel(4, "U-1,234.56", 4), tel_quel(7, "T12.00", 7)},
                      2,
                      3},
        Cas_Relecture{"TheOtherFormInTheQuicken4Source",
                      "b_plus_e",
                      {"!Type:Bank", "T-1.234,56", "$-1.000,00", "$-234,56", "^"},
                      {"!Type:Bank", "T-1.234,56", "$-1.000,00", "$-234,56", "^"},
                      {tel_quel(2, "T-1.234,56", 2), tel_quel(3, "$-1.000,00", 3), tel_quel(4, "$-234,56", 4)},
                      1,
                      3},
        Cas_Relecture{
            "ARecordMissing",
            "a_plus_d",
            Forcee,
            {"!Type:Bank", "D1/16'01", "T12.00", "^"},
            {au_lieu_de(2, "D1/16'01", "D1/15'01", 2), au_lieu_de(3, "T12.00", "T-1,234.56", 3),
             "Relecture, ligne 4 : il manque " + en_1252("« U-1,234.56 »") + " (ligne 4 du fichier d'origine).",
             "Relecture, ligne 5 : il manque les lignes 6 " + en_1252("à") + " 8 du fichier d'origine."},
            2,
            0},
        // Quicken 4/6 to Quicken 2000: 78,71 F are the 12.00 euros that the record before keeps
        // as read, which is missing.
        Cas_Relecture{"ARecordMissingThatTheNextStandsFor",
                      "a_plus_e",
                      {"!Type:Bank", "U12.00", "T12.00", "^", "U78,71", "T78,71", "^"},
                      {"!Type:Bank", "U12.00", "T12.00", "^"},
                      {"Relecture, ligne 2 : il manque les lignes 2 " + en_1252("à") + " 4 du fichier d'origine."},
                      2,
                      2},
        Cas_Relecture{"ARecordTwice",
                      "a_plus_d",
                      Forcee,
                      {"!Type:Bank", "D1/15'01", "T-1,234.56", "U-1,234.56", "^", "D1/15'01", "T-1,234.56",
                       "U-1,234.56", "^", "D1/16'01", "T12.00", "^"},
                      {tel_quel(3, "T-1,234.56", 3), tel_quel(4, "U-1,234.56", 4),
                       au_lieu_de(6, "D1/15'01", "D1/16'01", 6), au_lieu_de(7, "T-1,234.56", "T12.00", 7),
                       "Relecture, ligne 8 : " + en_1252("« U-1,234.56 »") + " n'a pas de ligne d'origine.",
                       "Relecture, lignes 10 " + en_1252("à 12 : absentes du fichier d'origine.")},
                      2,
                      2}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Relecture, ALastLineWithoutItsEnd) {
  const Resultat_Relecture r = Relecture_Nouveau_Fichier(Tableau_Lignes({"!Type:Bank", "T100", "^"}),
                                                         "!Type:Bank\r\nT15.24\r\n^", "b_plus_e", Virgule_Espace);
  EXPECT_EQ(texte(r.differences), texte({"Relecture, ligne 3 : la ligne ne finit pas par CR LF."}));
}

TEST(Relecture, SummaryGroupsItsNumbers) {
  Resultat_Relecture r;
  r.operations = 412;
  r.montants = 1306;
  EXPECT_EQ(Bilan_relecture(r, Virgule_Espace),
            en_1252("Relecture du nouveau fichier : 412 opérations, 1 306 montants, tous conformes."));
  r.operations = 1;
  r.montants = 1;
  r.nombre_differences = 1;
  EXPECT_EQ(Bilan_relecture(r, {',', "\xA0"}),
            en_1252("Relecture du nouveau fichier : 1 opération, 1 montant, 1 différence."));
  r.montants = 1000;
  r.nombre_differences = 2;
  EXPECT_EQ(Bilan_relecture(r, {',', "\xA0"}), en_1252("Relecture du nouveau fichier : 1 opération, 1\xC2\xA0"
                                                       "000 montants, 2 différences."));
}

// What the conversion writes today for rules that stay is read back as conforming, through the
// four pairs.
TEST(Relecture, TheConversionOfTheRulesThatStay) {
  const struct {
    const char* choix;
    std::vector<std::string> entree;
  } cas[] = {
      {"b_plus_e",
       {"!Type:Bank", "D1/15'01", en_1252("PCafé"), "T-1,234.56", "U-1,234.56", "MNote", "", " espace", "^",
        "!Type:CCard", "T-20.00", "$-20.00", "^", "!Type:Class", "NPerso", "^"}},
      {"a_plus_d",
       {"!Type:Bank", "D1/15' 1", "T-1.234,56", "U-1.234,56", "$-1.234,56", "^", "!Type:Invst", "D1/15' 1", "NBuy",
        "I100", "Q10", "T", "^"}},
      {"a_plus_e", {"!Type:Bank", "D1/15' 1", "U-1.234,56", "T-1.234,56", "$-1.234,56", "^"}},
      {"c_plus_e",
       {"!Type:Bank", "T-1,234.56", "^", "!Type:Invst", "D1/15'01", "NBuyX", "I15.24", "Q10", "U152.40", "T152.40",
        "O25", "$999.99", "^", "", "NSellX", "O24.94", "T1,234.50", "$1", "^"}},
      {"b_plus_e", {"!Type:Invst", "D1/15'01", "NBuyX", "YFONDS", "I100", "Q10", "O50", "L[Banque]", "$", "^"}},
      // A $ line takes the U or T of its own record only: one without keeps its own amount, whatever
      // the records before it held, in its section or another.
      {"c_plus_e",
       {"!Type:Invst", "D1/15'01", "NBuy", "U100.00", "T100.00", "^", "D2/15'01", "NSellX", "$50.00", "^", "!Type:Bank",
        "T10.00", "^", "!Type:Invst", "NSellX", "$25.00", "^"}},
  };
  for (const auto& c : cas) {
    test::Execution_Essai essai(c.choix);
    EXPECT_EQ(essai.convertir(lignes_crlf(c.entree)), Fin_Execution::Terminee);
    const std::vector<std::string> lignes = essai.relecture();
    ASSERT_EQ(lignes.size(), 1u) << c.choix << "\n" << texte(lignes);
    EXPECT_TRUE(lignes[0].ends_with(", tous conformes.")) << lignes[0];
    EXPECT_TRUE(essai.messages_sans_relecture().size() == essai.fenetre.messages.size());
  }
}

// The new file's lines, and the same file with one line changed at a time: its last digit one
// more, the line gone, or the line twice.
std::vector<std::string> variantes(const std::string& nouveau) {
  std::vector<std::string> lignes;
  for (size_t p = 0; p < nouveau.size();) {
    const size_t f = nouveau.find("\r\n", p);
    lignes.push_back(nouveau.substr(p, f == std::string::npos ? std::string::npos : f - p));
    p = f == std::string::npos ? nouveau.size() : f + 2;
  }
  std::vector<std::string> v = {nouveau};
  for (size_t k = 0; k < lignes.size(); ++k) {
    std::vector<std::string> changees = lignes;
    const size_t chiffre = changees[k].find_last_of("0123456789");
    if (chiffre != std::string::npos) {
      char& c = changees[k][chiffre];
      c = c == '9' ? '0' : static_cast<char>(c + 1);
      v.push_back(lignes_crlf(changees));
    }
    changees = lignes;
    changees.erase(changees.begin() + static_cast<std::ptrdiff_t>(k));
    v.push_back(lignes_crlf(changees));
    changees = lignes;
    changees.insert(changees.begin() + static_cast<std::ptrdiff_t>(k), lignes[k]);
    v.push_back(lignes_crlf(changees));
    // The line's end alone: a CR without its LF, an LF without its CR.
    for (const char* fin : {"\r", "\n"}) {
      std::string t;
      for (size_t j = 0; j < lignes.size(); ++j) t += lignes[j] + (j == k ? fin : "\r\n");
      v.push_back(t);
    }
  }
  // The last line without its end, and nothing at all.
  if (nouveau.ends_with("\r\n")) v.push_back(nouveau.substr(0, nouveau.size() - 2));
  v.emplace_back();
  return v;
}

// Records of every kind with hostile amounts, converted, then their new file changed one line at
// a time: the records checked in one pass find what the full comparison finds, to the word.
TEST(Relecture, OnePassFindsWhatTheFullComparisonFinds) {
  const struct {
    const char* choix;
    std::vector<std::string> entree;
  } cas[] = {
      {"b_plus_e",
       {"!Type:Bank",
        "D1/15'01",
        "T-500.00",
        "$-84.00",
        "$-416.00",
        "^",
        "t1234.56",
        "u 12.00",
        "^",
        "T+12.00",
        "$12.345",
        "$1,23.45",
        "^",
        "T-0.00",
        "U",
        "^",
        "T123456789012345.67",
        "^",
        "T1,234,567.89",
        "$0,123.45",
        "$1e5",
        "^"}},
      {"b_plus_e",
       {"!Type:CCard", "T-500.00", "$-84.00", "$-400.00", "^", "!Type:Memorized", "T-1,000.00", "I5.5", "6-1,000.00",
        "7100", "^"}},
      {"b_plus_e",
       {"!Type:Invst",
        "D1/10'00",
        "NBuy",
        "YLyonnaise Eaux",
        "I3 228,44",
        "Q700",
        "U2,260,155.03",
        "T2,260,155.03",
        "O247.03",
        "^",
        "NSellX",
        "I479,328",
        "Q988",
        "CX",
        "T473,576.06",
        "MNote",
        "O12.00",
        "$473,564.06",
        "^",
        "NBuy",
        "I1 15/16",
        "Q10",
        "T",
        "^",
        "NBuy",
        "u19.38",
        "T19.38",
        "T19.39",
        "^",
        "NDiv",
        "T12.00CX",
        "^",
        "NBuy",
        "I100",
        "Q1",
        "T100.00"}},
      {"a_plus_d",
       {"!Type:Bank", "D1/15' 1", "T-1.234,56", "$-1.000,00", "$-234,56", "^", "!Type:Invst", "D1/15' 1", "NBuy",
        "I3 228,44", "Q700", "T2.260.155,03", "O247,03", "^"}},
      {"a_plus_e", {"!Type:Invst", "D1/15' 1", "NBuy",     "I100",     "Q10",        "U1.000,00",  "T1.000,00",
                    "^",           "NSell",    "T-50,00",  "^",        "!Type:Bank", "U-1.234,56", "T-1.234,56",
                    "^",           "T-500,00", "$-84,00",  "$-416,00", "^",          "U",          "T12,00",
                    "^",           "UCX",      "t3,00",    "u3,00",    "^",          "T-500,00",   "$-84,00",
                    "$-400,00",    "^",        "D1/15' 1", "T1.234,5", "^",          "T7,00",      "MSans fin"}},
      // A record cut by a header, a last one without its "^", and an empty file.
      {"b_plus_e", {"!Type:Bank", "D1/15'01", "T-500.00", "!Type:CCard", "T-12.00", "^", "", "!Type:Bank", "T7.00"}},
      {"b_plus_e", {}},
      {"c_plus_e",
       {"!Type:Invst", "NBuyX", "I15.24", "Q10", "U152.40", "T152.40", "O25", "$999.99", "^", "!Type:Bank",
        "T-1,234.56", "$-1,000.00", "$-234.56", "^"}},
      // Files in the other amount form, converted as forced: amounts kept as read, among records
      // that conform and amounts that read in both forms.
      {"a_plus_d",
       {"!Type:Bank",
        "D1/15' 1",
        "T-1,234.56",
        "U-1,234.56",
        "^",
        "d1/16' 1",
        "t12.00",
        "$1,234.5",
        "$1e5",
        "^",
        "T-1.234,56",
        "^",
        "T1234567890123456.78",
        "U",
        "^",
        "T9,999,999,999.99",
        "MNote",
        "^",
        "!Type:Memorized",
        "T-1,000.00",
        "6-1,000.00",
        "^",
        "!Type:CCard",
        "T12.00",
        "$12.00",
        "^"}},
      {"b_plus_e", {"!Type:Bank", "D1/15'01",    "T-1.234,56", "U-1.234,56", "^",   "T12,00",
                    "$-1.000,00", "$-234,56",    "^",          "T-5.00",     "^",   "T1.234.567.890.123.456,78",
                    "^",          "!Type:Invst", "NBuy",       "I100",       "Q10", "T1.000,00",
                    "^",          "!Type:Bank",  "T7,00",      "^"}},
      {"a_plus_e",
       {"!Type:Bank", "D1/15' 1", "U-1,234.56", "T-1,234.56", "^", "T12.00", "$-1,000.00", "$-234.56", "^", "T7,00",
        "^"}},
  };
  size_t differences = 0;
  for (const auto& c : cas) {
    test::Execution_Essai essai(c.choix);
    essai.convertir(lignes_crlf(c.entree));
    for (const std::string& v : variantes(essai.nouveau())) {
      // The regional settings shape the euro values of the differences only.
      for (const Reglages_Numeriques& r : Reglages_Connus) {
        differences +=
            comme_en_entier(c.entree, v, c.choix, r, std::string(1, r.decimal) + "\n" + v).differences.size();
      }
    }
  }
  EXPECT_GT(differences, 0u);
}

// A long run of records that differ, then records that conform, of every kind the one-pass checks
// know: those checks, which rest after many blocks in a row that they did not pass, find the
// same as the full comparison, to the word.
TEST(Relecture, ALongRunOfDifferencesThenRecordsThatConform) {
  std::vector<std::string> entree = {"!Type:Bank"};
  for (int k = 0; k < 60; ++k)
    for (const char* l : {"D1/15'01", "T-500.00", "$-84.00", "$-416.00", "^"}) entree.emplace_back(l);
  entree.emplace_back("!Type:Invst");
  for (int k = 0; k < 40; ++k)
    for (const char* l : {"D1/10'00", "NBuy", "I3 228,44", "Q700", "T2,260,155.03", "O247.03", "^"})
      entree.emplace_back(l);
  test::Execution_Essai essai("b_plus_e");
  essai.convertir(lignes_crlf(entree));
  // The amounts of the first 40 bank records and of the first 25 investment records changed.
  std::string nouveau = essai.nouveau();
  for (const auto& [ligne, fois] : {std::pair{std::string("\r\nT-76.22\r\n"), 40}, {"\r\nT344,558.41\r\n", 25}}) {
    size_t p = 0;
    for (int k = 0; k < fois; ++k) {
      p = nouveau.find(ligne, p);
      ASSERT_NE(p, std::string::npos) << ligne;
      nouveau.replace(p, ligne.size(), "\r\nT1.00\r\n");
    }
  }
  const Resultat_Relecture rapide = comme_en_entier(entree, nouveau, "b_plus_e", Virgule_Espace);
  EXPECT_EQ(rapide.operations, 100);
  EXPECT_GE(rapide.nombre_differences, 65);
}

// A long run of records in the other form, each told in one pass, among them records of zeros,
// which conform, then records of the source's form; and the same with a record missing among the
// first: as the full comparison finds them.
TEST(Relecture, ALongForcedRunThenRecordsThatConform) {
  std::vector<std::string> entree = {"!Type:Bank"};
  // Zero is written as read: a record of zeros is one for one with its new block, and conforms.
  for (int k = 0; k < 40; ++k) {
    const std::vector<const char*> forcee = {"D1/15' 1", "T-1,234.56", "U-1,234.56", "$-1,000.00", "$-234.56", "^"};
    const std::vector<const char*> zeros = {"D1/16' 1", "T0,00", "U0,00", "^"};
    for (const char* l : k % 5 == 4 ? zeros : forcee) entree.emplace_back(l);
  }
  for (int k = 0; k < 30; ++k)
    for (const char* l : {"D1/15' 1", "T-1.234,56", "U-1.234,56", "^"}) entree.emplace_back(l);
  test::Execution_Essai essai("a_plus_d");
  essai.convertir(lignes_crlf(entree));
  std::string moins_un = essai.nouveau();
  const size_t p = moins_un.find("D1/15'01\r\n", moins_un.find("D1/15'01\r\n") + 1);
  ASSERT_NE(p, std::string::npos);
  moins_un.erase(p, moins_un.find("^\r\n", p) + 3 - p);
  for (const std::string& nouveau : {essai.nouveau(), moins_un}) {
    const Resultat_Relecture rapide = comme_en_entier(entree, nouveau, "a_plus_d", Virgule_Espace);
    EXPECT_EQ(rapide.operations, 70);
    EXPECT_GE(rapide.nombre_differences, 4 * 31);
  }
}

// An amount line kept as read, told in the words of its line composed in place: its text cited to
// 80 bytes, whatever its bytes; its line numbers apart once the new file holds a line more (the U
// line that Quicken 4/6 to Quicken 2000 writes before T); in one pass as in the full comparison.
TEST(Relecture, AmountsKeptAsReadToldInTheirWords) {
  const std::string quatre_vingts(79, '9');
  struct Cas {
    const char* nom;
    std::string texte;  // the amount line's text, after its code
  };
  const std::vector<Cas> cas = {
      {"Plain", "-1,234.56"},
      {"OneByte", "x"},
      {"EightyBytes", quatre_vingts + "x"},
      {"EightyOneBytes", quatre_vingts + "xy"},
      {"FarLonger", std::string(300, '7') + "x"},
      {"BytesAboveAscii", "12,50 \x80\xAB\xBB\x85"},
      {"SpacesAndASign", " - 1 2 3 x "},
  };
  auto cite = [](const std::string& t) {
    return en_1252("« ") + t.substr(0, 80) + (t.size() > 80 ? "\x85" : "") + en_1252(" »");
  };
  auto dite = [&](size_t ligne, const std::string& t, size_t origine) {
    return "Relecture, ligne " + std::to_string(ligne) + " : " + cite(t) +
           en_1252(" est resté tel quel : ce n'est pas un montant (ligne ") + std::to_string(origine) +
           " du fichier d'origine).\n";
  };
  for (const Cas& c : cas) {
    // Quicken 4/6 to Quicken 4/6: the lines one for one.
    const std::vector<std::string> forcee = {"!Type:Bank", "D1/15' 1", "T" + c.texte, "$" + c.texte, "^"};
    const std::vector<std::string> ecrite = {"!Type:Bank", "D1/15'01", "T" + c.texte, "$" + c.texte, "^"};
    for (int fois = 1; fois <= 20; fois *= 20) {
      std::vector<std::string> entree = {forcee[0]}, nouveau = {ecrite[0]};
      std::string attendu;
      for (int k = 0; k < fois; ++k) {
        attendu += dite(entree.size() + 2, "T" + c.texte, entree.size() + 2);
        attendu += dite(entree.size() + 3, "$" + c.texte, entree.size() + 3);
        entree.insert(entree.end(), forcee.begin() + 1, forcee.end());
        nouveau.insert(nouveau.end(), ecrite.begin() + 1, ecrite.end());
      }
      const Resultat_Relecture r = comme_en_entier(entree, lignes_crlf(nouveau), "a_plus_d", Virgule_Espace, c.nom);
      EXPECT_EQ(texte(r.differences), attendu) << c.nom;
    }
    // Quicken 4/6 to Quicken 2000, after a record whose T line is written as U and T.
    test::Execution_Essai essai("a_plus_e");
    const std::vector<std::string> entree = {"!Type:Bank", "D1/15' 1",    "T-1.234,56",  "^",
                                             "D1/16' 1",   "T" + c.texte, "$" + c.texte, "^"};
    essai.convertir(lignes_crlf(entree));
    const Resultat_Relecture r = comme_en_entier(entree, essai.nouveau(), "a_plus_e", Virgule_Espace, c.nom);
    EXPECT_EQ(texte(r.differences), dite(7, "T" + c.texte, 6) + dite(8, "$" + c.texte, 7)) << c.nom;
  }
}

// A report in memory: what the second reading writes in it, byte for byte.
class Ecriture_En_Memoire final : public Fichier_Ecriture {
 public:
  void fermer() override { vider(); }
  void synchroniser() override {}
  const std::string& octets() const { return octets_; }

 private:
  void deverser(const char* octets, size_t n) override { octets_.append(octets, n); }
  std::string octets_;
};

// Given the report itself, the differences are written in it as `ecrire` is given them, the
// first ten kept, in one pass as in the full comparison; a forced file's thousands of lines fill
// the report's buffer many times over.
TEST(Relecture, TheReportGivenTakesTheLinesThatEcrireWouldTake) {
  std::vector<std::string> entree = {"!Type:Bank"}, nouveau = {"!Type:Bank"};
  for (int k = 0; k < 3000; ++k) {
    const std::string t = "T-" + std::to_string(1000 + k) + ".56";
    entree.insert(entree.end(), {"D1/15' 1", t, "$" + t.substr(1), "^"});
    nouveau.insert(nouveau.end(), {"D1/15'01", t, "$" + t.substr(1), "^"});
    // A record missing, and one too many, among them.
    if (k == 1500) nouveau.resize(nouveau.size() - 4);
    if (k == 2000) nouveau.insert(nouveau.end(), {"T1,00", "^"});
  }
  entree.insert(entree.end(), {"!Type:Invst", "NBuy", "I100", "Q10", "T1,000.00", "O2.00", "^"});
  nouveau.insert(nouveau.end(), {"!Type:Invst", "NBuy", "I100", "Q10", "T1,000.00", "O2.00", "^"});
  const std::string octets = lignes_crlf(nouveau);
  for (const bool tout_comparer : {false, true}) {
    Resultat_Relecture par_ecrire;
    std::string lignes;
    par_ecrire.ecrire = [&](std::string_view d) { lignes += std::string(d) + "\r\n"; };
    par_ecrire.gardees = 10;
    Relecture_Nouveau_Fichier(par_ecrire, Tableau_Lignes(entree), octets, "a_plus_d", Virgule_Espace, tout_comparer);
    Ecriture_En_Memoire fichier;
    Compte_Rendu cr(fichier);
    Resultat_Relecture au_compte_rendu;
    au_compte_rendu.compte_rendu = &cr;
    au_compte_rendu.gardees = 10;
    Relecture_Nouveau_Fichier(au_compte_rendu, Tableau_Lignes(entree), octets, "a_plus_d", Virgule_Espace,
                              tout_comparer);
    fichier.fermer();
    EXPECT_GT(lignes.size(), 4 * Fichier_Ecriture::Taille_Tampon);
    EXPECT_EQ(fichier.octets(), lignes) << tout_comparer;
    EXPECT_EQ(au_compte_rendu.differences, par_ecrire.differences);
    EXPECT_EQ(au_compte_rendu.differences.size(), 10u);
    EXPECT_EQ(au_compte_rendu.nombre_differences, par_ecrire.nombre_differences);
    EXPECT_EQ(au_compte_rendu.operations, par_ecrire.operations);
    EXPECT_EQ(au_compte_rendu.montants, par_ecrire.montants);
  }
}

// A whole run: the report ends with what the second reading found, before its footer, and the
// end of the run shows it in a box of its own before the question about the report.
TEST(Relecture, AWholeRunTellsItsDifferences) {
  test::Execution_Essai essai("b_plus_e");
  EXPECT_EQ(essai.convertir(crlf({"!Type:Invst", "NBuy", "Xautre", "T100", "^"})), Fin_Execution::Terminee);
  const std::string difference =
      "Relecture, ligne 4 : il manque " + en_1252("« Xautre »") + " (ligne 3 du fichier d'origine).";
  const std::string bilan = en_1252("Relecture du nouveau fichier : 1 opération, 1 montant, 1 différence.");
  EXPECT_TRUE(essai.compte_rendu().ends_with(crlf({" ", difference, bilan, " ", " ***** Fin du compte-rendu *****"})));
  ASSERT_EQ(essai.fenetre.messages.size(), 3u);
  EXPECT_EQ(essai.fenetre.messages[0].titre, "Relecture");
  EXPECT_EQ(essai.fenetre.messages[0].style, Style_Exclamation);
  EXPECT_EQ(essai.fenetre.messages[0].texte, bilan + "\n" + difference);
  EXPECT_EQ(essai.fenetre.messages[1].titre, en_1252("Traitement terminé"));
  EXPECT_EQ(essai.execution.Differences_Relecture, 1);
  EXPECT_EQ(essai.execution.Fautes_Signalées, 0);
}

// Each difference goes to the report as it is found (the new file has no X line: three lines a
// record); the message names the first ten and counts the others.
TEST(Relecture, ManyDifferencesAllInTheReportTheFirstTenInTheMessage) {
  test::Execution_Essai essai("b_plus_e");
  std::vector<std::string> lignes = {"!Type:Invst"};
  for (int k = 0; k < 12; ++k) lignes.insert(lignes.end(), {"NBuy", "Xautre", "T100", "^"});
  EXPECT_EQ(essai.convertir(lignes_crlf(lignes)), Fin_Execution::Terminee);
  std::string differences, premieres;
  for (int k = 0; k < 12; ++k) {
    const std::string d = "Relecture, ligne " + std::to_string(4 + 3 * k) + " : il manque " + en_1252("« Xautre »") +
                          " (ligne " + std::to_string(3 + 4 * k) + " du fichier d'origine).";
    differences += d + "\r\n";
    if (k < 10) premieres += "\n" + d;
  }
  const std::string bilan = en_1252("Relecture du nouveau fichier : 12 opérations, 12 montants, 12 différences.");
  EXPECT_NE(essai.compte_rendu().find(differences + bilan + "\r\n"), std::string::npos);
  ASSERT_FALSE(essai.fenetre.messages.empty());
  EXPECT_EQ(essai.fenetre.messages[0].texte, bilan + premieres + "\n" + en_1252("… et ") + "2 autres.");
  EXPECT_EQ(essai.execution.Differences_Relecture, 12);
}

// Investment records of a file forced into the other amount form: amount lines kept as read, or
// rewritten all the same (the commission), prices converted or not numbers, amounts that read in
// both forms, empty ones worked out, codes twice or in lower case, lines out of the order,
// records cut by a header or by the file's end. `autre`: the amounts in the other form, for the
// pair whose source writes 1,234.56.
std::vector<std::string> bourse_forcee(bool autre) {
  std::vector<std::string> l = {
      "!Type:Invst", "D1/10' 0", "NBuy", "YLyonnaise Eaux", "I3 228,44", "Q700", "U2,260,155.03", "T2,260,155.03",
      "O247.03", "^", "D5/20' 0", "NDiv", "YLyonnaise Eaux", "U3,984.33", "T3,984.33", "L[Compte courant]", "^",
      // The lines out of their written order.
      "D7/21/98", "NReinvDiv", "YDanone", "I18881,19", "Q1675", "U31,626,102.72", "T31,626,102.72", "CX",
      "Mfacture n\xB0 12", "O109.47", "^",
      // T alone: Quicken 2000 brings a U line before it.
      "NSellX", "YSICAV", "I73,073083", "Q988", "T-72,195.21", "$-72,195.21", "O12.50", "^",
      // Amounts that read in both forms, or in neither.
      "NSell", "T100", "O12.00", "^", "NBuy", "Tabc", "$xyz", "Oxyz", "^", "NBuy", "U-1,234.56", "T-1,234.57", "^",
      // A record kept as read (-28.69 is no number of the form 1.234,56) whose new lines are
      // those of the next one (-188,20 F is -28.69 euros): were it missing, the next one stands
      // in its place.
      "NBuy", "T-28.69", "^", "NBuy", "T-188,20", "^",
      // Empty amounts, worked out from the price, or zero.
      "NBuy", "I12,5", "Q10", "T", "O1.50", "^", "NBuy", "T-1,234.56", "O", "^", "NBuy", "I", "Q3", "T-12.34", "^",
      // A price that is no number, codes twice or in lower case, a line of no code.
      "NBuy", "Ix", "Q3", "T-12.34", "^", "NBuy", "I100", "U-1,234.56", "u-1,234.56", "^", "NBuy", "t-5.00", "o1.00",
      "^", "NBuy", "T-5.00", "T-6.00", "^", "NBuy", "T-5.00", "X", "^", "NBuy", "T-5.00", "", "^",
      // Cut by a header, and by the file's end.
      "NBuy", "T-1,234.56", "O2.00", "!Type:Bank", "D1/15' 1", "T-1.00", "^", "!Type:Invst", "NBuy", "I100",
      "T-9,999.99", "O1.00"};
  if (autre)
    for (std::string& x : l)
      if (x.size() > 1 && std::strchr("UTO$I", x[0]) != nullptr)
        for (char& c : x) c = c == ',' ? '.' : c == '.' ? ',' : c;
  return l;
}

// The new file, and the same with each line changed in turn (as variantes does), swapped with
// the next one, or given another code, and with each record missing.
std::vector<std::string> variantes_bourse(const std::string& nouveau) {
  std::vector<std::string> v = variantes(nouveau), lignes;
  for (size_t p = 0; p < nouveau.size();) {
    const size_t f = nouveau.find("\r\n", p);
    lignes.push_back(nouveau.substr(p, f == std::string::npos ? std::string::npos : f - p));
    p = f == std::string::npos ? nouveau.size() : f + 2;
  }
  for (size_t k = 0; k + 1 < lignes.size(); ++k) {
    std::vector<std::string> changees = lignes;
    // The record that starts here missing.
    if (k == 0 || lignes[k - 1] == "^") {
      size_t fin = k;
      while (fin < lignes.size() && lignes[fin] != "^") ++fin;
      changees.erase(changees.begin() + static_cast<std::ptrdiff_t>(k),
                     changees.begin() + static_cast<std::ptrdiff_t>(std::min(fin + 1, lignes.size())));
      v.push_back(lignes_crlf(changees));
      changees = lignes;
    }
    std::swap(changees[k], changees[k + 1]);
    v.push_back(lignes_crlf(changees));
    changees = lignes;
    if (!changees[k].empty()) changees[k][0] = changees[k][0] == 'O' ? 'T' : 'O';
    v.push_back(lignes_crlf(changees));
  }
  return v;
}

// Those records converted, then their new file changed in turn: each told in one pass as the
// full comparison tells it, to the word, under both regional settings' decimal marks.
TEST(Relecture, ForcedInvestmentRecordsToldAsTheFullComparisonTellsThem) {
  size_t differences = 0;
  for (const char* choix : {"a_plus_d", "a_plus_e", "b_plus_e"}) {
    const std::vector<std::string> entree = bourse_forcee(std::string_view(choix) == "b_plus_e");
    test::Execution_Essai essai(choix);
    essai.fenetre.reponses = {Bouton_Oui};  // converted in spite of the form
    ASSERT_EQ(essai.convertir(lignes_crlf(entree)), Fin_Execution::Terminee) << choix;
    for (const std::string& v : variantes_bourse(essai.nouveau()))
      for (const Reglages_Numeriques& r : {Reglages_Connus[0], Reglages_Connus[2]})
        differences += comme_en_entier(entree, v, choix, r, v).differences.size();
  }
  EXPECT_GT(differences, 0u);
}

// The investment sections of every sample through every pair, forced when its amounts are in the
// other form: the new file, and the same with a line of each of their records missing, swapped
// with the next one, or replaced by the input's line of the same number.
TEST(Relecture, ForcedInvestmentSectionsOfTheSamples) {
  const std::string dossier = std::string(ORVALIS_SOURCE_DIR) + "/tests/data/qif-samples";
  size_t lus = 0;
  for (const auto& fichier : std::filesystem::directory_iterator(dossier)) {
    if (fichier.path().extension() != ".qif") continue;
    const std::string octets = test::lire_fichier(fichier.path().string());
    if (octets.find("Type:Invst") == std::string::npos) continue;
    const std::string nom = fichier.path().filename().string();
    for (const char* choix : {"a_plus_d", "a_plus_e", "b_plus_e", "c_plus_e"}) {
      test::Execution_Essai essai(choix, nom);
      essai.fenetre.reponses = {Bouton_Oui};  // converted in spite of the form, when asked
      if (essai.convertir(octets) != Fin_Execution::Terminee) continue;
      const Tableau_Lignes& entree = essai.execution.Table_Lignes;
      const std::string nouveau = essai.nouveau();
      // Where each line of the new file starts, and where the last one ends.
      std::vector<size_t> debuts;
      for (size_t p = 0; p < nouveau.size(); p = nouveau.find("\r\n", p) + 2) {
        debuts.push_back(p);
        if (nouveau.find("\r\n", p) == std::string::npos) break;
      }
      debuts.push_back(nouveau.size());
      auto ligne = [&](size_t k) { return nouveau.substr(debuts[k], debuts[k + 1] - debuts[k]); };
      comme_en_entier(entree, nouveau, choix, Virgule_Espace, nom);
      // Each record of those sections changed at one of its lines, in two of the three ways.
      bool bourse = false;
      size_t numero = 0;
      for (size_t k = 0; k + 1 < debuts.size(); ++k) {
        if (nouveau[debuts[k]] == '!') bourse = ligne(k).find("Type:Invst") != std::string::npos;
        // A record starts after a "^" or a header.
        if (!bourse || nouveau[debuts[k]] == '!' ||
            (k > 0 && nouveau[debuts[k - 1]] != '^' && nouveau[debuts[k - 1]] != '!'))
          continue;
        size_t fin = k;
        while (fin + 1 < debuts.size() && nouveau[debuts[fin]] != '^' && nouveau[debuts[fin + 1]] != '!') ++fin;
        const size_t l = k + numero % (fin - k + 1);
        const std::string avant = nouveau.substr(0, debuts[l]);
        for (const size_t sorte : {numero % 3, (numero + 1) % 3}) {
          std::string v;
          if (sorte == 0) v = avant + nouveau.substr(debuts[l + 1]);
          if (sorte == 1 && l + 2 < debuts.size()) v = avant + ligne(l + 1) + ligne(l) + nouveau.substr(debuts[l + 2]);
          if (sorte == 2 && l < entree.size())
            v = avant + std::string(entree[l]) + "\r\n" + nouveau.substr(debuts[l + 1]);
          comme_en_entier(entree, v, choix, Virgule_Espace, nom);
          ++lus;
        }
        ++numero;
      }
    }
  }
  EXPECT_GT(lus, 0u);
}

}  // namespace
}  // namespace orvalis
