// The table of a large input holds its bytes and the places of its lines in one zone: the lines
// stay right when the bytes outgrow the room made for them (a file longer than its size told), when
// the table is copied, moved, or emptied for the next run.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/Tableau_Lignes.h"

namespace orvalis {
namespace {

std::string ligne_numero(size_t i) {
  return "T-" + std::to_string(i * 37 % 100000) + "." + std::to_string(i % 100);
}

// The reader's way: bytes put in the text, then the line ends told.
void remplir(Tableau_Lignes& table, size_t lignes) {
  Octets_Bruts& t = table.octets();
  for (size_t i = 0; i < lignes; ++i) {
    const std::string l = ligne_numero(i);
    t.insert(t.end(), l.begin(), l.end());
    table.terminer_ligne(t.size(), true);
    t.push_back('\r');
    t.push_back('\n');
  }
}

size_t fausses(const Tableau_Lignes& table, size_t lignes) {
  size_t n = table.size() == lignes ? 0 : 1;
  for (size_t i = 0; i < table.size() && i < lignes; ++i) n += table[i] != ligne_numero(i);
  return n;
}

TEST(Tableau_Lignes, ALargeTableKeepsItsLinesAsItsBytesOutgrowTheirRoom) {
  constexpr size_t lignes = 100000;
  for (const size_t prevus : {size_t{2} << 20, size_t{400} << 10}) {  // enough room, and too little
    Tableau_Lignes table({"left from an earlier run"});
    table.clear();
    table.reserve(lignes, prevus);
    remplir(table, lignes);
    EXPECT_EQ(fausses(table, lignes), 0U) << prevus;
    const Tableau_Lignes copie = table;
    Tableau_Lignes deplacee(std::move(table));
    EXPECT_EQ(fausses(copie, lignes), 0U);
    EXPECT_EQ(fausses(deplacee, lignes), 0U);
    // The next run empties it and makes room again.
    deplacee.clear();
    deplacee.reserve(lignes, prevus * 2);
    remplir(deplacee, lignes / 2);
    EXPECT_EQ(fausses(deplacee, lignes / 2), 0U);
    EXPECT_EQ(fausses(copie, lignes), 0U);
  }
}

}  // namespace
}  // namespace orvalis
