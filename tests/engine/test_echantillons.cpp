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
    for (const char* choix : {"a_plus_d", "a_plus_e", "b_plus_e", "c_plus_e"}) {
      test::Execution_Essai essai(choix, entree.path().filename().string());
      ASSERT_EQ(essai.convertir(octets), Fin_Execution::Terminee) << entree.path() << " " << choix;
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
