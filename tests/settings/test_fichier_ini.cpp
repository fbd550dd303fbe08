/*
 * Checks that a settings line is split by position: the first four characters are the key, the
 * fifth is dropped whatever it is, and at most 80 of the rest are the value, while a key is
 * recognised only in its exact case.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/Fichier_Ini.h"

namespace orvalis {
namespace {

TEST(Fichier_Ini, LinesAsKeysAndValues) {
  struct Cas {
    std::string ligne, cle, valeur;
    bool est_cle;
  };
  const std::string cent(100, 'v');
  const Cas cas[] = {
      {"DEST=/home/a", "DEST", "/home/a", true},
      {"DEST:/home/a", "DEST", "/home/a", true},
      {"dest=/home/a", "dest", "/home/a", false},
      {"[Orvalis]", "[Orv", "lis]", false},
      {"MELU", "MELU", "", true},
      {"CRC", "CRC", "", false},
      {"DEST=", "DEST", "", true},
      {"DECR=" + cent, "DECR", cent.substr(0, 80), true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    EXPECT_EQ(Cle_ligne(c.ligne), c.cle);
    EXPECT_EQ(Valeur_ligne(c.ligne), c.valeur);
    EXPECT_EQ(Trouver_cle(Cle_ligne(c.ligne)) != nullptr, c.est_cle);
  }
}

}  // namespace
}  // namespace orvalis
