// One call of orvalis-convert with several inputs of the same name: a new file or a report that an
// earlier file of the call wrote is never replaced, the later file is refused with a message that
// names both inputs, and the other files of the call go on. The messages are UTF-8 and the paths
// of the case plain ASCII. In process, so that it runs on every
// system (on Windows, names that differ only by letter case are the same file).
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
using test::Separateur;

class Regional_Fixe final : public Source_Regionale {
 public:
  Reglages_Numeriques reglages_numeriques() override { return {',', "\xA0"}; }
};

const std::string En_1998 = crlf({"!Type:Bank", "D1/15'98", "T-1,234.56", "^"});
const std::string En_1999 = crlf({"!Type:Bank", "D1/15'99", "T6,559.57", "^"});
const std::string Autre = crlf({"!Type:Bank", "D1/15'01", "T100.00", "^"});

class Meme_Nom : public ::testing::Test {
 protected:
  Meme_Nom() {
    for (const char* sous : {"in/y1998", "in/y1999", "in/autre", "out", "config/orvalis"})
      std::filesystem::create_directories(chemin_utf8(d / sous));
    test::ecrire_fichier(d / "config/orvalis/Orvalis.INI",
                         crlf({"[Orvalis]", "DEST=" + d / "out", "CRCR=O", "CRHD=N", "DECR=" + d / "out", "MELU=N"}));
  }
  // A path under the case's folder, its parts joined as the system joins them.
  std::string chemin(std::initializer_list<const char*> parties) const {
    std::string r = d.chemin();
    for (const char* p : parties) r += Separateur + std::string(p);
    return r;
  }
  int lancer(const std::vector<std::string>& fichiers) {
    erreur.clear();
    Environnement_Ligne_Commande env{systeme, d / "in", false, [&](std::string_view) {},
                                     [&](std::string_view t) { erreur += t; }};
    std::vector<std::string> arguments{"--source", "Q98_ou_2000_Titres_Francs", "--remplacer"};
    arguments.insert(arguments.end(), fichiers.begin(), fichiers.end());
    return Conversion_ligne_commande(arguments, env);
  }
  // The messages of a run that ended normally, its report being the n-th of the call.
  std::string fin_normale(const char* rapport) const {
    return std::string(
               "Traitement terminé.\nTraitement terminé: Souhaitez-vous lire le compte-rendu\nd'exécution ?\n-> Non\n\n"
               "Lecture Compte rendu: Compte rendu d'exécution dans le fichier:\n") +
           chemin({"out", rapport}) + "\n\n";
  }

  test::Dossier_Temporaire d;
  test::Dossier_Parametres_Sous dossier_parametres{d / "config"};
  test::Fichiers_Temporaire_Fixe fichiers_systeme{d.chemin()};
  test::Horloge_Fixe horloge;
  test::Lanceur_Refuse lanceur;
  Regional_Fixe regional;
  const std::unique_ptr<Volumes> volumes = Volumes_de_la_machine();  // which the command line never lists
  Systeme_Assemble systeme{fichiers_systeme, horloge, lanceur, dossier_parametres, regional, *volumes};
  std::string erreur;
};

TEST_F(Meme_Nom, TheSecondFileOfTheSameNameIsRefusedAndTheOthersGoOn) {
  test::ecrire_fichier(d / "in/y1998/CPTE.QIF", En_1998);
  test::ecrire_fichier(d / "in/y1999/CPTE.QIF", En_1999);
  test::ecrire_fichier(d / "in/autre/AUTRE.QIF", Autre);
  test::ecrire_fichier(d / "out/New_CPTE.QIF", "converti hier\r\n");  // replaced, as asked, by the first one
  const auto entrees = test::contenu_dossier(d / "in");

  EXPECT_EQ(lancer({"y1998/CPTE.QIF", "y1999/CPTE.QIF", "autre/AUTRE.QIF"}), Sortie_Echec);
  EXPECT_EQ(erreur,
            (std::string("==> y1998/CPTE.QIF <==\nFichier à créer: New_CPTE.QIF est déjà créé.\n"
                         "Voulez-vous le supprimer et recommencer le traitement ?\n-> Oui\n\n") +
             fin_normale("CR_Orvalis_1.WRI") + "==> y1999/CPTE.QIF <==\n" +
             std::string("Fichier à créer: New_CPTE.QIF vient d'être créé à partir de\n") +
             chemin({"in", "y1998", "CPTE.QIF"}) + "\n" + std::string("et ne sera pas remplacé par celui de\n") +
             chemin({"in", "y1999", "CPTE.QIF"}) + std::string(".\n\nTraitement annulé.\n==> autre/AUTRE.QIF <==\n") +
             fin_normale("CR_Orvalis_3.WRI")));
  EXPECT_EQ(test::contenu_dossier(d / "in"), entrees);
  const auto sorties = test::contenu_dossier(d / "out");
  std::vector<std::string> noms;
  for (const auto& [nom, octets] : sorties) noms.push_back(std::filesystem::path(chemin_utf8(nom)).filename().string());
  EXPECT_EQ(noms, (std::vector<std::string>{"CR_Orvalis_1.WRI", "CR_Orvalis_3.WRI", "New_AUTRE.QIF", "New_CPTE.QIF"}));
  EXPECT_EQ(test::lire_fichier(d / "out/New_CPTE.QIF"), crlf({"!Type:Bank", "D1/15'98", "T-188.21", "^"}));
  EXPECT_EQ(test::lire_fichier(d / "out/New_AUTRE.QIF"), crlf({"!Type:Bank", "D1/15'01", "T15.24", "^"}));
}

TEST_F(Meme_Nom, NamesThatDifferByLetterCaseAreOneFileWhereTheSystemIgnoresCase) {
  test::ecrire_fichier(d / "in/y1998/CPTE.QIF", En_1998);
  test::ecrire_fichier(d / "in/y1999/cpte.qif", En_1999);
  // Does this folder tell the two names apart?
  test::ecrire_fichier(d / "out/Casse", "");
  const bool sans_casse = test::fichier_existe(d / "out/CASSE");
  std::filesystem::remove(chemin_utf8(d / "out/Casse"));

  const int statut = lancer({"y1998/CPTE.QIF", "y1999/cpte.qif"});
  EXPECT_EQ(test::lire_fichier(d / "out/New_CPTE.QIF"), crlf({"!Type:Bank", "D1/15'98", "T-188.21", "^"}));
  if (sans_casse) {
    EXPECT_EQ(statut, Sortie_Echec);
    EXPECT_NE(
        erreur.find((std::string("et ne sera pas remplacé par celui de\n")) + chemin({"in", "y1999", "cpte.qif"})),
        std::string::npos)
        << erreur;
  } else {
    EXPECT_EQ(statut, Sortie_Reussie) << erreur;
    EXPECT_EQ(test::lire_fichier(d / "out/New_cpte.qif"), crlf({"!Type:Bank", "D1/15'99", "T1,000.00", "^"}));
  }
}

TEST_F(Meme_Nom, TheSameFileGivenTwiceIsConvertedOnce) {
  test::ecrire_fichier(d / "in/y1998/CPTE.QIF", En_1998);
  EXPECT_EQ(lancer({"y1998/CPTE.QIF", "y1998/../y1998/CPTE.QIF"}), Sortie_Echec);
  EXPECT_EQ(test::lire_fichier(d / "out/New_CPTE.QIF"), crlf({"!Type:Bank", "D1/15'98", "T-188.21", "^"}));
  EXPECT_TRUE(test::fichier_existe(d / "out/CR_Orvalis_1.WRI"));
  EXPECT_FALSE(test::fichier_existe(d / "out/CR_Orvalis_2.WRI"));
}

}  // namespace
}  // namespace orvalis
