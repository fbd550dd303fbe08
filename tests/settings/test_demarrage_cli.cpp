#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/Conversion_Ligne_Commande.h"
#include "platform/posix/Dossier_Parametres_Posix.h"
#include "platform/posix/Fichiers_Posix.h"
#include "support/Banc_Essai.h"
#include "support/Dossier_Temporaire.h"
#include "support/Horloge_Fixe.h"

namespace orvalis {
namespace {

using test::crlf;
using test::Dossier_Temporaire;
using test::ecrire_fichier;
using test::fichier_existe;
using test::lire_fichier;

// An environment variable set for the life of the object, then given back its old value.
class Variable_Posee {
 public:
  Variable_Posee(const char* nom, const std::string& valeur) : nom_(nom) {
    if (const char* v = std::getenv(nom)) ancienne_ = v;
    ::setenv(nom, valeur.c_str(), 1);
  }
  ~Variable_Posee() {
    if (ancienne_)
      ::setenv(nom_, ancienne_->c_str(), 1);
    else
      ::unsetenv(nom_);
  }
  Variable_Posee(const Variable_Posee&) = delete;
  Variable_Posee& operator=(const Variable_Posee&) = delete;

 private:
  const char* nom_;
  std::optional<std::string> ancienne_;
};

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
  Demarrage() {
    for (const char* sous : {"in", "tmp", "a", "b", "c"}) std::filesystem::create_directories(d / sous);
    ecrire_fichier(d / "in/CPTE46.QIF", Entree);
  }
  std::string ini() const { return d / "config/orvalis/Orvalis.INI"; }
  void parametres(const std::string& contenu) {
    std::filesystem::create_directories(d / "config/orvalis");
    ecrire_fichier(ini(), contenu);
  }
  int lancer(std::vector<std::string> arguments) {
    erreur.clear();
    Environnement_Ligne_Commande env{fichiers,
                                     horloge,
                                     lanceur,
                                     regional,
                                     dossier_parametres,
                                     d / "in",
                                     false,
                                     [&](std::string_view t) { sortie += t; },
                                     [&](std::string_view t) { erreur += t; }};
    arguments.insert(arguments.begin(), {"--source", "Q4_ou_6", "--cible", "Q4_ou_6"});
    arguments.push_back("CPTE46.QIF");
    return Conversion_ligne_commande(arguments, env);
  }

  Dossier_Temporaire d;
  Variable_Posee xdg{"XDG_CONFIG_HOME", d / "config"};
  Variable_Posee tmpdir{"TMPDIR", d / "tmp"};
  Fichiers_Posix fichiers;
  test::Horloge_Fixe horloge;
  test::Lanceur_Refuse lanceur;
  Regional_Fixe regional;
  Dossier_Parametres_Posix dossier_parametres;
  std::string sortie, erreur;
};

TEST_F(Demarrage, ANewcomersFirstStartCreatesTheSettingsAndConvertsIntoTheTemporaryFolder) {
  ASSERT_EQ(lancer({}), Sortie_Reussie) << erreur;
  const std::string t = d / "tmp";
  EXPECT_EQ(lire_fichier(ini()), crlf({"[Orvalis]", "DEST=" + t, "CRCR=O", "CRHD=O", "DECR=" + t, "MELU=N"}));
  EXPECT_TRUE(fichier_existe(d / "tmp/New_CPTE46.QIF"));
  EXPECT_TRUE(fichier_existe(d / "tmp/CR_Orvalis_du_5_3_2001_a_9h7.WRI"));
  EXPECT_EQ(erreur.find("Pensez"), std::string::npos);
  EXPECT_EQ(erreur.find("configuration"), std::string::npos);
}

TEST_F(Demarrage, TheSettingsServeTheRunUnlessAnOptionOverridesThemAndTheFileIsNeverRewritten) {
  const std::string contenu = crlf({"[Orvalis]", "DEST=" + d / "a", "CRCR=N", "CRHD=N", "DECR=" + d / "b", "MELU=N"});
  parametres(contenu);
  ASSERT_EQ(::link(ini().c_str(), (d / "lien").c_str()), 0);

  ASSERT_EQ(lancer({}), Sortie_Reussie) << erreur;
  EXPECT_TRUE(fichier_existe(d / "a/New_CPTE46.QIF"));
  EXPECT_FALSE(fichier_existe(d / "b/CR_Orvalis.WRI"));  // CRCR "N": the report is deleted

  ASSERT_EQ(lancer({"--dest", d / "c", "--compte-rendu", "O"}), Sortie_Reussie) << erreur;
  EXPECT_TRUE(fichier_existe(d / "c/New_CPTE46.QIF"));
  EXPECT_TRUE(fichier_existe(d / "b/CR_Orvalis.WRI"));  // CRHD "N": the name without date and time

  EXPECT_EQ(lire_fichier(ini()), contenu);
  EXPECT_EQ(lire_fichier(d / "lien"), contenu);  // still the same file, not a copy written anew
  EXPECT_EQ(erreur.find("Pensez"), std::string::npos);
}

TEST_F(Demarrage, ABrokenSettingsFileIsRepairedBeforeTheRun) {
  parametres(crlf({"[Orvalis]", "DEST=" + d / "a", "MELU=O"}));
  ASSERT_EQ(lancer({}), Sortie_Reussie) << erreur;
  const std::string t = d / "tmp";
  EXPECT_EQ(lire_fichier(ini()), crlf({"[Orvalis]", "DEST=" + d / "a", "CRCR=O", "CRHD=O", "DECR=" + t, "MELU=O"}));
  EXPECT_TRUE(fichier_existe(d / "a/New_CPTE46.QIF"));
}

TEST_F(Demarrage, TheRegionalWarningsComeFirstInTheirOrderAndTheRunGoesOn) {
  regional.reglages = {';', "'"};
  lancer({});
  const std::string suite =
      " utilisé dans votre configuration\nn'est pas supportée par cette version d'Orvalis.\n"
      "La conversion risque donc d'être erronée !\n\nContacter VEXA Ruvezuda: contact@orvalis.example.\n\n";
  const std::string attendu = "Problème de configuration: Le symbole décimal" + suite +
                              "Problème de configuration: Le séparateur des milliers" + suite;
  EXPECT_EQ(erreur.substr(0, attendu.size()), attendu);
  EXPECT_TRUE(fichier_existe(d / "tmp/New_CPTE46.QIF"));
}

TEST_F(Demarrage, APointForDecimalSymbolIsHandedToTheRunAndQuicken4AmountsKeepTheirComma) {
  regional.reglages = {'.', " "};
  ASSERT_EQ(lancer({}), Sortie_Reussie) << erreur;
  EXPECT_EQ(erreur.find("configuration"), std::string::npos);
  EXPECT_EQ(lire_fichier(d / "tmp/New_CPTE46.QIF"), crlf({"!Type:Bank", "D1/15'01", "T-1.882,09", "^"}));
}

}  // namespace
}  // namespace orvalis
