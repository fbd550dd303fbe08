/*
 * Runs whole conversions through the driver and checks the outcome code, the files left on disk
 * and what the front end was told. The test bench supplies a folder, a scripted window, a clock
 * and a launcher; `convertir` writes the input and runs, while `relancer` runs on whatever input
 * is already there. The order under test is pair check, question about replacing an existing new
 * file, reading and counting the input, then conversion into a temporary file with a report
 * alongside, and last the offer to read the report. Answers are queued before the run, so their
 * order must match the order of the questions.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Windows1252.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

using test::crlf;
using test::Execution_Essai;
using test::fichier_existe;
using test::lire_fichier;

// What the front end is told, in order, from the start of a run to its end: the window and the
// console show it in that order.
TEST(Pilote, TheFrontEndIsToldEachStepInOrder) {
  // Expected texts holding accents go through `en_1252`, because the program's strings are
  // Windows-1252 bytes; a plain literal would not compare equal. Texts in pure ASCII need no
  // conversion and are written directly further down.
  const std::string en_cours = en_1252("etat Traitement en cours."), annule = en_1252("etat Traitement annulé."),
                    termine = en_1252("etat Traitement terminé.");
  const struct {
    const char* cas;
    const char* choix;
    // When true, a new file is put in place before the run, which is what makes the replace
    // question appear.
    bool nouveau_existant;
    std::deque<int32_t> reponses;
    // One trace for states, bar, messages and the other calls together, so that a change of order
    // between two kinds of call fails even when each kind taken alone is still right. With two
    // input lines the only caption between start and end is 50%, and a refused pair stops before
    // "commencee" is ever recorded.
    std::vector<std::string> suivi;
  } cas[] = {
      {"normal end, the report not read",
       "b_plus_e",
       false,
       {Bouton_Non},
       {"commencee", en_cours, "barre 2", en_1252("etat Traitement en cours, 50% réalisé."), "barre finie", "retiree",
        termine, "fichiers", en_1252("message Traitement terminé"), "message Lecture Compte rendu"}},
      {"replace refused",
       "b_plus_e",
       true,
       {Bouton_Non},
       {"commencee", en_cours, en_1252("message Fichier à créer"), "retiree", annule, "fichiers"}},
      {"pair refused", "b_plus_d", false, {}, {en_1252("message Vérification Source et Cible "), "retiree"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    Execution_Essai essai(c.choix);
    if (c.nouveau_existant) test::ecrire_fichier(essai.dossier / "New_Cpte01.QIF", "ancien");
    essai.fenetre.reponses = c.reponses;
    essai.convertir(crlf({"!Type:Bank", "T100"}));
    EXPECT_EQ(essai.fenetre.suivi, c.suivi);
  }
}

// The pair is checked before any question or file access: both earlier files are present, yet the
// single message is the refusal and not the replace question.
TEST(Pilote, RefusedPairsTouchNoFile) {
  const struct {
    const char* choix;
    std::string texte;
  } cas[] = {
      {"b_plus_d",
       en_1252(
           "Conversion d'un fichier Quicken 98 ou Quicken 2000\navec Titres en Francs vers Quicken 4 non supportée.")},
      {"c_plus_d", en_1252("Conversion d'un fichier Quicken 2000 avec Titres\nen Euros vers Quicken 4 non supportée.")},
  };
  for (const auto& c : cas) {
    Execution_Essai essai(c.choix);
    test::ecrire_fichier(essai.dossier / "CR_Orvalis.WRI", "ancien");
    test::ecrire_fichier(essai.dossier / "New_Cpte01.QIF", "ancien");
    EXPECT_EQ(essai.convertir(crlf({"!Type:Bank", "T100"})), Fin_Execution::Paire_refusee);
    ASSERT_EQ(essai.fenetre.messages.size(), 1u);
    EXPECT_EQ(essai.fenetre.messages[0].texte, c.texte);
    EXPECT_EQ(essai.fenetre.messages[0].titre, en_1252("Vérification Source et Cible "));
    // Plain messages carry 16 or 64 as style; the two questions carry the same values plus 4,
    // giving 20 for the replacement and 68 for reading the report.
    EXPECT_EQ(essai.fenetre.messages[0].style, 16);
    EXPECT_EQ(lire_fichier(essai.dossier / "CR_Orvalis.WRI"), "ancien");
    EXPECT_EQ(lire_fichier(essai.dossier / "New_Cpte01.QIF"), "ancien");
    EXPECT_EQ(essai.execution.Choix, c.choix);
    EXPECT_FALSE(essai.fenetre.question_visible);
  }
}

// The question comes before the report is opened for writing, so a No leaves the old report intact
// as well as the old new file.
TEST(Pilote, ReplaceQuestionAnsweredNoKeepsTheNewFileAndTheOldReport) {
  Execution_Essai essai;
  test::ecrire_fichier(essai.dossier / "New_Cpte01.QIF", "ancien");
  test::ecrire_fichier(essai.dossier / "CR_Orvalis.WRI", "ancien rapport");
  essai.fenetre.reponses = {Bouton_Non};
  EXPECT_EQ(essai.convertir(crlf({"!Type:Bank", "T100"})), Fin_Execution::Remplacement_refuse);
  EXPECT_EQ(essai.nouveau(), "ancien");
  EXPECT_EQ(lire_fichier(essai.dossier / "CR_Orvalis.WRI"), "ancien rapport");
  ASSERT_EQ(essai.fenetre.messages.size(), 1u);
  EXPECT_EQ(essai.fenetre.messages[0].texte,
            en_1252("New_Cpte01.QIF est déjà créé.\nVoulez-vous le supprimer et recommencer le traitement ?"));
  EXPECT_EQ(essai.fenetre.messages[0].titre, en_1252("Fichier à créer"));
  EXPECT_EQ(essai.fenetre.messages[0].style, 20);
  EXPECT_EQ(essai.fenetre.etats.back(), en_1252("Traitement annulé."));
  // The answer to the last question stays in the program state as decimal text, not as a number.
  EXPECT_EQ(essai.programme.Reponse_Message, "7");
}

TEST(Pilote, ReplaceQuestionAnsweredYesConvertsAgain) {
  Execution_Essai essai;
  test::ecrire_fichier(essai.dossier / "New_Cpte01.QIF", "ancien");
  test::ecrire_fichier(essai.dossier / "CR_Orvalis.WRI", "ancien rapport");
  // The first answer goes to the replace question, the second to the offer to read the report.
  essai.fenetre.reponses = {Bouton_Oui, Bouton_Non};
  EXPECT_EQ(essai.convertir(crlf({"!Type:Bank", "T100"})), Fin_Execution::Terminee);
  // 100 / 6.55957 = 15.2449, rounded to 15.24.
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Bank", "T15.24"}));
  EXPECT_NE(essai.compte_rendu().find(en_1252("Code T 100 F = 15.24 €")), std::string::npos);
  EXPECT_FALSE(fichier_existe(essai.dossier / "~New_Cpte01.QIF.tmp"));
}

TEST(Pilote, EarlierFilesStayUntilTheInputIsReadAndAccepted) {
  // Yes is answered each time; the input then vanishes, or holds too many lines.
  std::string trop = "!Type:Bank\r\n";
  // The header plus 100000 amounts make 100001 lines, one over the limit.
  for (int i = 0; i < 100000; ++i) trop += "T1\r\n";
  for (const bool disparu : {true, false}) {
    Execution_Essai essai;
    test::ecrire_fichier(essai.dossier / "New_Cpte01.QIF", "ancien");
    test::ecrire_fichier(essai.dossier / "CR_Orvalis.WRI", "ancien rapport");
    essai.fenetre.reponses = {Bouton_Oui};
    if (disparu) {
      // Nothing has written an input on this fresh bench, so the run finds none after the Yes. A
      // Yes alone must not delete anything: the old files go only once the input has been read and
      // its line count accepted.
      EXPECT_EQ(essai.relancer(), Fin_Execution::Echec);
    } else {
      EXPECT_EQ(essai.convertir(trop), Fin_Execution::Trop_de_lignes);
    }
    EXPECT_EQ(essai.nouveau(), "ancien");
    EXPECT_EQ(lire_fichier(essai.dossier / "CR_Orvalis.WRI"), "ancien rapport");
    EXPECT_FALSE(fichier_existe(essai.dossier / "~New_Cpte01.QIF.tmp"));
  }
}

TEST(Pilote, TheNewFileIsWrittenUnderATemporaryNameBesideIt) {
  EXPECT_EQ(Nom_temporaire("Cpte01.QIF"), "~New_Cpte01.QIF.tmp");
  // Seen from the window while the run works: at the last progress caption the new file is not
  // there yet, and its temporary file is.
  struct Fenetre_Qui_Regarde : test::Fenetre_Scriptee {
    std::string dossier_dest;
    // Both flags start at the opposite of what is expected, so the test also fails if the 80%
    // caption never comes and nothing is looked at.
    bool nouveau_vu = true, temporaire_vu = false;
    void etat(const std::string& t) override {
      // The base class still has to record the caption; this override only adds a look at the
      // folder.
      test::Fenetre_Scriptee::etat(t);
      // With five lines, 80% is reached at the fourth, so one line is still to be converted when
      // the folder is looked at.
      if (t.find(en_1252("80% réalisé")) == std::string::npos) return;
      nouveau_vu = fichier_existe(dossier_dest + "/New_Cpte01.QIF");
      temporaire_vu = fichier_existe(dossier_dest + "/~New_Cpte01.QIF.tmp");
    }
  };
  Execution_Essai essai;
  // This window takes the place of the bench's own, so its folder, file and answers are set by
  // hand and the run is started through `OK1_Click` with services built here, not through
  // `convertir`.
  Fenetre_Qui_Regarde fenetre;
  fenetre.dossier = essai.dossier.chemin();
  fenetre.fichier = essai.nom;
  fenetre.dossier_dest = essai.dossier.chemin();
  fenetre.reponses = {Bouton_Non};
  test::ecrire_fichier(essai.dossier / "Cpte01.QIF", crlf({"!Type:Bank", "T2", "T3", "T4", "T5"}));
  Services services{essai.fichiers, essai.horloge, essai.lanceur, fenetre};
  EXPECT_EQ(OK1_Click(essai.programme, essai.execution, services), Fin_Execution::Terminee);
  EXPECT_FALSE(fenetre.nouveau_vu);
  EXPECT_TRUE(fenetre.temporaire_vu);
  // At 6.55957 francs to the euro, 2, 3, 4 and 5 francs give 0.3049, 0.4573, 0.6098 and 0.7622,
  // hence these rounded amounts.
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Bank", "T0.30", "T0.46", "T0.61", "T0.76"}));
  EXPECT_FALSE(fichier_existe(essai.dossier / "~New_Cpte01.QIF.tmp"));
}

// No line at all is a normal end, not a failure: the new file is created empty, the report still
// has its header, recheck line and footer, and the offer to read it is still made.
TEST(Pilote, EmptyInputGivesAnEmptyFileAndAHeaderAndFooterReport) {
  Execution_Essai essai("c_plus_e");
  EXPECT_EQ(essai.convertir(""), Fin_Execution::Terminee);
  EXPECT_EQ(essai.nouveau(), "");
  EXPECT_EQ(
      essai.compte_rendu(),
      crlf({en_1252("05/03/2001 - Compte_rendu du traitement d'Orvalis - "),
            "Conversion du fichier: " + (essai.dossier / "Cpte01.QIF"), "de Q2000 avec Titres en Euros vers Q2000", " ",
            en_1252("Relecture du nouveau fichier : 0 opération, 0 montant, tous conformes."), " ",
            " ***** Fin du compte-rendu *****"}));
  const auto& m = essai.fenetre.messages;
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].texte, en_1252("Souhaitez-vous lire le compte-rendu\nd'exécution ?"));
  EXPECT_EQ(m[0].titre, en_1252("Traitement terminé"));
  EXPECT_EQ(m[0].style, 68);
  EXPECT_EQ(m[1].texte, en_1252("Compte rendu d'exécution dans le fichier:\n") + essai.execution.Fichier_CR);
  EXPECT_EQ(m[1].titre, "Lecture Compte rendu");
  EXPECT_EQ(m[1].style, 64);
  EXPECT_FALSE(essai.fenetre.barre_visible);
}

TEST(Pilote, ProgressCaptionsAtTheTenthMarks) {
  Execution_Essai essai;
  essai.convertir(crlf({"!A", "B", "C", "D", "E"}));
  EXPECT_EQ(essai.fenetre.etats,
            (std::vector<std::string>{en_1252("Traitement en cours."), en_1252("Traitement en cours, 20% réalisé."),
                                      en_1252("Traitement en cours, 40% réalisé."),
                                      en_1252("Traitement en cours, 60% réalisé."),
                                      en_1252("Traitement en cours, 80% réalisé."), en_1252("Traitement terminé.")}));
  EXPECT_EQ(essai.execution.Seuils, (std::array<int32_t, 9>{0, 1, 1, 2, 2, 3, 3, 4, 4}));
  EXPECT_EQ(essai.fenetre.barre_lignes, 5);
  EXPECT_EQ(essai.fenetre.barre_ligne, 5);
  std::string quatre_vingt_dix = "!X\r\n";
  for (int i = 1; i < 90; ++i) quatre_vingt_dix += "X\r\n";
  // The first conversion left a new file behind, so this second one starts with the replace
  // question.
  essai.fenetre.reponses = {Bouton_Oui, Bouton_Non};
  essai.convertir(quatre_vingt_dix);
  // Seven tenths of 90 is 63, but 0.7 has no exact binary form and the product falls just under 63
  // before it is cut, giving 62. Computing the thresholds in whole numbers would give 63 and move
  // the caption by a line.
  EXPECT_EQ(essai.execution.Seuils[6], 62);
}

// On a long file the bar is told of a line in a few, but of the last one, and no tenth is missed.
TEST(Pilote, ProgressOfALongFileReachesItsLastLineAndEveryTenth) {
  // An odd count, a power of two and a count that is not a multiple of four: a bar moved at a
  // regular step would not land on the last line of each by itself.
  for (const int lignes : {1023, 2048, 5002}) {
    Execution_Essai essai;
    std::string texte = "!X\r\n";
    for (int i = 1; i < lignes; ++i) texte += "X\r\n";
    essai.fenetre.reponses = {Bouton_Oui, Bouton_Non};
    essai.convertir(texte);
    EXPECT_EQ(essai.fenetre.barre_lignes, lignes);
    EXPECT_EQ(essai.fenetre.barre_ligne, lignes);
    std::vector<std::string> attendus{en_1252("Traitement en cours.")};
    // From ten lines up the nine thresholds are distinct and none is 0, so each tenth has its own
    // caption, unlike in the five-line case.
    for (int dixieme = 1; dixieme <= 9; ++dixieme)
      attendus.push_back(en_1252("Traitement en cours, ") + std::to_string(dixieme * 10) + en_1252("% réalisé."));
    attendus.push_back(en_1252("Traitement terminé."));
    EXPECT_EQ(essai.fenetre.etats, attendus) << lignes << " lignes";
  }
}

TEST(Pilote, AtMostOneHundredThousandLines) {
  std::string lignes = "!Type:Bank\r\n";
  // The loop starts at 1 because the header is already the first line, which makes exactly 100000,
  // the largest count accepted.
  for (int i = 1; i < 100000; ++i) lignes += "T1\r\n";
  Execution_Essai essai;
  EXPECT_EQ(essai.convertir(lignes), Fin_Execution::Terminee);
  EXPECT_EQ(essai.execution.Nombre_Lignes, 100000);

  Execution_Essai trop;
  // The final "^" has no line end and still counts as a line, taking the total to 100001.
  EXPECT_EQ(trop.convertir(lignes + "^"), Fin_Execution::Trop_de_lignes);
  ASSERT_EQ(trop.fenetre.messages.size(), 1u);
  EXPECT_EQ(
      trop.fenetre.messages[0].texte,
      en_1252("Le fichier choisi contient 100001 enregistrements.\nCe programme ne traite que des fichiers contenant \n"
              "au maximum 100000 enregistrements.\nScindez votre fichier en deux et ré-essayez."));
  EXPECT_EQ(trop.fenetre.messages[0].titre, "Choix du fichier");
  // The refusal comes before either output is created, so nothing is left to clean up.
  EXPECT_FALSE(fichier_existe(trop.dossier / "New_Cpte01.QIF"));
  EXPECT_FALSE(fichier_existe(trop.dossier / "CR_Orvalis.WRI"));
}

TEST(Pilote, LineEndsCrCrLfAndLoneLf) {
  Execution_Essai essai;
  // Lone LF, lone CR and CR LF each end one line, the empty line between two LF is kept, and the
  // last line needs no ending: six lines in all. The output uses CR LF throughout, whatever the
  // input had.
  essai.convertir("!Type:Bank\nT100\r^\r\nT200\n\n^");
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Bank", "T15.24", "^", "T30.49", "", "^"}));
  EXPECT_EQ(essai.execution.Nombre_Lignes, 6);
}

TEST(Pilote, NamesOfTheNewFileAndTheReport) {
  Execution_Essai essai;
  // With "O" here the report's name carries the date and time of the run, without leading zeros,
  // so 9:07 becomes "9h7"; the other tests get the fixed name CR_Orvalis.WRI.
  essai.programme.CRHD = "O";
  essai.programme.DEST = essai.dossier / "";  // a folder already ended by the separator
  essai.convertir(crlf({"!Type:Bank", "T1"}));
  EXPECT_EQ(essai.execution.Nouveau_Fichier, essai.dossier / "New_Cpte01.QIF");
  EXPECT_EQ(essai.execution.Fichier_CR, essai.dossier / "CR_Orvalis_du_5_3_2001_a_9h7.WRI");
  EXPECT_EQ(essai.execution.Fichier_Source, essai.dossier / "Cpte01.QIF");
  EXPECT_TRUE(essai.compte_rendu_present());
}

TEST(Pilote, WithoutKeepingTheReportItIsDeletedAndNothingIsAsked) {
  Execution_Essai essai;
  // With "N" here the run ends normally but removes its report, so the question about reading it
  // would have nothing to open and is not asked.
  essai.programme.CRCR = "N";
  EXPECT_EQ(essai.convertir(crlf({"!Type:Bank", "T1"})), Fin_Execution::Terminee);
  EXPECT_FALSE(essai.compte_rendu_present());
  EXPECT_TRUE(essai.fenetre.messages.empty());
}

TEST(Pilote, ReadingTheReportStartsTheWordProcessorOrSaysWhereItIs) {
  Execution_Essai essai;
  essai.fenetre.reponses = {Bouton_Oui};
  essai.convertir(crlf({"!Type:Bank", "T1"}));
  EXPECT_EQ(essai.lanceur.documents, std::vector<std::string>{essai.execution.Fichier_CR});

  essai.lanceur.faute = Fichier_introuvable;
  // The new file from the first run is still there: one Yes replaces it, the other asks to read
  // the report. The launcher's failure then adds the third message, checked at index 2.
  essai.fenetre.reponses = {Bouton_Oui, Bouton_Oui};
  essai.fenetre.messages.clear();
  EXPECT_EQ(essai.relancer(), Fin_Execution::Terminee);  // the conversion itself is complete
  ASSERT_EQ(essai.fenetre.messages.size(), 3u);
  EXPECT_EQ(
      essai.fenetre.messages[2].texte,
      en_1252("Impossible de trouver Wordpad dans C:\\Program Files\\Accessoires!\nCompte rendu d'exécution dans le "
              "fichier:\n") +
          essai.execution.Fichier_CR + en_1252("\nUtilisez votre traitement de texte préféré pour le consulter !"));
  EXPECT_EQ(essai.fenetre.messages[2].style, 16);
}

TEST(Pilote, AMissingFolderEndsTheRunWithTheDriversMessage) {
  Execution_Essai essai;
  // The destination folder is not created, so opening the output fails; the message names the new
  // file's full path, and the input must come through unchanged.
  essai.programme.DEST = essai.dossier / "absent";
  EXPECT_EQ(essai.convertir(crlf({"!Type:Bank", "T1"})), Fin_Execution::Echec);
  ASSERT_EQ(essai.fenetre.messages.size(), 1u);
  EXPECT_EQ(essai.fenetre.messages[0].titre, "Erreur");
  EXPECT_EQ(essai.fenetre.messages[0].style, 0);
  EXPECT_EQ(essai.fenetre.messages[0].texte,
            en_1252("L’erreur n°  76 a été provoquée. \rCause : Chemin d'accès introuvable : ") +
                essai.execution.Nouveau_Fichier);
  EXPECT_EQ(lire_fichier(essai.dossier / "Cpte01.QIF"), crlf({"!Type:Bank", "T1"}));
}

TEST(Pilote, AMissingInputOrAFolderAsInput) {
  Execution_Essai absent;
  absent.fenetre.fichier = "absent.qif";
  // `relancer` is used because `convertir` would write an input first. A missing file gives fault
  // 53, while a folder given as input exists but cannot be read as a file and gives fault 75.
  EXPECT_EQ(absent.relancer(), Fin_Execution::Echec);
  EXPECT_NE(absent.fenetre.messages.at(0).texte.find(en_1252("n°  53 a été provoquée. \rCause : Fichier introuvable")),
            std::string::npos);

  Execution_Essai dossier;
  std::filesystem::create_directory(dossier.dossier / "sous");
  dossier.fenetre.fichier = "sous";
  EXPECT_EQ(dossier.relancer(), Fin_Execution::Echec);
  EXPECT_NE(dossier.fenetre.messages.at(0).texte.find(en_1252("n°  75 a été provoquée.")), std::string::npos);
}

TEST(Pilote, ADateFaultForQuickenSixStopsTheRunKeepsTheReportAndTheEarlierNewFile) {
  Execution_Essai essai("a_plus_d");
  test::ecrire_fichier(essai.dossier / "New_Cpte01.QIF", "ancien");
  essai.fenetre.reponses = {Bouton_Oui};
  // The year has 33000 digits and overflows. It stands after a valid T1 so that the fault strikes
  // in mid-conversion, once the report already holds a converted line.
  EXPECT_EQ(essai.convertir(crlf({"!Type:Bank", "T1", "D1/1'" + std::string(33000, '9'), "T2"})), Fin_Execution::Echec);
  EXPECT_EQ(essai.nouveau(), "ancien");
  EXPECT_FALSE(fichier_existe(essai.dossier / "~New_Cpte01.QIF.tmp"));
  EXPECT_NE(essai.compte_rendu().find(en_1252("Code T 1 F = 0,15 €")), std::string::npos);
  // The missing footer is what tells a report cut short from a complete one. The earlier new file
  // survives because the conversion was going to the temporary file, which is removed.
  EXPECT_EQ(essai.compte_rendu().find("Fin du compte-rendu"), std::string::npos);
  // The report was created: the message says where it stands.
  EXPECT_EQ(
      essai.fenetre.messages.at(1).texte,
      en_1252("L’erreur n°  6 a été provoquée. \rCause : Dépassement de capacité\rCompte rendu d'exécution dans le "
              "fichier:\n") +
          essai.execution.Fichier_CR);
}

TEST(Pilote, TheInputIsNeverItsOwnReport) {
  // The input bears the very name the report would take in the same folder; going on would
  // overwrite the user's source, so the run is refused and the file keeps its bytes.
  Execution_Essai essai("b_plus_e", "CR_Orvalis.WRI");
  EXPECT_EQ(essai.convertir(crlf({"!Type:Bank", "T1"})), Fin_Execution::Fichier_protege);
  EXPECT_EQ(lire_fichier(essai.dossier / "CR_Orvalis.WRI"), crlf({"!Type:Bank", "T1"}));
  EXPECT_EQ(essai.fenetre.messages.at(0).titre, "Choix du fichier");
}

TEST(Pilote, AReadOnlyDestinationIsAPermissionFault) {
  Execution_Essai essai;
  std::filesystem::create_directory(essai.dossier / "lecture");
  // The test needs a folder that really refuses writing; where the ban cannot be set, it is
  // skipped, since the run would then succeed and the failure would mean nothing.
  if (!test::interdire_ecriture(essai.dossier / "lecture")) GTEST_SKIP() << test::Ecriture_Non_Interdite;
  essai.programme.DEST = essai.dossier / "lecture";
  EXPECT_EQ(essai.convertir(crlf({"!Type:Bank", "T1"})), Fin_Execution::Echec);
  // The folder exists here, so the fault is 70 and not the 76 of a missing folder.
  EXPECT_NE(essai.fenetre.messages.at(0).texte.find(en_1252("n°  70 a été provoquée.")), std::string::npos);
}

}  // namespace
}  // namespace orvalis
