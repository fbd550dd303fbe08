// QIF files written by other programs (tests/data/qif-samples), through every accepted pair.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string_view>

#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

std::vector<std::string> lignes(const std::string& octets) {
  std::vector<std::string> r;
  std::string l;
  for (size_t i = 0; i < octets.size(); ++i) {
    const char c = octets[i];
    if (c == '\r' || c == '\n') {
      r.push_back(l);
      l.clear();
      if (c == '\r' && i + 1 < octets.size() && octets[i + 1] == '\n') ++i;
    } else {
      l += c;
    }
  }
  if (!l.empty()) r.push_back(l);
  return r;
}

// Amounts, prices, commissions, dates; the balances, limits and budgets of the lists, the loan
// amounts of memorized transactions, the lines of a price list.
bool ligne_reecrite(const std::string& l) {
  if (l.empty()) return false;
  const char code = static_cast<char>(std::toupper(static_cast<unsigned char>(l[0])));
  return std::string_view("UT$IODBL67\"").find(code) != std::string_view::npos;
}

TEST(Echantillons, EverySampleThroughEveryPairCopiesWhatItDoesNotRewrite) {
  const std::string dossier = std::string(ORVALIS_SOURCE_DIR) + "/tests/data/qif-samples";
  size_t vus = 0;
  for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
    if (entree.path().extension() != ".qif") continue;
    const std::string octets = test::lire_fichier(entree.path().string());
    const auto entree_lignes = lignes(octets);
    const std::set<std::string> connues(entree_lignes.begin(), entree_lignes.end());
    // Each file is wholly of one form: the question about the amounts' form comes under the
    // Quicken 4/6 source or under the others, never under both. It is answered Yes here.
    std::set<bool> demandee_pour_q4;
    for (const char* choix : {"a_plus_d", "a_plus_e", "b_plus_e", "c_plus_e"}) {
      test::Execution_Essai essai(choix, entree.path().filename().string());
      essai.fenetre.reponses = {};
      test::ecrire_fichier(essai.dossier / essai.nom, octets);
      struct Fenetre_Forcee : test::Fenetre_Scriptee {
        bool demandee = false;
        int32_t message(const std::string& t, int32_t style, const std::string& titre,
                        const Reference_Aide& a) override {
          test::Fenetre_Scriptee::message(t, style, titre, a);
          demandee = demandee || style == Style_Oui_Non_Exclamation_Non;
          return style == Style_Oui_Non_Exclamation_Non ? Bouton_Oui : Bouton_Non;
        }
      } fenetre;
      fenetre.dossier = essai.fenetre.dossier;
      fenetre.fichier = essai.fenetre.fichier;
      Services services{essai.fichiers, essai.horloge, essai.lanceur, fenetre};
      ASSERT_EQ(OK1_Click(essai.programme, essai.execution, services), Fin_Execution::Terminee)
          << entree.path() << " " << choix;
      if (fenetre.demandee) demandee_pour_q4.insert(choix[0] == 'a');
      EXPECT_LE(demandee_pour_q4.size(), 1u) << entree.path();
      const std::string nouveau = essai.nouveau();
      EXPECT_TRUE(nouveau.empty() || nouveau.ends_with("\r\n"));
      for (const auto& l : lignes(nouveau))
        EXPECT_TRUE(ligne_reecrite(l) || connues.count(l) == 1) << entree.path() << " " << choix << ": " << l;
      EXPECT_NE(essai.compte_rendu().find("Fin du compte-rendu"), std::string::npos);
    }
    ++vus;
  }
  EXPECT_GE(vus, 20u);
}

}  // namespace
}  // namespace orvalis
