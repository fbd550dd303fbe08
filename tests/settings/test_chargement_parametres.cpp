/*
 * Exercises Chargement_Parametres on real files in a temporary folder. A test puts a settings
 * file, or something that blocks it, in place, loads, then compares up to three results: the five
 * values in Etat_Programme, the bytes left on disk and the repair mark Ini_cassé. The number of
 * lines decides the outcome for an existing file: in the cases here six lines are read as they
 * stand, and another count has the file rewritten through New_Orvalis.INI. When the disk refuses
 * the write, the values in memory must still be usable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Systeme_Essai.h"
#include "engine/Etat.h"
#include "platform/Chemins_Utf8.h"
#include "settings/Chargement_Parametres.h"
#include "support/Dossier_Temporaire.h"

namespace orvalis {
namespace {

using test::crlf;
using test::Dossier_Temporaire;
using test::ecrire_fichier;
using test::fichier_existe;
using test::lire_fichier;

// Filled by position in the tests, and all five are strings: a change of order here would compile
// and silently swap the expected values.
struct Valeurs {
  std::string DEST, CRCR, CRHD, DECR, MELU;
};

// EXPECT rather than ASSERT, so one wrong value does not hide the others.
void attendre_valeurs(const Etat_Programme& p, const Valeurs& v) {
  EXPECT_EQ(p.DEST, v.DEST);
  EXPECT_EQ(p.CRCR, v.CRCR);
  EXPECT_EQ(p.CRHD, v.CRHD);
  EXPECT_EQ(p.DECR, v.DECR);
  EXPECT_EQ(p.MELU, v.MELU);
}

// The settings folder is <temporary folder>/orvalis, given by the system's own code where it can be.
class Chargement : public ::testing::Test {
 protected:
  std::string ini() const { return dossier / "orvalis/Orvalis.INI"; }
  // Stands beside the settings file, in the same folder, so that one rename can put it in place.
  std::string temporaire() const { return dossier / "orvalis/New_Orvalis.INI"; }
  // The system's temporary folder serves for both DEST and DECR, and is asked for at run time
  // because it differs between machines.
  std::string defauts() const {
    const std::string t = fichiers.dossier_temporaire();
    return crlf({"[Orvalis]", "DEST=" + t, "CRCR=O", "CRHD=O", "DECR=" + t, "MELU=N"});
  }
  // Loads into the shared p without clearing it first: a test that loads more than once has to
  // reset p itself.
  void charger() {
    test::Dossier_Parametres_Sous parametres(dossier.chemin());
    Chargement_Parametres(p, fichiers, parametres);
  }

  Dossier_Temporaire dossier;
  test::Fichiers_Systeme fichiers;
  Etat_Programme p;
};

TEST_F(Chargement, FirstStartCreatesTheFolderAndTheDefaultFile) {
  charger();
  const std::string t = fichiers.dossier_temporaire();
  EXPECT_EQ(p.Dossier_Windows, dossier / "orvalis");
  EXPECT_EQ(p.Fichier_ini, ini());
  EXPECT_EQ(lire_fichier(ini()), defauts());
  attendre_valeurs(p, {t, "O", "O", t, "N"});
  // Creating a missing file does not count as a repair, so the mark stays empty.
  EXPECT_EQ(p.Ini_cassé, "");
  EXPECT_FALSE(fichier_existe(temporaire()));
}

// One file as found and as left. The "@" is replaced in apres and in the DEST and DECR of valeurs,
// but not in avant, which is written to disk as given.
struct Cas_Fichier {
  const char* nom;
  std::string avant;
  std::optional<std::string> apres;  // nothing: the file is left byte for byte as it was
  Valeurs valeurs;                   // "@" stands for the system's temporary folder
  bool repare;
};

// Replaces each "@" by t: "DEST=@" with "/tmp" gives "DEST=/tmp". The search restarts from the
// beginning each time, so t must not itself contain "@" or the loop would not end.
std::string remplacer_tmp(std::string texte, const std::string& t) {
  for (size_t i; (i = texte.find('@')) != std::string::npos;) texte.replace(i, 1, t);
  return texte;
}

// With "/" in front a value is 101 characters long; cut to 80 it keeps the "/" and 79 of these,
// hence substr(0, 79) in the cases.
const std::string cent(100, 'x');

// Makes 40001 lines, which a signed 16-bit count would wrap to -25535. The one key comes first, so
// its value must survive the repair.
std::string plus_de_32767_lignes() {
  std::string texte = "DEST=/q\r\n";
  for (int i = 0; i < 40000; ++i) texte += "x\r\n";
  return texte;
}

// Six lines are enough to avoid a repair, even with wrong contents: with DEST twice and no CRCR
// line, the last DEST wins and CRCR stays empty instead of taking "O". The key is the first four
// characters and the value starts at the sixth, so "CRCR O" gives "O".
TEST_F(Chargement, FilesAsTheyAreFoundAndAsTheyAreLeft) {
  const Cas_Fichier cas[] = {
      {"line MELU removed: repaired, MELU=N last",
       crlf({"[Orvalis]", "DEST=/q", "CRCR=N", "CRHD=N", "DECR=/r"}),
       crlf({"[Orvalis]", "DEST=/q", "CRCR=N", "CRHD=N", "DECR=/r", "MELU=N"}),
       {"/q", "N", "N", "/r", "N"},
       true},
      {"a seventh line is dropped",
       crlf({"[Orvalis]", "DEST=/q", "CRCR=N", "CRHD=O", "DECR=/r", "MELU=O", "; mon commentaire"}),
       crlf({"[Orvalis]", "DEST=/q", "CRCR=N", "CRHD=O", "DECR=/r", "MELU=O"}),
       {"/q", "N", "O", "/r", "O"},
       true},
      {"an empty file takes every default",
       "",
       crlf({"[Orvalis]", "DEST=@", "CRCR=O", "CRHD=O", "DECR=@", "MELU=N"}),
       {"@", "O", "O", "@", "N"},
       true},
      {"a repair restores the order, the last of a doubled key wins, an empty value takes its default",
       crlf({"MELU=O", "CRHD=N", "CRCR=", "DEST=/a", "DEST=/b", "[Orvalis]", "DECR=/r"}),
       crlf({"[Orvalis]", "DEST=/b", "CRCR=O", "CRHD=N", "DECR=/r", "MELU=O"}),
       {"/b", "O", "N", "/r", "O"},
       true},
      {"a repair keeps the first 80 characters of a value and its Windows-1252 bytes",
       crlf({"[Orvalis]", "DEST=/" + cent,
             "DECR=/Ren\xE9\xA0"
             "d\x81"}),
       crlf({"[Orvalis]", "DEST=/" + cent.substr(0, 79), "CRCR=O", "CRHD=O",
             "DECR=/Ren\xE9\xA0"
             "d\x81",
             "MELU=N"}),
       {"/" + cent.substr(0, 79), "O", "O",
        "/Ren\xE9\xA0"
        "d\x81",
        "N"},
       true},
      {"keys in another order: read as they stand",
       crlf({"MELU=O", "DECR=/r", "[Orvalis]", "CRHD=N", "CRCR=N", "DEST=/q"}),
       std::nullopt,
       {"/q", "N", "N", "/r", "O"},
       false},
      {"a key in lower case is not a key, and there is no repair",
       crlf({"[Orvalis]", "dest=/q", "CRCR=O", "CRHD=O", "DECR=/r", "MELU=N"}),
       std::nullopt,
       {"", "O", "O", "/r", "N"},
       false},
      {"the fifth character is not examined",
       crlf({"[Orvalis]", "DEST:/q", "CRCR O", "CRHD=O", "DECR=/r", "MELU=N"}),
       std::nullopt,
       {"/q", "O", "O", "/r", "N"},
       false},
      {"a 100-character folder is read as its first 80, the file keeps the whole line",
       crlf({"[Orvalis]", "DEST=/" + cent, "CRCR=O", "CRHD=O", "DECR=/r", "MELU=N"}),
       std::nullopt,
       {"/" + cent.substr(0, 79), "O", "O", "/r", "N"},
       false},
      {"six lines with a doubled key and an empty value: no repair, empty stays empty",
       crlf({"[Orvalis]", "DEST=/q", "DEST=/s", "CRHD=", "DECR=/r", "MELU"}),
       std::nullopt,
       {"/s", "", "", "/r", ""},
       false},
      {"six lines ended by LF alone or CR alone count as six",
       "[Orvalis]\nDEST=/q\rCRCR=N\nCRHD=N\r\nDECR=/r\nMELU=O",
       std::nullopt,
       {"/q", "N", "N", "/r", "O"},
       false},
      {"more lines than a 16-bit count holds: repaired",
       plus_de_32767_lignes(),
       crlf({"[Orvalis]", "DEST=/q", "CRCR=O", "CRHD=O", "DECR=@", "MELU=N"}),
       {"/q", "O", "O", "@", "N"},
       true},
  };
  const std::string t = fichiers.dossier_temporaire();
  for (const Cas_Fichier& c : cas) {
    SCOPED_TRACE(c.nom);
    std::filesystem::create_directories(dossier / "orvalis");
    ecrire_fichier(ini(), c.avant);
    // Without a fresh state, values and the repair mark from the previous case would show through
    // where a key is missing, as with "dest=/q", which expects an empty DEST.
    const Etat_Programme vierge;
    p = vierge;
    charger();
    // With no apres the file must equal avant exactly, odd line ends and overlong values included.
    EXPECT_EQ(lire_fichier(ini()), c.apres ? remplacer_tmp(*c.apres, t) : c.avant);
    const Valeurs& v = c.valeurs;
    attendre_valeurs(p, {remplacer_tmp(v.DEST, t), v.CRCR, v.CRHD, remplacer_tmp(v.DECR, t), v.MELU});
    EXPECT_EQ(p.Ini_cassé, c.repare ? "O" : "");
    EXPECT_FALSE(fichier_existe(temporaire()));
  }
}

TEST_F(Chargement, ARepairReplacesTheFileInsteadOfEmptyingIt) {
  std::filesystem::create_directories(dossier / "orvalis");
  const std::string ancien = crlf({"[Orvalis]", "DEST=/q"});
  ecrire_fichier(ini(), ancien);
  // A second name for the old file sees whether it was written over in place.
  std::filesystem::create_hard_link(chemin_utf8(ini()), chemin_utf8(dossier / "lien"));
  charger();
  EXPECT_EQ(p.Ini_cassé, "O");
  // The link still reads the two old lines because the rename gave the name Orvalis.INI to another
  // file; writing in place would have changed both names at once.
  EXPECT_EQ(lire_fichier(dossier / "lien"), ancien);
  const std::string t = fichiers.dossier_temporaire();
  EXPECT_EQ(lire_fichier(ini()), crlf({"[Orvalis]", "DEST=/q", "CRCR=O", "CRHD=O", "DECR=" + t, "MELU=N"}));
}

TEST_F(Chargement, AFileThatCannotBeWrittenLeavesTheDefaultsInMemory) {
  const std::string t = fichiers.dossier_temporaire();
  // The settings folder cannot be made: a file stands where its parent should be.
  ecrire_fichier(dossier / "bloque", "");
  // Built here instead of through charger(), since the parent folder must be the blocking file.
  test::Dossier_Parametres_Sous sous_un_fichier(dossier / "bloque");
  Chargement_Parametres(p, fichiers, sous_un_fichier);
  // The path is set even though nothing could be created there.
  EXPECT_EQ(p.Fichier_ini, dossier / "bloque" + test::Separateur + "orvalis/Orvalis.INI");
  attendre_valeurs(p, {t, "O", "O", t, "N"});
  EXPECT_EQ(lire_fichier(dossier / "bloque"), "");
}

TEST_F(Chargement, AFolderInPlaceOfTheFileIsLeftAloneAndTheDefaultsServe) {
  const std::string t = fichiers.dossier_temporaire();
  std::filesystem::create_directories(dossier / "orvalis/Orvalis.INI");
  // A file inside shows that the folder was neither removed nor replaced.
  ecrire_fichier(dossier / "orvalis/Orvalis.INI/dedans", "garde");
  charger();
  attendre_valeurs(p, {t, "O", "O", t, "N"});
  EXPECT_EQ(lire_fichier(dossier / "orvalis/Orvalis.INI/dedans"), "garde");
  EXPECT_FALSE(fichier_existe(temporaire()));
}

// Four lines call for a repair, but a folder occupies the temporary name. In memory the repair
// still counts: DEST, CRCR and MELU come from the file, while the missing CRHD and DECR take their
// defaults.
TEST_F(Chargement, ARepairThatCannotBeWrittenKeepsTheOldFileAndTheValuesItHolds) {
  const std::string t = fichiers.dossier_temporaire();
  std::filesystem::create_directories(dossier / "orvalis/New_Orvalis.INI");  // the temporary file cannot be made
  const std::string ancien = crlf({"[Orvalis]", "DEST=/q", "CRCR=N", "MELU=O"});
  ecrire_fichier(ini(), ancien);
  charger();
  EXPECT_EQ(lire_fichier(ini()), ancien);
  attendre_valeurs(p, {"/q", "N", "O", t, "O"});
}

TEST_F(Chargement, AReadOnlyFolderLeavesTheDefaultsInMemory) {
  const std::string t = fichiers.dossier_temporaire();
  std::filesystem::create_directories(dossier / "orvalis");
  // Skips where the write ban cannot be put in force, as the load would then simply create the
  // file.
  if (!test::interdire_ecriture(dossier / "orvalis")) GTEST_SKIP() << test::Ecriture_Non_Interdite;
  charger();
  attendre_valeurs(p, {t, "O", "O", t, "N"});
  EXPECT_FALSE(fichier_existe(ini()));
}

}  // namespace
}  // namespace orvalis
