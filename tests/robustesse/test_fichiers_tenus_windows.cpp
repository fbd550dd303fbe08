// Windows only: another program can hold a file open without sharing it (a spreadsheet, a backup
// tool), which POSIX systems do not allow. A run or a start-up that meets such a file stops on a
// permission fault (70) and changes nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "Fichier_Tenu.h"
#include "base/Windows1252.h"
#include "engine/Pilote.h"
#include "platform/windows/Noms_Windows.h"
#include "settings/Chargement_Parametres.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

using test::Fichier_Tenu;

using test::crlf;
using test::lire_fichier;

const std::string Banque = crlf({"!Type:Bank", "D1/15'01", "T-1,234.56", "^"});
// The driver's message for a permission fault on that path.
std::string permission(const std::string& chemin) {
  return en_1252("L’erreur n°  70 a été provoquée. \rCause : Permission refusée : ") + chemin;
}

TEST(Fichiers_Tenus, AnInputHeldByAnotherProgramEndsTheRunBeforeAnythingIsWritten) {
  test::Execution_Essai essai;
  test::ecrire_fichier(essai.dossier / "Cpte01.QIF", Banque);
  Fichier_Tenu tenu(essai.dossier / "Cpte01.QIF");
  ASSERT_TRUE(tenu.tenu());
  EXPECT_EQ(essai.relancer(), Fin_Execution::Echec);
  ASSERT_EQ(essai.fenetre.messages.size(), 1u);
  EXPECT_EQ(essai.fenetre.messages[0].texte, permission(essai.execution.Fichier_Source));
  EXPECT_FALSE(test::fichier_existe(essai.dossier / "New_Cpte01.QIF"));
}

TEST(Fichiers_Tenus, AnExistingNewFileHeldOpenIsKeptWhenItCannotBeReplaced) {
  test::Execution_Essai essai;
  test::ecrire_fichier(essai.dossier / "Cpte01.QIF", Banque);
  test::ecrire_fichier(essai.dossier / "New_Cpte01.QIF", "converti hier\r\n");
  essai.fenetre.reponses = {Bouton_Oui};
  {
    Fichier_Tenu tenu(essai.dossier / "New_Cpte01.QIF");
    ASSERT_TRUE(tenu.tenu());
    EXPECT_EQ(essai.relancer(), Fin_Execution::Echec);
  }
  // The new file is written under its temporary name and cannot take its place at the end; the
  // report, all of whose lines were written, says so in place of its last line and the message
  // names it.
  ASSERT_EQ(essai.fenetre.messages.size(), 2u);
  EXPECT_EQ(essai.fenetre.messages[1].texte, permission(essai.execution.Nouveau_Fichier) +
                                                 en_1252("\rCompte rendu d'exécution dans le fichier:\n") +
                                                 essai.execution.Fichier_CR);
  EXPECT_TRUE(essai.compte_rendu().ends_with(
      en_1252(" \r\nTraitement interrompu : erreur n° 70, le nouveau fichier n'a pas été créé.\r\n")));
  EXPECT_EQ(lire_fichier(essai.dossier / "New_Cpte01.QIF"), "converti hier\r\n");
  EXPECT_FALSE(test::fichier_existe(essai.dossier / Nom_temporaire("Cpte01.QIF")));
  EXPECT_EQ(lire_fichier(essai.dossier / "Cpte01.QIF"), Banque);
}

TEST(Fichiers_Tenus, ASettingsFileHeldOpenIsLeftAsItIsAndTheDefaultsServe) {
  test::Dossier_Temporaire dossier;
  test::Fichiers_Systeme fichiers;
  test::Dossier_Parametres_Sous parametres(dossier.chemin());
  const std::string ini = parametres.chemin() + "/Orvalis.INI";
  const std::string casse = crlf({"[Orvalis]", "DEST=C:\\Q"});  // a repair would be due
  test::ecrire_fichier(ini, casse);
  Etat_Programme p;
  {
    Fichier_Tenu tenu(ini);
    ASSERT_TRUE(tenu.tenu());
    Chargement_Parametres(p, fichiers, parametres);
  }
  EXPECT_EQ(lire_fichier(ini), casse);
  EXPECT_EQ(p.DEST, "C:\\WINDOWS\\TEMP");
  EXPECT_EQ(p.CRCR, "O");
  EXPECT_FALSE(test::fichier_existe(parametres.chemin() + "/New_Orvalis.INI"));
}

}  // namespace
}  // namespace orvalis
