#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Compte_Rendu.h"
#include "platform/Fichiers.h"

namespace orvalis {
namespace {

// The report's bytes kept in memory.
class Ecriture_Memoire final : public Fichier_Ecriture {
 public:
  std::string octets;
  void fermer() override { vider(); }
  void synchroniser() override {}

 protected:
  void deverser(const char* debut, size_t n) override { octets.append(debut, n); }
};

// A block as its words read, in Windows-1252: a positive number takes a space before it.
std::string bloc_attendu(int32_t n) {
  return std::string(" \r\n***** Transaction n\xB0") + (n >= 0 ? " " : "") + std::to_string(n) +
         " trait\xE9"
         "e *****\r\n \r\n";
}

std::string blocs(const std::vector<int32_t>& numeros) {
  Ecriture_Memoire fichier;
  Compte_Rendu cr(fichier);
  for (const int32_t n : numeros) cr.bloc_transaction(n);
  fichier.fermer();
  return fichier.octets;
}

// The numbers that follow each other take their digits from the last block's: every carry, a
// number that does not follow (repeated, going back, jumping), negative numbers and the ends of
// 32 bits, each block's bytes those of its words.
TEST(CompteRendu, TransactionBlocksWhateverTheNumbersOrder) {
  constexpr int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
  const std::vector<std::vector<int32_t>> suites{
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
      {1, 2},
      {9, 10, 11, 19, 20, 99, 100, 101},
      {98, 99, 100, 101, 999, 1000, 1001, 1009, 1010},
      {199, 200, 1099, 1100, 1999, 2000},
      {999999999, 1000000000, 1000000001},
      {max - 2, max - 1, max},
      {5, 5, 6},
      {12, 3, 4, 5},
      {7, 100, 101},
      {-2, -1, 0, 1, 2},
      {min, min + 1, 0, 1},
      {max, min, 0},
  };
  for (const auto& suite : suites) {
    std::string attendu;
    for (const int32_t n : suite) attendu += bloc_attendu(n);
    EXPECT_EQ(blocs(suite), attendu) << suite.front() << " .. " << suite.back();
  }
}

// A long run of blocks crosses the report's buffer many times.
TEST(CompteRendu, ManyBlocksAcrossTheBuffer) {
  std::vector<int32_t> suite;
  std::string attendu;
  for (int32_t n = 1; n <= 20000; ++n) {
    suite.push_back(n);
    attendu += bloc_attendu(n);
  }
  EXPECT_EQ(blocs(suite), attendu);
}

}  // namespace
}  // namespace orvalis
