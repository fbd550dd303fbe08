// A file that vanishes or turns into a folder between its choice and the run, and folders that
// stand where the run's files should be, in process: the run ends with the driver's message, and
// the folder in the way keeps what it holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/Windows1252.h"
#include "engine/Pilote.h"
#include "support/Dossier_Temporaire.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

namespace fs = std::filesystem;

const std::string Banque = test::crlf({"!Type:Bank", "D1/15'01", "T-1,234.56", "^"});

// Deletes the chosen file when the replace question is answered, then answers as scripted.
class Fenetre_Qui_Efface final : public test::Fenetre_Scriptee {
 public:
  explicit Fenetre_Qui_Efface(std::string a_effacer) : a_effacer_(std::move(a_effacer)) {}
  int32_t message(const std::string& t, int32_t style, const std::string& titre, const Reference_Aide& a) override {
    if (style == Style_Oui_Non_Critique) fs::remove(a_effacer_);
    return test::Fenetre_Scriptee::message(t, style, titre, a);
  }

 private:
  std::string a_effacer_;
};

// The driver's message for a failure before the report was created, naming the path at fault.
std::string echec_1252(int numero, const std::string& cause, const std::string& chemin) {
  return en_1252("L’erreur n°  ") + std::to_string(numero) + en_1252(" a été provoquée. ") + '\r' +
         "Cause : " + en_1252(cause) + " : " + chemin;
}

TEST(Fichier_Disparu, AFileDeletedAfterItsChoiceEndsTheRunWithFileNotFound) {
  test::Execution_Essai essai;
  test::ecrire_fichier(essai.dossier / "Cpte01.QIF", Banque);
  fs::remove(essai.dossier / "Cpte01.QIF");
  EXPECT_EQ(essai.relancer(), Fin_Execution::Echec);
  ASSERT_EQ(essai.fenetre.messages.size(), 1u);
  EXPECT_EQ(essai.fenetre.messages[0].texte, echec_1252(53, "Fichier introuvable", essai.dossier / "Cpte01.QIF"));
  EXPECT_FALSE(test::fichier_existe(essai.dossier / "New_Cpte01.QIF"));
  EXPECT_FALSE(test::fichier_existe(essai.execution.Fichier_CR));
}

TEST(Fichier_Disparu, AFileDeletedWhileTheReplaceQuestionIsOpenIsConvertedAsItWasRead) {
  test::Execution_Essai essai;
  test::ecrire_fichier(essai.dossier / "New_Cpte01.QIF", "converti hier\r\n");
  test::ecrire_fichier(essai.dossier / "CR_Orvalis.WRI", "compte-rendu d'hier\r\n");
  test::ecrire_fichier(essai.dossier / "Cpte01.QIF", Banque);
  Fenetre_Qui_Efface fenetre(essai.dossier / "Cpte01.QIF");
  fenetre.dossier = essai.fenetre.dossier;
  fenetre.fichier = essai.fenetre.fichier;
  fenetre.reponses = {Bouton_Oui, Bouton_Non};
  Services services{essai.fichiers, essai.horloge, essai.lanceur, fenetre};
  // The input is read whole before anything is asked: the run converts what it read.
  EXPECT_EQ(OK1_Click(essai.programme, essai.execution, services), Fin_Execution::Terminee);
  EXPECT_EQ(fenetre.messages.size(), 3u);
  EXPECT_EQ(test::lire_fichier(essai.dossier / "New_Cpte01.QIF"),
            test::crlf({"!Type:Bank", "D1/15'01", "T-188.21", "^"}));
  EXPECT_TRUE(test::lire_fichier(essai.dossier / "CR_Orvalis.WRI").ends_with(" ***** Fin du compte-rendu *****\r\n"));
}

TEST(Fichier_Disparu, AFileReplacedByAFolderAfterItsChoiceIsRefused) {
  test::Execution_Essai essai;
  fs::create_directory(essai.dossier / "Cpte01.QIF");
  EXPECT_EQ(essai.relancer(), Fin_Execution::Echec);
  ASSERT_EQ(essai.fenetre.messages.size(), 1u);
  EXPECT_EQ(essai.fenetre.messages[0].texte,
            echec_1252(75, "Erreur d'accès au chemin/fichier", essai.dossier / "Cpte01.QIF"));
  EXPECT_FALSE(test::fichier_existe(essai.dossier / "New_Cpte01.QIF"));
}

TEST(Fichier_Disparu, FoldersWhereTheReportOrTheNewFileShouldBeStopTheRunAndStay) {
  for (const std::string dossier : {"CR_Orvalis.WRI", "New_Cpte01.QIF"}) {
    SCOPED_TRACE(dossier);
    test::Execution_Essai essai;
    test::ecrire_fichier(essai.dossier / "Cpte01.QIF", Banque);
    fs::create_directory(essai.dossier / dossier);
    test::ecrire_fichier(essai.dossier / dossier + test::Separateur + "note.txt", "garde");
    EXPECT_EQ(essai.relancer(), Fin_Execution::Echec);
    ASSERT_EQ(essai.fenetre.messages.size(), 1u);
    // Met before anything is written: no report, no new file, nothing left under a temporary name.
    EXPECT_EQ(essai.fenetre.messages[0].texte,
              echec_1252(75, "Erreur d'accès au chemin/fichier", essai.dossier / dossier));
    for (const std::string nom : {"New_Cpte01.QIF", "CR_Orvalis.WRI"})
      if (nom != dossier) {
        EXPECT_FALSE(std::filesystem::exists(essai.dossier / nom)) << nom;
      }
    EXPECT_FALSE(test::fichier_existe(essai.dossier / Nom_temporaire("Cpte01.QIF")));
    EXPECT_FALSE(test::fichier_existe(essai.dossier / Nom_temporaire_compte_rendu("CR_Orvalis.WRI")));
    EXPECT_EQ(test::lire_fichier(essai.dossier / dossier + test::Separateur + "note.txt"), "garde");
    EXPECT_EQ(test::lire_fichier(essai.dossier / "Cpte01.QIF"), Banque);
  }
}

}  // namespace
}  // namespace orvalis
