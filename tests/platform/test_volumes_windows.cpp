/*
 * Checks the drive list against the running system: drive C must be listed, with its three texts,
 * and must open, while a letter without a drive must be refused as an unavailable device. It needs
 * a machine with a C drive and no Q.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Faute.h"
#include "platform/windows/Volumes_Windows.h"

namespace orvalis {
namespace {

TEST(Volumes_Windows, TheDrivesInOrderEachOpenedOrRefusedAsUnavailable) {
  Volumes_Windows volumes;
  const std::vector<Volume> lecteurs = volumes.lister();
  const auto c = std::find_if(lecteurs.begin(), lecteurs.end(), [](const Volume& v) { return v.racine == "C:\\"; });
  ASSERT_NE(c, lecteurs.end());
  EXPECT_EQ(c->texte, "c:");
  EXPECT_EQ(c->nom, "C");
  // Compares the roots as text, so "C:\" comes before "D:\".
  EXPECT_TRUE(std::is_sorted(lecteurs.begin(), lecteurs.end(),
                             [](const Volume& a, const Volume& b) { return a.racine < b.racine; }));
  EXPECT_NO_THROW(volumes.ouvrir(*c));
  // A letter that names no drive is a device that is not there.
  const auto libre = std::find_if(lecteurs.begin(), lecteurs.end(), [](const Volume& v) { return v.nom == "Q"; });
  // Stops the test if Q is in use, as the open below would then prove nothing.
  ASSERT_EQ(libre, lecteurs.end());
  try {
    volumes.ouvrir({"q:", "Q:\\", "Q"});
    FAIL() << "Q: opened";
  } catch (const Faute& f) {
    EXPECT_EQ(f.numero(), Peripherique_indisponible);
  }
}

}  // namespace
}  // namespace orvalis
