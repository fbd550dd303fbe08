// POSIX only: the settings folder under XDG_CONFIG_HOME or HOME; Windows has its Windows directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/posix/Dossier_Parametres_Posix.h"
#include "settings/Fichier_Ini.h"
#include "support/Dossier_Temporaire.h"

namespace orvalis {
namespace {

using test::Dossier_Temporaire;
using test::ecrire_fichier;

// Both variables are passed as plain strings, so the cases do not depend on the environment of the
// test process. Nothing is created beforehand except d, so a folder that is found had its parents
// made too.
TEST(Dossier_Parametres, XdgConfigHomeElseHomeDotConfigCreatedPrivate) {
  Dossier_Temporaire d;
  struct Cas {
    const char* nom;
    std::string xdg, home, attendu;  // "" expected: no folder
  };
  const Cas cas[] = {
      {"XDG_CONFIG_HOME first", d / "xdg", d / "home", d / "xdg/orvalis"},
      {"final slashes dropped", d / "xdg2//", d / "home", d / "xdg2/orvalis"},
      {"HOME when XDG_CONFIG_HOME is unset", "", d / "home", d / "home/.config/orvalis"},
      {"a relative XDG_CONFIG_HOME counts as unset", "relatif/cfg", d / "home3/", d / "home3/.config/orvalis"},
      {"neither: no folder", "", "", ""},
      {"a relative HOME: no folder", "", "maison", ""},
      {"a name outside Windows-1252: no folder", d / "\xE6\x97\xA5\xE6\x9C\xAC", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Dossier_Parametres_Posix dossier(c.xdg, c.home);
    EXPECT_EQ(Recherche_dossier_Windows(dossier), c.attendu);
    if (c.attendu.empty()) continue;
    // The stat must succeed before the mode is read, otherwise the zeroed structure would be
    // checked.
    struct stat st {};
    ASSERT_EQ(::stat(c.attendu.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask drops the file type bits; 0700 leaves access to the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
  // A refused name must leave nothing behind, not even the base folder.
  EXPECT_FALSE(std::filesystem::exists(d / "\xE6\x97\xA5\xE6\x9C\xAC"));
}

TEST(Dossier_Parametres, AnExistingFolderIsKeptAndAFolderThatCannotBeMadeIsStillNamed) {
  Dossier_Temporaire d;
  std::filesystem::create_directories(d / "xdg/orvalis");
  ecrire_fichier(d / "xdg/orvalis/Orvalis.INI", "garde");
  Dossier_Parametres_Posix existant(d / "xdg", "");
  EXPECT_EQ(existant.chemin(), d / "xdg/orvalis");
  EXPECT_EQ(test::lire_fichier(d / "xdg/orvalis/Orvalis.INI"), "garde");

  // A plain file stands where the parent folder should be, so creation fails whatever rights the
  // user has; the path is still returned.
  ecrire_fichier(d / "fichier", "");
  Dossier_Parametres_Posix impossible(d / "fichier", "");
  EXPECT_EQ(impossible.chemin(), d / "fichier/orvalis");
}

}  // namespace
}  // namespace orvalis
