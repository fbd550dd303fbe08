/*
 * Table-driven tests of the version settings: one takes a source and a target code to a pair code
 * and its refusal message, the other takes them to the texts shown to the user. A pair outside the
 * known ones gives an empty pair code, and an empty code has no refusal message. Two pairs are
 * known but refused, both towards Q4_ou_6.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Windows1252.h"
#include "settings/Versions.h"

namespace orvalis {
namespace {

TEST(Versions, EveryPairCodeAndWhichPairsAreRefused) {
  const struct {
    const char* source;
    const char* cible;
    const char* paire;
    std::string refus;
  } cas[] = {
      {"Q4_ou_6", "Q4_ou_6", "a_plus_d", ""},
      {"Q4_ou_6", "Q2000", "a_plus_e", ""},
      {"Q98_ou_2000_Titres_Francs", "Q4_ou_6", "b_plus_d",
       en_1252(
           "Conversion d'un fichier Quicken 98 ou Quicken 2000\navec Titres en Francs vers Quicken 4 non supportée.")},
      {"Q98_ou_2000_Titres_Francs", "Q2000", "b_plus_e", ""},
      {"Q2000_Titres_Euros", "Q4_ou_6", "c_plus_d",
       en_1252("Conversion d'un fichier Quicken 2000 avec Titres\nen Euros vers Quicken 4 non supportée.")},
      {"Q2000_Titres_Euros", "Q2000", "c_plus_e", ""},
      {"Q98_ou_Q2000_Titres_Francs", "Q2000", "", ""},  // the option button's name is not a code
      {"Q2000", "Q2000", "", ""},
      {"Q4_ou_6", "Q2000_Titres_Euros", "", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.source) + " -> " + c.cible);
    EXPECT_EQ(Code_paire(c.source, c.cible), c.paire);
    // The message is looked up from the expected pair code, not from the result above, so a wrong
    // code does not also spoil this check.
    EXPECT_EQ(Message_paire_refusee(c.paire), c.refus);
  }
}

TEST(Versions, DisplayTextsFollowTheirCodesAndAnUnknownCodeKeepsItsText) {
  const struct {
    std::string source, cible, texte_source, texte_cible;
  } cas[] = {
      {"Q4_ou_6", "Q4_ou_6", "Q4 ou Q6", "Q4 ou Q6"},
      {"Q98_ou_2000_Titres_Francs", "Q2000", "Q98 ou Q2000 avec Titres en Francs", "Q2000"},
      {"Q2000_Titres_Euros", "Q2000", "Q2000 avec Titres en Euros", "Q2000"},
      {"q4_ou_6", "", "avant", "avant"},
  };
  for (auto c : cas) {
    // Both texts start with a marker because the function writes through its arguments. The code
    // q4_ou_6 differs from a known one only by its case, and the marker must survive it.
    std::string texte_source = "avant", texte_cible = "avant";
    Gestion_Label_Source_Cible(c.source, c.cible, texte_source, texte_cible);
    EXPECT_EQ(texte_source, c.texte_source) << c.source;
    EXPECT_EQ(texte_cible, c.texte_cible) << c.cible;
  }
}

}  // namespace
}  // namespace orvalis
