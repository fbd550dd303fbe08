#include <gtest/gtest.h>

#include <string>

#include "engine/Code_Ligne.h"

namespace orvalis {
namespace {

// The table gives every byte's upper case as the rule does, accented letters and the three
// Windows-1252 pairs outside the Latin-1 range included.
TEST(Code_Ligne, EveryFirstByteTakesItsUpperCase) {
  for (int b = 0; b < 256; ++b) {
    const std::string ligne{static_cast<char>(b), 'x'};
    EXPECT_EQ(Code_ligne(ligne), majuscule(static_cast<char>(b))) << "octet " << b;
  }
  EXPECT_EQ(Code_ligne("t-1,234.56"), 'T');
  EXPECT_EQ(Code_ligne("\xE9t\xE9"), '\xC9');
  EXPECT_EQ(Code_ligne("\x9A"), '\x8A');
  EXPECT_EQ(Code_ligne("\xFF"), '\x9F');
  EXPECT_EQ(Code_ligne("\xF7"), '\xF7');
}

TEST(Code_Ligne, AnEmptyLineIsASpace) {
  EXPECT_EQ(Code_ligne(""), ' ');
}

}  // namespace
}  // namespace orvalis
