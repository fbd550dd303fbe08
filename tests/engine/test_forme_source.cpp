// The amounts' form against the source version: which amounts tell a form, and when a run asks.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <regex>

#include "base/Windows1252.h"
#include "engine/Forme_Source.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

using test::crlf;

// The examples of Forme_Source.h, and the edges of both forms.
TEST(Forme_Source, WhichFormReadsAnAmount) {
  // An amount that both forms can read is undecided: "1,234" is 1234 with a grouping comma or
  // 1.234 with a decimal one. "1.2345" tells the point form, since four digits cannot be a group
  // of three, and "12.34,56" tells nothing, since neither form reads it.
  const struct {
    const char* montant;
    Forme_Montant forme;
  } cas[] = {
      {"5.762,36", Forme_Montant::Virgule},     {"543.00", Forme_Montant::Point},
      {"-1,5", Forme_Montant::Virgule},         {"1,234", Forme_Montant::Indecise},
      {"1234", Forme_Montant::Indecise},        {"12 F", Forme_Montant::Indecise},
      {"1.234", Forme_Montant::Indecise},       {"-1,234,567.89", Forme_Montant::Point},
      {"1.234.567,89", Forme_Montant::Virgule}, {"1234,56", Forme_Montant::Virgule},
      {"1234.56", Forme_Montant::Point},        {" 12,50 ", Forme_Montant::Virgule},
      {"1.2345", Forme_Montant::Point},         {"12.34,56", Forme_Montant::Indecise},
      {"1,234.56.78", Forme_Montant::Indecise}, {"", Forme_Montant::Indecise},
      {"-", Forme_Montant::Indecise},           {",50", Forme_Montant::Indecise},
      {"12,", Forme_Montant::Indecise},         {"1234.567,00", Forme_Montant::Indecise},
  };
  for (const auto& c : cas) EXPECT_EQ(Forme_montant(c.montant), c.forme) << c.montant;
}

// What each form reads, written as a pattern: digits, grouped by threes with the separator or not
// at all, then the decimal symbol and digits, or nothing.
Forme_Montant forme_par_motifs(std::string montant) {
  // Static, so that the patterns are compiled once and not for each of the thousands of amounts
  // compared below.
  static const std::regex virgule(R"((\d+|\d{1,3}(\.\d{3})+)(,\d+)?)"), point(R"((\d+|\d{1,3}(,\d{3})+)(\.\d+)?)");
  // Spaces around the amount are dropped, those inside are not. An amount of spaces alone has no
  // first character to find, and the test for npos then gives an empty text where substr would
  // throw.
  const size_t debut = montant.find_first_not_of(' ');
  montant = debut == std::string::npos ? "" : montant.substr(debut, montant.find_last_not_of(' ') - debut + 1);
  if (!montant.empty() && montant[0] == '-') montant.erase(0, 1);
  const bool v = std::regex_match(montant, virgule), p = std::regex_match(montant, point);
  // Measured after the sign is gone, so the test for four bytes asks for something before the
  // symbol: "0.00" goes in, while ".00" goes past it and ends undecided, as neither pattern reads
  // it.
  const size_t n = montant.size();
  // Two decimals: the other form's symbol there would group by threes.
  if (n >= 4 && std::isdigit(static_cast<unsigned char>(montant[n - 1])) &&
      std::isdigit(static_cast<unsigned char>(montant[n - 2]))) {
    if (montant[n - 3] == ',') return v ? Forme_Montant::Virgule : Forme_Montant::Indecise;
    if (montant[n - 3] == '.') return p ? Forme_Montant::Point : Forme_Montant::Indecise;
  }
  // Equal answers mean that both patterns match, as for "1234" and "1,234", or that neither does,
  // as for "12 F"; in both cases the form stays open.
  if (v == p) return Forme_Montant::Indecise;
  return v ? Forme_Montant::Virgule : Forme_Montant::Point;
}

// Amounts with two decimals are told by quicker paths than the others, the reader's looking at
// sixteen bytes at once: both against the patterns, on hostile amounts and on drawn ones.
TEST(Forme_Source, EveryAmountIsToldAsThePatternsTellIt) {
  // Near misses of either form, and some amounts longer than sixteen bytes. The one with the byte
  // B0 is cut into two literals because a hexadecimal escape runs on through the digits after it
  // and would swallow the zero that follows.
  std::vector<std::string> montants = {
      "1,234.56",
      "1.234,56",
      "12,345,678.90",
      "1234,567.89",
      "1,2345.67",
      ",234.56",
      ".234,56",
      "1,234,56",
      "1.234.56",
      "-,12",
      "--1.00",
      "1 234,56",
      "0.00",
      "00,00",
      "1,23a.45",
      "1.234,5a",
      "1,234.567",
      "123,456.78",
      "1234.56",
      "12,34.56",
      "-  1,00",
      "9,999,999.99",
      "999.999,99",
      "1,000",
      "1.000,",
      ",",
      "1,234.56 F",
      "1e3.00",
      "1,234.5",
      "1.2.3,45",
      "12345678901234567890.12",
      "1,234,567,890,123,456.78",
      "123,456,789.01",
      "-123,456,789.01",
      "-1.234.567.890,12",
      "1.234.567.890,12",
      "12.345.678.901,23",
      "1,234,567,8901.23",
      "--",
      "-",
      "1,00",
      "-1.00",
      "1.0a",
      "1.a0",
      "a1.00",
      "1\xb0"
      "0.00",
      ".00",
      "-.00",
  };
  std::mt19937 tirage(2001);
  constexpr char alphabet[] = {'1', '2', '0', '9', ',', '.', '-', ' ', 'e'};
  // Both bounds are included, hence the minus one: the braces put no closing null in the array of
  // nine characters, and index 8 is 'e'. Lengths from 0 to 18 reach the empty amount and pass
  // sixteen.
  std::uniform_int_distribution<size_t> lettre(0, sizeof alphabet - 1), longueur(0, 18);
  for (int n = 0; n < 5000; ++n) {
    std::string m(longueur(tirage), ' ');
    for (char& c : m) c = alphabet[lettre(tirage)];
    montants.push_back(m);
  }
  // The reader's way looks at the sixteen bytes that end the amount: whatever stands before it must
  // not change the answer.
  constexpr const char* avants[] = {"T",
                                    "9999999999999999",
                                    ",,,,,,,,,,,,,,,,",
                                    "................",
                                    "----------------",
                                    "                ",
                                    "1,234.56\r\nT1.23"};
  for (const std::string& m : montants) {
    const Forme_Montant attendue = forme_par_motifs(m);
    EXPECT_EQ(Forme_montant(m), attendue) << '"' << m << '"';
    if (m.empty() || m.size() > 16) continue;
    for (const char* avant : avants) {
      // Sixteen bytes of filler come first, so that a look sixteen bytes back from the end stays
      // inside the string even for a one-byte amount after "T". The call takes the end of the
      // amount and its length, not its start.
      const std::string octets = std::string(16, 'x') + avant + m;
      EXPECT_EQ(Forme_montant_seize(octets.data() + octets.size(), m.size()), attendue)
          << '"' << m << "\" after \"" << avant << '"';
    }
  }
}

// The survey made as the file is read tells each amount line as Forme_montant does, whatever the
// line before it: neighbours that share the last bytes, differ in one byte or in length, and amounts
// of sixteen bytes, which fill the look at once, follow one another.
TEST(Forme_Source, TheSurveyCountsRepeatedAmountsAsAnyOther) {
  // The order matters, as what is tried is each line after the one before it. "123,234.567.890,12"
  // shares its last fourteen bytes with the amount above it, yet neither form reads it: a count
  // that trusted the shared ending would go up wrongly.
  const std::vector<std::string> suite = {
      "1.234,56",
      "1.234,56",
      "11.234,56",
      "1.234,56",
      "234,56",
      "234,56",
      "1,234.56",
      "1,234.56",
      "1,234,56",
      "1,234.56",
      "-1,234.56",
      "-1,234.56",
      "1,234.56",
      " 1,234.56",
      "1,234.56",
      "1234",
      "1234",
      "12345",
      "2345",
      "1,234",
      "1,234",
      "1.234",
      "1,234,567.89",
      "1,234,567.89",
      "1.234.567,89",
      "1.234.567,89",
      "1.234.567.890,12",
      "1.234.567.890,12",
      "2.234.567.890,12",
      "1.234.567.890,12",
      "123,234.567.890,12",
      "9",
      "9",
      "99",
      "",
      "",
      "12 F",
      "12 F",
      "1,23",
      "1,23",
  };
  std::string octets(16, 'x');
  // Offsets and lengths are kept, not views, because the string grows in the loop and may move its
  // bytes; the views are made once it is complete.
  std::vector<std::pair<size_t, size_t>> places;
  for (size_t n = 0; n < suite.size(); ++n) {
    // The length counts the code letter, so "1.234,56" gives 9; the CR LF is left out.
    places.emplace_back(octets.size(), suite[n].size() + 1);
    octets += n % 2 == 0 ? 'U' : 'T';
    octets += suite[n] + "\r\n";
  }
  Releve_Formes releve;
  Formes_Relevees attendues;
  for (size_t n = 0; n < suite.size(); ++n) {
    releve.ligne_codee(Code_Ligne::Montant, {octets.data() + places[n].first, places[n].second}, true);
    const Forme_Montant forme = Forme_montant(suite[n]);
    attendues.virgule += forme == Forme_Montant::Virgule ? 1 : 0;
    attendues.point += forme == Forme_Montant::Point ? 1 : 0;
    // The totals are compared after each line and the test stops at the first gap, since one
    // miscount could make the later lines fail too and hide where it began.
    ASSERT_EQ(releve.formes().virgule, attendues.virgule) << "at \"" << suite[n] << '"';
    ASSERT_EQ(releve.formes().point, attendues.point) << "at \"" << suite[n] << '"';
  }
}

const std::string Question_Q4 = en_1252(
    "Les montants de ce fichier sont écrits sous la forme 1,234.56 (Quicken 98 ou 2000)\n"
    "alors que la version Source choisie est Quicken 4 ou 6.\nVoulez-vous tout de même convertir ce fichier ?");
const std::string Question_Q98 = en_1252(
    "Les montants de ce fichier sont écrits sous la forme 1.234,56 (Quicken 4 ou 6)\n"
    "alors que la version Source choisie est Quicken 98 ou 2000.\nVoulez-vous tout de même convertir ce fichier ?");

std::vector<std::string> banque(const std::vector<std::string>& montants) {
  std::vector<std::string> r{"!Type:Bank"};
  for (const auto& m : montants) r.insert(r.end(), {"D1/15'01", "T" + m, "^"});
  return r;
}

std::string lignes(const std::vector<std::string>& l) {
  std::string r;
  for (const auto& x : l) r += x + "\r\n";
  return r;
}

// The first letter of choix stands for the source, the last for the target. nom becomes part of
// the test's name in GoogleTest, so it must be unique and hold only letters, digits and
// underscores.
struct Cas_Forme {
  const char* nom;
  const char* choix;
  std::vector<std::string> entree;
  std::string question;  // empty: none is asked
};

std::vector<Cas_Forme> cas_forme() {
  const std::vector<std::string> us = banque({"543.00", "-1,234.56", "12.50", "1,000.00", "-7.25", "99.99"});
  const std::vector<std::string> q4 = banque({"5.762,36", "-1.234,56", "12,50", "1.000,00", "-7,25", "99,99"});
  std::vector<std::string> bourse{"!Type:Invst"};
  for (int i = 0; i < 5; ++i)
    bourse.insert(bourse.end(), {"D1/15'01", "NBuy", "YACTION", "I1.035,34", "Q1.000", "U1.035.340,00", "T1.035.340,00",
                                 "O15,00", "^"});
  // Prices and quantities tell nothing: they are often written either way.
  std::vector<std::string> cours_seuls{"!Type:Invst"};
  // I1.035,34 and Q12,5 would pass for the comma form, but these lines are not counted and T100 is
  // undecided, so the eight records give no evidence at all.
  for (int i = 0; i < 8; ++i) cours_seuls.insert(cours_seuls.end(), {"NBuy", "I1.035,34", "Q12,5", "T100", "^"});
  // The T lines of a list are tax flags and account types: no amounts.
  std::vector<std::string> liste{"!Type:Cat"};
  for (int i = 0; i < 8; ++i) liste.insert(liste.end(), {"NAlimentation", "T12,50", "^"});
  std::vector<std::string> melange = banque({"543.00", "1,234.56", "12.50", "1,000.00", "-7.25"});
  for (const auto& m : {"5.762,36", "-1.234,56", "12,50", "1.000,00", "99,99"})
    melange.insert(melange.end(), {"D1/15'01", std::string("T") + m, "^"});
  // Nine comma amounts and one with a point: a share of nine in ten is still expected to pass
  // without a question, while three out of three is asked about in the cases below.
  std::vector<std::string> un_sur_dix =
      banque({"1,00", "2,00", "3,00", "4,00", "5,00", "6,00", "7,00", "8,00", "9,00"});
  un_sur_dix.insert(un_sur_dix.end(), {"T1.50", "^"});
  // Some cases work in pairs. The same three amounts are asked about before any header and pass
  // unasked under "!Type:Oth A", so it is the section that decides. "FourOfFive" has enough
  // amounts but one of the other form, which brings the share down to 80 percent.
  return {
      {"PointFormUnderQuicken4", "a_plus_d", us, Question_Q4},
      {"PointFormUnderQuicken4ToQuicken2000", "a_plus_e", us, Question_Q4},
      {"CommaFormUnderQuicken98", "b_plus_e", q4, Question_Q98},
      {"CommaFormUnderQuicken2000Euros", "c_plus_e", q4, Question_Q98},
      {"PointFormUnderQuicken98", "b_plus_e", us, ""},
      {"CommaFormUnderQuicken4", "a_plus_d", q4, ""},
      {"OnlyIntegers", "a_plus_d", banque({"543", "-1,234", "1.000", "12", "7", "99"}), ""},
      {"ThreeMoneyLines", "a_plus_d", banque({"543.00", "12.50", "-7.25"}), Question_Q4},
      {"FourOfFive", "a_plus_d", banque({"543.00", "12.50", "-7.25", "1.5", "2,50"}), ""},
      {"MixedForms", "b_plus_e", melange, ""},
      {"NineInTenIsNotEnough", "b_plus_e", un_sur_dix, ""},
      {"InvestmentAmountsAndCommissions", "b_plus_e", bourse, Question_Q98},
      {"PricesAndQuantitiesOnly", "b_plus_e", cours_seuls, ""},
      {"ListLines", "b_plus_e", liste, ""},
      {"LinesBeforeAnyHeader",
       "b_plus_e",
       {"D1/15'01", "T5.762,36", "^", "T-1.234,56", "^", "T12,50", "^"},
       Question_Q98},
      {"OtherAccountTypes", "b_plus_e", {"!Type:Oth A", "T5.762,36", "^", "T-1.234,56", "^", "T12,50", "^"}, ""},
      {"LowerCaseCodesAndHeader",
       "a_plus_d",
       {"!type:bank", "t543.00", "^", "u12.50", "^", "$-7.25", "^", "t1.50", "^", "t2.50", "^"},
       Question_Q4},
  };
}

// GoogleTest finds this by argument-dependent lookup, which is why it stands in the namespace of
// Cas_Forme; a failure then shows the name and not the raw bytes of the structure.
void PrintTo(const Cas_Forme& c, std::ostream* os) {
  *os << c.nom;
}

class Formes : public ::testing::TestWithParam<Cas_Forme> {};

// Asked: No leaves every file of the folder as it was, earlier new file and report included; Yes
// converts. Not asked: the run converts at once.
TEST_P(Formes, AskBeforeAnythingIsWrittenWhenTheAmountsContradictTheSource) {
  const Cas_Forme& c = GetParam();
  for (const int32_t reponse : {Bouton_Non, Bouton_Oui}) {
    test::Execution_Essai essai(c.choix);
    test::ecrire_fichier(essai.dossier / "Cpte01.QIF", lignes(c.entree));
    test::ecrire_fichier(essai.dossier / "New_Cpte01.QIF", "converti hier\r\n");
    test::ecrire_fichier(essai.dossier / "CR_Orvalis.WRI", "compte-rendu d'hier\r\n");
    const auto avant = test::contenu_dossier(essai.dossier.chemin());
    // Answers for the messages of an ordinary run, in order, the first being the one titled
    // "Fichier à créer". The question about the form comes before them, hence push_front; after a
    // No the two others stay unused.
    essai.fenetre.reponses = {Bouton_Oui, Bouton_Non};
    if (!c.question.empty()) essai.fenetre.reponses.push_front(reponse);
    const Fin_Execution fin = essai.relancer();
    if (c.question.empty()) {
      EXPECT_EQ(fin, Fin_Execution::Terminee);
      // The first message seen is the usual one, which shows that no question about the form came
      // before it. One run is enough then, as the answer tried plays no part.
      EXPECT_EQ(essai.fenetre.messages.at(0).titre, en_1252("Fichier à créer"));
      break;
    }
    const test::Message_Vu& m = essai.fenetre.messages.at(0);
    EXPECT_EQ(m.texte, c.question);
    EXPECT_EQ(m.titre, en_1252("Vérification Source et Cible "));
    EXPECT_EQ(m.style, Style_Oui_Non_Exclamation_Non);
    if (reponse == Bouton_Non) {
      EXPECT_EQ(fin, Fin_Execution::Forme_refusee);
      EXPECT_EQ(essai.fenetre.messages.size(), 1u);
      EXPECT_EQ(essai.fenetre.etats.back(), en_1252("Traitement annulé."));
      EXPECT_EQ(test::contenu_dossier(essai.dossier.chemin()), avant);
    } else {
      EXPECT_EQ(fin, Fin_Execution::Terminee);
      EXPECT_NE(essai.nouveau(), "converti hier\r\n");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Forme_Source, Formes, ::testing::ValuesIn(cas_forme()),
                         [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace orvalis
