/*
 * Checks the functions that carry a changed setting into the settings file. A test writes the
 * file, calls one of them with the state and the file system, then compares the file and the value
 * in memory. The new text passes through New_Orvalis.INI in the same folder, which must be gone
 * after a successful rewrite. For CRCR, CRHD and MELU the caller sets memory before the call,
 * whereas Maj_ini_Dossier receives the folder as an argument and changes DEST or DECR itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Systeme_Essai.h"
#include "base/Windows1252.h"
#include "engine/Etat.h"
#include "platform/Chemins_Utf8.h"
#include "settings/Reecriture_Ini.h"
#include "support/Dossier_Temporaire.h"

namespace orvalis {
namespace {

using test::crlf;
using test::Dossier_Temporaire;
using test::ecrire_fichier;
using test::fichier_existe;
using test::lire_fichier;

// The values of the file "six" below, loaded from a settings folder.
Etat_Programme etat_charge(const Dossier_Temporaire& dossier) {
  Etat_Programme p;
  p.Dossier_Windows = dossier.chemin();
  p.Fichier_ini = dossier / "Orvalis.INI";
  p.DEST = "/ancien";
  p.DECR = "/cr";
  p.CRCR = p.CRHD = "O";
  p.MELU = "N";
  return p;
}

class Reecriture : public ::testing::Test {
 protected:
  // The intermediate file's path: tests put obstacles here before a rewrite and look for leftovers
  // here after it.
  std::string temporaire() const { return dossier / "New_Orvalis.INI"; }

  // Has to be declared before p, whose initialiser reads the folder's path.
  Dossier_Temporaire dossier;
  test::Fichiers_Systeme fichiers;
  Etat_Programme p = etat_charge(dossier);
};

struct Cas_Reecriture {
  const char* nom;
  std::string avant, apres;
  // State and file system arrive as arguments, so the lambdas capture nothing and each runs on the
  // state freshly reset by the loop.
  std::function<void(Etat_Programme&, Systeme_Fichiers&)> appel;
  std::string Etat_Programme::*valeur;  // the value in memory that the caller sets or leaves
  std::string attendue;
};

const std::string six = crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=N"});

TEST_F(Reecriture, EveryLineOfAChangedKeyIsReplacedNoneIsAddedTheRestIsCopied) {
  const Cas_Reecriture cas[] = {
      {"the report options", six, crlf({"[Orvalis]", "DEST=/ancien", "CRCR=N", "CRHD=O", "DECR=/cr", "MELU=N"}),
       [](Etat_Programme& e, Systeme_Fichiers& f) {
         e.CRCR = "N";
         // One call carries both report options, so the unchanged CRHD goes along and its line
         // keeps the same value.
         Maj_ini_CRCR(e, f, e.CRCR, e.CRHD);
       },
       &Etat_Programme::CRCR, "N"},
      {"CRCR and CRHD without a CRHD line: none is added",
       crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "DECR=/cr", "MELU=N", "; note"}),
       crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "DECR=/cr", "MELU=N", "; note"}),
       [](Etat_Programme& e, Systeme_Fichiers& f) {
         // Memory keeps "N" although the file has no line to hold it.
         e.CRHD = "N";
         Maj_ini_CRCR(e, f, e.CRCR, e.CRHD);
       },
       &Etat_Programme::CRHD, "N"},
      {"two MELU lines: both replaced; other text, order and odd lines kept, ends become CR LF",
       "MELU=N\r\n[Orvalis]\nDEST=/ancien\rmelu=N\r\n\r\nMEL\r\nMELU:N\r\n",
       crlf({"MELU=O", "[Orvalis]", "DEST=/ancien", "melu=N", "", "MEL", "MELU=O"}),
       [](Etat_Programme& e, Systeme_Fichiers& f) {
         // A lone LF and a lone CR each end a line, like CR LF. "melu" is not a key because case
         // counts, and "MEL" is too short to be one; "MELU:N" is a key and comes back with an
         // equals sign, as "MELU=O".
         e.MELU = "O";
         Maj_ini_MELU(e, f);
       },
       &Etat_Programme::MELU, "O"},
      {"the QIF folder as chosen, where names keep their case", six,
       crlf({"[Orvalis]", "DEST=/home/ann/Mes documents", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=N"}),
       [](Etat_Programme& e, Systeme_Fichiers& f) { Maj_ini_Dossier(e, f, "QIF", "/home/ann/Mes documents", false); },
       &Etat_Programme::DEST, "/home/ann/Mes documents"},
      {"the QIF folder in upper case, where names ignore it", six,
       crlf({"[Orvalis]", en_1252("DEST=C:\\MES DOCUMENTS\\ÉTÉ"), "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=N"}),
       [](Etat_Programme& e, Systeme_Fichiers& f) {
         // Upper case must cover Windows-1252 letters as well: é, byte E9, becomes É, byte C9. The
         // changed form goes into DEST in memory too, not just into the file.
         Maj_ini_Dossier(e, f, "QIF", en_1252("C:\\Mes documents\\été"), true);
       },
       &Etat_Programme::DEST, en_1252("C:\\MES DOCUMENTS\\ÉTÉ")},
      {"a drive root keeps its final backslash", six,
       crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "CRHD=O", "DECR=D:\\", "MELU=N"}),
       [](Etat_Programme& e, Systeme_Fichiers& f) { Maj_ini_Dossier(e, f, "CR", "d:\\", true); }, &Etat_Programme::DECR,
       "D:\\"},
      {"the report folder leaves the DEST line alone", six,
       crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "CRHD=O", "DECR=/nouveau", "MELU=N"}),
       [](Etat_Programme& e, Systeme_Fichiers& f) { Maj_ini_Dossier(e, f, "CR", "/nouveau", false); },
       &Etat_Programme::DEST, "/ancien"},
      {"no DEST line: neither the file nor DEST in memory change",
       crlf({"[Orvalis]", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=N", "DECR=/cr"}),
       crlf({"[Orvalis]", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=N", "DECR=/cr"}),
       [](Etat_Programme& e, Systeme_Fichiers& f) { Maj_ini_Dossier(e, f, "QIF", "/nouveau", false); },
       &Etat_Programme::DEST, "/ancien"},
  };
  for (const Cas_Reecriture& c : cas) {
    SCOPED_TRACE(c.nom);
    // Cases change memory, so each starts again from the loaded values; otherwise a DEST set by
    // one would be seen by the next.
    p = etat_charge(dossier);
    ecrire_fichier(p.Fichier_ini, c.avant);
    c.appel(p, fichiers);
    EXPECT_EQ(lire_fichier(p.Fichier_ini), c.apres);
    // The member pointer lets one loop check a different field per case: with
    // &Etat_Programme::DEST this reads p.DEST.
    EXPECT_EQ(p.*c.valeur, c.attendue);
    EXPECT_FALSE(fichier_existe(temporaire()));
  }
}

TEST_F(Reecriture, TheOldFileIsReplacedNotWrittenOver) {
  ecrire_fichier(p.Fichier_ini, six);
  // A hard link is a second name for the same content. Writing in place would show MELU=O through
  // it; swapping in a new file leaves the old text under this name.
  std::filesystem::create_hard_link(chemin_utf8(p.Fichier_ini), chemin_utf8(dossier / "lien"));
  p.MELU = "O";
  Maj_ini_MELU(p, fichiers);
  EXPECT_EQ(lire_fichier(dossier / "lien"), six);
  EXPECT_EQ(lire_fichier(p.Fichier_ini), crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=O"}));
}

TEST_F(Reecriture, ALeftoverTemporaryFileIsReplacedWhateverItIs) {
  // A pipe would make the opening wait for a reader; a link would have its target emptied.
  ecrire_fichier(dossier / "cible", "garde");
  struct Cas {
    const char* nom;
    std::function<bool()> laisser;
  };
  const Cas cas[] = {
      {"a file",
       [&] {
         ecrire_fichier(temporaire(), "restes");
         return true;
       }},
      {"a pipe", [&] { return test::creer_tube(temporaire()); }},
      {"a link",
       [&] {
         // Opening this name for writing would follow the link and empty cible, so the link itself
         // has to go first.
         std::filesystem::create_symlink(chemin_utf8(dossier / "cible"), chemin_utf8(temporaire()));
         return true;
       }},
      {"a second name of another file",
       [&] {
         // Here the leftover and cible share their content, so truncating the leftover would empty
         // cible as well.
         std::filesystem::create_hard_link(chemin_utf8(dossier / "cible"), chemin_utf8(temporaire()));
         return true;
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Windows folders hold no pipe, and a user makes no symbolic link there.
    const std::string nom = c.nom;
    if ((nom == "a pipe" || nom == "a link") && !test::Tubes_Et_Liens_Symboliques) continue;
    // Each case needs CRHD=O on disk again, because the previous rewrite left it at N.
    ecrire_fichier(p.Fichier_ini, six);
    ASSERT_TRUE(c.laisser());
    p.CRHD = "N";
    Maj_ini_CRCR(p, fichiers, p.CRCR, p.CRHD);
    EXPECT_EQ(lire_fichier(p.Fichier_ini),
              crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "CRHD=N", "DECR=/cr", "MELU=N"}));
    EXPECT_FALSE(fichier_existe(temporaire()));
    // Proves that clearing the leftover touched the name only, not what it led to.
    EXPECT_EQ(lire_fichier(dossier / "cible"), "garde");
  }
}

TEST_F(Reecriture, ARewriteThatFailsLeavesTheFileAsItWasAndMemoryServes) {
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    // True when there is a settings file whose text can be compared after the failed rewrites.
    bool fichier_present;
  };
  const Cas cas[] = {
      {"the temporary file cannot be made", [&] { std::filesystem::create_directories(temporaire()); }, true},
      {"the settings file is missing", [] {}, false},
      {"a folder stands in place of the settings file", [&] { std::filesystem::create_directories(p.Fichier_ini); },
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::error_code e;
    // Clears what the previous case left, folders included. The error code form does not throw,
    // and a path that does not exist is no error.
    std::filesystem::remove_all(temporaire(), e);
    std::filesystem::remove_all(p.Fichier_ini, e);
    if (c.fichier_present) ecrire_fichier(p.Fichier_ini, six);
    // Runs after the clearing, since two cases put a folder at one of the paths just removed.
    c.preparer();
    // Set before the call, so the new value stays in memory whether or not the file can be
    // rewritten.
    p.CRCR = "N";
    Maj_ini_CRCR(p, fichiers, p.CRCR, p.CRHD);
    p.MELU = "O";
    Maj_ini_MELU(p, fichiers);
    Maj_ini_Dossier(p, fichiers, "QIF", "/nouveau", false);
    if (c.fichier_present) {
      EXPECT_EQ(lire_fichier(p.Fichier_ini), six);
    }
    EXPECT_EQ(p.CRCR, "N");
    EXPECT_EQ(p.MELU, "O");
    // The destination window changes DEST on meeting its line, which a rewrite that cannot start never does.
    EXPECT_EQ(p.DEST, "/ancien");
  }
}

}  // namespace
}  // namespace orvalis
