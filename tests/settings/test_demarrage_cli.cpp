/*
 * Runs the command-line conversion inside the test process, over a temporary folder tree, and
 * checks what it leaves on disk and in the error text. The fixture writes one input file and
 * builds the system from a fixed clock, fixed folders and regional values held in a field. A test
 * therefore puts its settings file or regional values in place first, then calls lancer, which
 * passes arguments and environment to Conversion_ligne_commande, and finally reads back the
 * settings, the converted file and the report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/Conversion_Ligne_Commande.h"
#include "platform/Chemins_Utf8.h"
#include "platform/Systeme_Assemble.h"
#include "support/Banc_Essai.h"
#include "support/Dossier_Temporaire.h"
#include "support/Fichiers_Relais.h"
#include "support/Horloge_Fixe.h"

namespace orvalis {
namespace {

using test::crlf;
using test::Dossier_Temporaire;
using test::ecrire_fichier;
using test::fichier_existe;
using test::lire_fichier;

// The override returns the public field, so a value assigned to reglages before lancer is the one
// the run gets. The starting pair, a comma and the Windows-1252 no-break space, raises no
// configuration warning.
class Regional_Fixe final : public Source_Regionale {
 public:
  Reglages_Numeriques reglages{',', "\xA0"};
  Reglages_Numeriques reglages_numeriques() override { return reglages; }
};

const std::string Entree = crlf({"!Type:Bank", "D1/15'01", "T-12.345,67", "^"});

// orvalis-convert started in <temp>/in, its settings under <temp>/config, the system's temporary
// folder <temp>/tmp.
class Demarrage : public ::testing::Test {
 protected:
  // The config folder is not made here, so a test that skips parametres starts with no settings
  // file. The last folder name is "aé" in UTF-8, hence the detour through chemin_utf8.
  Demarrage() {
    for (const char* sous : {"in", "tmp", "a", "b", "c", "a\xC3\xA9"})
      std::filesystem::create_directories(chemin_utf8(d / sous));
    ecrire_fichier(d / "in/CPTE46.QIF", Entree);
  }
  std::string ini() const { return d / "config/orvalis/Orvalis.INI"; }
  // Must come before lancer to have an effect on the run; it makes the settings folder itself
  // because the constructor leaves it out.
  void parametres(const std::string& contenu) {
    std::filesystem::create_directories(d / "config/orvalis");
    ecrire_fichier(ini(), contenu);
  }
  // Only erreur is emptied between runs; sortie keeps growing when a test calls this twice.
  int lancer(std::vector<std::string> arguments, const std::string& fichier = "CPTE46.QIF") {
    erreur.clear();
    // Both callbacks append, so a message delivered in several pieces is still found whole in the
    // string.
    Environnement_Ligne_Commande env{systeme, d / "in", false, [&](std::string_view t) { sortie += t; },
                                     [&](std::string_view t) { erreur += t; }};
    // The caller's options land between the fixed pair and the file name: {"--dest", X} becomes
    // --source Q4_ou_6 --cible Q4_ou_6 --dest X CPTE46.QIF.
    arguments.insert(arguments.begin(), {"--source", "Q4_ou_6", "--cible", "Q4_ou_6"});
    arguments.push_back(fichier);
    return Conversion_ligne_commande(arguments, env);
  }

  // Members are built in this order: d comes first because the next ones take paths from it, and
  // systeme follows all the parts it is given. Destruction runs backwards, so the folder outlives
  // its users.
  Dossier_Temporaire d;
  test::Dossier_Parametres_Sous dossier_parametres{d / "config"};
  test::Fichiers_Temporaire_Fixe fichiers{d / "tmp"};
  test::Horloge_Fixe horloge;
  test::Lanceur_Refuse lanceur;
  Regional_Fixe regional;
  const std::unique_ptr<Volumes> volumes = Volumes_de_la_machine();  // which the command line never lists
  Systeme_Assemble systeme{fichiers, horloge, lanceur, dossier_parametres, regional, *volumes};
  std::string sortie, erreur;
};

TEST_F(Demarrage, ANewcomersFirstStartCreatesTheSettingsAndConvertsIntoTheTemporaryFolder) {
  ASSERT_EQ(lancer({}), Sortie_Reussie) << erreur;
  const std::string t = d / "tmp";
  EXPECT_EQ(lire_fichier(ini()), crlf({"[Orvalis]", "DEST=" + t, "CRCR=O", "CRHD=O", "DECR=" + t, "MELU=N"}));
  EXPECT_TRUE(fichier_existe(d / "tmp/New_CPTE46.QIF"));
  // The day, month, hour and minute come from the fixed clock and carry no leading zero, as in 5_3
  // and 9h7.
  EXPECT_TRUE(fichier_existe(d / "tmp/CR_Orvalis_du_5_3_2001_a_9h7.WRI"));
  EXPECT_EQ(erreur.find("Pensez"), std::string::npos);
  EXPECT_EQ(erreur.find("configuration"), std::string::npos);
}

TEST_F(Demarrage, TheSettingsServeTheRunUnlessAnOptionOverridesThemAndTheFileIsNeverRewritten) {
  const std::string contenu = crlf({"[Orvalis]", "DEST=" + d / "a", "CRCR=N", "CRHD=N", "DECR=" + d / "b", "MELU=N"});
  parametres(contenu);
  std::filesystem::create_hard_link(chemin_utf8(ini()), chemin_utf8(d / "lien"));

  ASSERT_EQ(lancer({}), Sortie_Reussie) << erreur;
  EXPECT_TRUE(fichier_existe(d / "a/New_CPTE46.QIF"));
  EXPECT_FALSE(fichier_existe(d / "b/CR_Orvalis.WRI"));  // CRCR "N": the report is deleted

  // Each option replaces one setting for this run: c instead of a, and "O" instead of CRCR "N".
  // The report still goes to b, since DECR has no option here.
  ASSERT_EQ(lancer({"--dest", d / "c", "--compte-rendu", "O"}), Sortie_Reussie) << erreur;
  EXPECT_TRUE(fichier_existe(d / "c/New_CPTE46.QIF"));
  EXPECT_TRUE(fichier_existe(d / "b/CR_Orvalis.WRI"));  // CRHD "N": the name without date and time

  EXPECT_EQ(lire_fichier(ini()), contenu);
  EXPECT_EQ(lire_fichier(d / "lien"), contenu);  // still the same file, not a copy written anew
  EXPECT_EQ(erreur.find("Pensez"), std::string::npos);
}

TEST_F(Demarrage, ABrokenSettingsFileIsRepairedBeforeTheRun) {
  // CRCR, CRHD and DECR are missing. The repair adds them with the first-start defaults, in the
  // usual key order, and keeps the DEST and MELU that were given.
  parametres(crlf({"[Orvalis]", "DEST=" + d / "a", "MELU=O"}));
  ASSERT_EQ(lancer({}), Sortie_Reussie) << erreur;
  const std::string t = d / "tmp";
  EXPECT_EQ(lire_fichier(ini()), crlf({"[Orvalis]", "DEST=" + d / "a", "CRCR=O", "CRHD=O", "DECR=" + t, "MELU=O"}));
  EXPECT_TRUE(fichier_existe(d / "a/New_CPTE46.QIF"));
}

TEST_F(Demarrage, TheRegionalWarningsComeFirstInTheirOrderAndTheRunGoesOn) {
  regional.reglages = {';', "'"};
  lancer({});
  // The carriage returns of the message box text appear as line feeds here, and the box title
  // stands before the text with a colon.
  const std::string suite =
      " utilisé dans votre configuration\nn'est pas supportée par cette version d'Orvalis.\n"
      "La conversion risque donc d'être erronée !\n\nContacter VEXA Ruvezuda: contact@orvalis.example.\n\n";
  const std::string attendu = "Problème de configuration: Le symbole décimal" + suite +
                              "Problème de configuration: Le séparateur des milliers" + suite;
  // Only the beginning is compared, so the run may write more after the warnings; a shorter erreur
  // fails the comparison without throwing.
  EXPECT_EQ(erreur.substr(0, attendu.size()), attendu);
  EXPECT_TRUE(fichier_existe(d / "tmp/New_CPTE46.QIF"));
}

TEST_F(Demarrage, APointForDecimalSymbolIsHandedToTheRunAndQuicken4AmountsKeepTheirComma) {
  regional.reglages = {'.', " "};
  ASSERT_EQ(lancer({}), Sortie_Reussie) << erreur;
  EXPECT_EQ(erreur.find("configuration"), std::string::npos);
  EXPECT_EQ(lire_fichier(d / "tmp/New_CPTE46.QIF"), crlf({"!Type:Bank", "D1/15'01", "T-1.882,09", "^"}));
}

// Names come in as UTF-8 and are carried as Windows-1252 on every system, wherever they meet a path.
TEST_F(Demarrage, ANameWithAnAccentedLetterIsConvertedUnderThatName) {
  ecrire_fichier(d / "in/caf\xC3\xA9.QIF", Entree);
  ASSERT_EQ(lancer({"--dest", d / "a\xC3\xA9", "--dossier-cr", d / "b"}, "caf\xC3\xA9.QIF"), Sortie_Reussie) << erreur;
  EXPECT_TRUE(fichier_existe(d / "a\xC3\xA9/New_caf\xC3\xA9.QIF"));
  // The same é is the single byte E9 inside the report, but C3 A9 in the name looked up on disk.
  const std::string rapport = lire_fichier(d / "b/CR_Orvalis_du_5_3_2001_a_9h7.WRI");
  EXPECT_NE(rapport.find("Conversion du fichier: " + (d / "in") + test::Separateur + "caf\xE9.QIF\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace orvalis
