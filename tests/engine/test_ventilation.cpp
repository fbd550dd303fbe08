// Split records: the total keeps its own conversion and the splits add up to it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "amounts/Formes_Nombres.h"
#include "base/Windows1252.h"
#include "engine/Ventilation.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

using test::Execution_Essai;

std::string lignes(const std::vector<std::string>& l) {
  std::string texte = "!Type:Bank\r\n";
  for (const std::string& ligne : l) texte += ligne + "\r\n";
  return texte;
}

TEST(Ventilation, TheRoundingDifferenceGoesToTheLargestSplitThatIsNotATransfer) {
  const struct {
    const char* choix;
    std::vector<std::string> entree, sortie;
    const char* compte_rendu;  // the line after the record's amount lines, or none
  } cas[] = {
      // A real record: -76.22 against -12.81 and -63.42.
      {"b_plus_e",
       {"D02/02/95", "CX", "MRetrait distributeur", "T-500.00", "PCash", "LLoisirs", "SLoisirs", "$-84.00", "SDivers",
        "$-416.00", "^"},
       {"D02/02/95", "CX", "MRetrait distributeur", "T-76.22", "PCash", "LLoisirs", "SLoisirs", "$-12.81", "SDivers",
        "$-63.41", "^"},
       "Ventilation ajustée : -63,42 € devient -63,41 € pour égaler le total de -76,22 €"},
      // The largest split is a transfer, converted on its own in its account: the other one takes it.
      {"b_plus_e",
       {"T-500.00", "S[Epargne]", "E", "$-416.00", "SDivers", "$-84.00", "^"},
       {"T-76.22", "S[Epargne]", "E", "$-63.42", "SDivers", "$-12.80", "^"},
       "Ventilation ajustée : -12,81 € devient -12,80 € pour égaler le total de -76,22 €"},
      // Only transfers: the largest.
      {"b_plus_e",
       {"T-500.00", "S[A]", "$-84.00", "S [B]", "$-416.00", "^"},
       {"T-76.22", "S[A]", "$-12.81", "S [B]", "$-63.41", "^"},
       "Ventilation ajustée : -63,42 € devient -63,41 € pour égaler le total de -76,22 €"},
      // Equal splits: the first; a split without a category is not a transfer.
      {"b_plus_e",
       {"T10.00", "$3.34", "S[A]", "$3.33", "$3.33", "^"},
       {"T1.52", "$0.50", "S[A]", "$0.51", "$0.51", "^"},
       "Ventilation ajustée : 0,51 € devient 0,50 € pour égaler le total de 1,52 €"},
      {"b_plus_e",
       {"T-2,000.00", "U-2,000.00", "SA", "$-1,000.00", "SB", "$-500.00", "SC", "$-500.00", "^"},
       {"T-304.90", "U-304.90", "SA", "$-152.46", "SB", "$-76.22", "SC", "$-76.22", "^"},
       "Ventilation ajustée : -152,45 € devient -152,46 € pour égaler le total de -304,90 €"},
      {"a_plus_d",
       {"T-500,00", "SLoisirs", "$-84,00", "SDivers", "$-416,00", "^"},
       {"T-76,22", "SLoisirs", "$-12,81", "SDivers", "$-63,41", "^"},
       "Ventilation ajustée : -63,42 € devient -63,41 € pour égaler le total de -76,22 €"},
      {"a_plus_e",
       {"T-500,00", "SLoisirs", "$-84,00", "SDivers", "$-416,00", "^"},
       {"U-76.22", "T-76.22", "SLoisirs", "$-12.81", "SDivers", "$-63.41", "^"},
       "Ventilation ajustée : -63,42 € devient -63,41 € pour égaler le total de -76,22 €"},
      // Codes in lower case; a split the plan reads as the conversion does (a space before it)
      // beside one it reads as a plain amount, the first taking the difference.
      {"b_plus_e",
       {"t-500.00", "$ -84.00", "s[A]", "$-416.00", "^"},
       {"T-76.22", "$-12.80", "s[A]", "$-63.42", "^"},
       "Ventilation ajustée : -12,81 € devient -12,80 € pour égaler le total de -76,22 €"},
      // The total after its splits, the first split after its category.
      {"b_plus_e",
       {"S[A]", "$-84.00", "SB", "$-416.00", "T-500.00", "^"},
       {"S[A]", "$-12.81", "SB", "$-63.41", "T-76.22", "^"},
       "Ventilation ajustée : -63,42 € devient -63,41 € pour égaler le total de -76,22 €"},
      // A record ended by the next header rather than by "^".
      {"b_plus_e",
       {"T-500.00", "SLoisirs", "$-84.00", "SDivers", "$-416.00", "!Type:Cash"},
       {"T-76.22", "SLoisirs", "$-12.81", "SDivers", "$-63.41", "!Type:Cash"},
       "Ventilation ajustée : -63,42 € devient -63,41 € pour égaler le total de -76,22 €"},
      // Left as converted: franc splits that do not add up to the total, splits without a total,
      // the euro pair.
      {"b_plus_e", {"T-500.00", "$-84.00", "$-400.00", "^"}, {"T-76.22", "$-12.81", "$-60.98", "^"}, nullptr},
      {"b_plus_e", {"SDining", "$-84.00", "$-416.00", "^"}, {"SDining", "$-12.81", "$-63.42", "^"}, nullptr},
      {"c_plus_e", {"T-500.00", "$-84.00", "$-416.00", "^"}, {"T-76.22", "$-12.81", "$-63.42", "^"}, nullptr},
      // A category before the record's first amount line names no split: the first split is not
      // a transfer. After a record of its own, which the plan forgets.
      {"b_plus_e",
       {"T-10.00", "S[Epargne]", "$-10.00", "^", "S[Epargne]", "T-500.00", "$-416.00", "SFood", "$-84.00", "^"},
       {"T-1.52", "S[Epargne]", "$-1.52", "^", "S[Epargne]", "T-76.22", "$-63.41", "SFood", "$-12.81", "^"},
       "Ventilation ajustée : -63,42 € devient -63,41 € pour égaler le total de -76,22 €"},
  };
  for (const auto& c : cas) {
    Execution_Essai essai(c.choix);
    essai.convertir(lignes(c.entree));
    EXPECT_EQ(essai.nouveau(), lignes(c.sortie)) << c.choix << " " << c.entree[0];
    const std::string cr = essai.corps_compte_rendu();
    if (c.compte_rendu == nullptr) {
      EXPECT_EQ(cr.find("Ventilation"), std::string::npos) << cr;
      continue;
    }
    // The line follows the trace of the record's last amount line.
    const std::string derniere = c.entree[c.entree.size() - 2].substr(1);
    EXPECT_NE(cr.find(derniere + " F = " + c.sortie[c.sortie.size() - 2].substr(1) + en_1252(" €\r\n") +
                      en_1252(c.compte_rendu) + "\r\n"),
              std::string::npos)
        << c.choix << " " << c.entree[0] << "\n"
        << cr;
  }
}

// The plan's walk starts at a line noted at or before its record's start: from any such line, the
// file's first included, across records, lists and investment sections, the plan is the one made
// from the record's own start.
TEST(Ventilation, ThePlanDoesNotDependOnWhereItsWalkStarts) {
  Execution_Essai essai("b_plus_e");
  const std::vector<std::string> entree{
      "!Type:Cat", "NAlimentation", "E",          "^",        "!Type:Bank",  "D1/1'01",  "T-500.00", "SA",
      "$-84.00",   "S[B]",          "$-416.00",   "^",        "!Type:Invst", "D1/2'01",  "NBuy",     "T100",
      "^",         "!Type:Bank",    "S[Epargne]", "U-500.00", "T-500.00",    "$-416.00", "SFood",    "$-84.00",
      "^",         "$-84.00",       "T-500.00",   "S[C]",     "$-416.00",    "^",        "T-10.00",  "$-10.00"};
  ASSERT_EQ(essai.convertir(lignes(entree)), Fin_Execution::Terminee);
  Etat_Execution& e = essai.execution;
  Contexte c(essai.programme, e, essai.services);
  const auto plan_depuis = [&](int32_t ligne, int32_t debut) {
    e.Indice_Ligne = ligne;
    e.Ventilation = Plan_Ventilation{};
    e.Ventilation.debut_possible = debut;
    c.montant_retenu = Montant_Retenu{};
    Prevoir_Ventilation(c);
    const Plan_Ventilation& p = e.Ventilation;
    std::string vu = std::to_string(p.fin) + " " + std::to_string(p.derniere_ligne_montant) + " " +
                     std::to_string(p.ligne_ajustee) + " " + std::to_string(p.ajustement) + " " +
                     std::to_string(p.total.ligne) + " " + std::to_string(p.total.centimes) + ":";
    for (const Montant_Plan& m : p.ventilations)
      vu += " " + std::to_string(m.ligne) + (m.virement ? "v" : "") + "=" + std::to_string(m.centimes);
    return vu;
  };
  int32_t debut_enregistrement = 1, plans = 0;
  for (int32_t ligne = 1; ligne <= e.Nombre_Lignes; ++ligne) {
    const std::string_view texte = e.Table_Lignes[static_cast<size_t>(ligne - 1)];
    if (!texte.empty() && (texte[0] == '^' || texte[0] == '!')) debut_enregistrement = ligne + 1;
    if (texte.empty() || texte[0] != '$') continue;
    const std::string attendu = plan_depuis(ligne, debut_enregistrement);
    ++plans;
    for (int32_t debut = 1; debut <= debut_enregistrement; ++debut)
      EXPECT_EQ(plan_depuis(ligne, debut), attendu) << "line " << ligne << " from " << debut;
    // A start after the current line counts as none.
    EXPECT_EQ(plan_depuis(ligne, e.Nombre_Lignes + 1), attendu) << "line " << ligne;
  }
  EXPECT_EQ(plans, 7);
}

// The report's line writes its amounts as the pattern "##,##0.00" writes them under every regional
// setting: a separator of one character, none, or several.
TEST(Ventilation, TheReportsLineFollowsTheRegionalSettings) {
  const Reglages_Numeriques reglages[] = {{',', " "}, {',', "\xA0"}, {',', "'"}, {'.', ","},
                                          {',', ""},  {',', "  "},   {';', "'"}, {',', "\xC2\xA0"}};
  for (const Reglages_Numeriques& r : reglages) {
    Execution_Essai essai("b_plus_e");
    essai.programme.Réglages = r;
    essai.programme.Symbole_décimal = std::string(1, r.decimal);
    essai.convertir(lignes({"T-5,000,000.00", "SA", "$-840,000.00", "SB", "$-4,160,000.00", "^"}));
    const auto euros = [&](int64_t centimes) {
      return Format_motif(chiffres_decimaux(centimes, 2), Motif_Europeen, r) + " \x80";
    };
    const std::string attendu =
        "Ventilation ajust\xE9"
        "e : " +
        euros(-63418791) + " devient " + euros(-63418792) + " pour \xE9galer le total de " + euros(-76224509) + "\r\n";
    EXPECT_NE(essai.corps_compte_rendu().find(attendu), std::string::npos)
        << "[" << r.decimal << "|" << r.separateur << "]\n"
        << essai.corps_compte_rendu();
  }
}

// A split whose text is not an amount leaves the record as converted, and is told.
TEST(Ventilation, ASplitThatIsNotAnAmountLeavesTheRecordAsConverted) {
  Execution_Essai essai("b_plus_e");
  essai.convertir(lignes({"T-500.00", "$-84.00", "$-416.00X", "$0", "^"}));
  EXPECT_EQ(essai.nouveau(), lignes({"T-76.22", "$-12.81", "$-416.00X", "$0.00", "^"}));
  EXPECT_EQ(essai.corps_compte_rendu().find("Ventilation"), std::string::npos);
  EXPECT_EQ(essai.execution.Fautes_Signalées, 1);
}

}  // namespace
}  // namespace orvalis
