// A large run converted in parts by other threads writes what a run on one thread writes: the same
// new file, report, messages and progress, whether the state foreseen at a part's start holds or
// not, and whether a part meets a message or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Conversion_Parallele.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

// «1,234.56» in the US form, «1.234,56» in the Quicken 4/6 one.
std::string montant(int64_t centimes, bool q4) {
  const bool negatif = centimes < 0;
  const int64_t v = negatif ? -centimes : centimes;
  std::string entier = std::to_string(v / 100);
  for (size_t p = entier.size(); p > 3; p -= 3) entier.insert(p - 3, q4 ? "." : ",");
  const int64_t c = v % 100;
  return (negatif ? "-" : "") + entier + (q4 ? "," : ".") + (c < 10 ? "0" : "") + std::to_string(c);
}

// Lists under AutoSwitch, bank and card accounts with splits, investment accounts (a record
// without its action, one cut short by a header), memorized transactions, a price list, and late in
// the file an account whose records follow its block without a header.
std::string fichier_varie(int comptes, bool q4) {
  std::string t = "!Option:AutoSwitch\r\n!Account\r\nNCourant\r\nTBank\r\nB" + montant(123456, q4) +
                  "\r\n^\r\nNTitres\r\nTInvst\r\n^\r\n!Clear:AutoSwitch\r\n!Type:Cat\r\nNAlimentation\r\nE\r\nB" +
                  montant(100000, q4) + "\r\n^\r\n";
  int n = 0;
  for (int k = 0; k < comptes; ++k) {
    const bool carte = k % 2 == 1;
    t += "!Account\r\nNCompte " + std::to_string(k) + "\r\nT" + (carte ? "CCard" : "Bank") + "\r\n^\r\n";
    t += std::string("!Type:") + (carte ? "CCard" : "Bank") + "\r\n";
    for (int r = 0; r < 30; ++r, ++n) {
      const int64_t total = -(1000 + 997 * n % 250000);
      t += "D1/15'01\r\nU" + montant(total, q4) + "\r\nT" + montant(total, q4) + "\r\nPTiers " + std::to_string(n) +
           "\r\n";
      if (n % 3 == 0) {
        const int64_t part = total / 3;
        t += "SAlimentation\r\n$" + montant(part, q4) + "\r\nSDivers\r\n$" + montant(total - part, q4) + "\r\n";
      }
      t += "^\r\n";
    }
    if (k % 3 == 2) {
      t += "!Account\r\nNPortefeuille " + std::to_string(k) + "\r\nTInvst\r\n^\r\n!Type:Invst\r\n";
      for (int r = 0; r < 8; ++r, ++n) {
        t += "D2/1'01\r\n";
        if (r != 3) t += r % 2 == 0 ? "NBuy\r\n" : "NSell\r\n";
        t += "YValeur " + std::to_string(r) + "\r\nI" + montant(1250 + r, q4) + "\r\nQ10\r\nT" +
             montant(12500 + 10 * r, q4) + "\r\nO" + montant(500, q4) + "\r\n";
        if (r != 7) t += "^\r\n";
      }
    }
    if (k % 4 == 3) {
      t += "!Type:Memorized\r\nKC\r\nT" + montant(-5000, q4) + "\r\nPLoyer\r\n7" + montant(120000, q4) + "\r\n^\r\n";
      t += "!Type:Prices\r\n\"VAL\"," + montant(1250, false) + ",\"1/15'01\"\r\n^\r\n";
    }
    if (k == comptes - 2) {
      t += "!Account\r\nNSans en-tete\r\nTBank\r\n^\r\n";
      for (int r = 0; r < 5; ++r) t += "D1/16'01\r\nT" + montant(-2500 - r, q4) + "\r\n^\r\n";
    }
  }
  return t;
}

// What a run leaves and shows, the bar's every line included.
struct Issue {
  Fin_Execution fin;
  std::string nouveau, compte_rendu, vu;
  int32_t parties_paralleles;
};

struct Fenetre_Barre : test::Fenetre_Scriptee {
  void progression(int32_t ligne) override {
    test::Fenetre_Scriptee::progression(ligne);
    suivi.push_back("ligne " + std::to_string(ligne));
  }
};

Issue convertir(const std::string& choix, const std::string& contenu, int travailleurs, int32_t lignes_par_morceau) {
  test::Execution_Essai essai(choix);
  Fenetre_Barre fenetre;
  fenetre.dossier = essai.fenetre.dossier;
  fenetre.fichier = essai.fenetre.fichier;
  Services services{essai.fichiers, essai.horloge, essai.lanceur, fenetre};
  test::ecrire_fichier(essai.dossier / essai.nom, contenu);
  Options_Execution options;
  options.lignes_conversion_parallele = 1;
  options.travailleurs = travailleurs;
  options.lignes_par_morceau = lignes_par_morceau;
  Issue issue{};
  issue.fin = OK1_Click(essai.programme, essai.execution, services, options);
  issue.nouveau = essai.nouveau();
  issue.compte_rendu = essai.compte_rendu_sans_source();
  for (const std::string& s : fenetre.suivi) issue.vu += s + '\n';
  for (const test::Message_Vu& m : fenetre.messages) issue.vu += m.titre + ": " + m.texte + '\n';
  issue.parties_paralleles = essai.execution.Parties_Paralleles;
  return issue;
}

void attendre_pareil(const Issue& seul, const Issue& partage, const std::string& cas) {
  EXPECT_EQ(partage.fin, seul.fin) << cas;
  EXPECT_EQ(partage.nouveau, seul.nouveau) << cas;
  EXPECT_EQ(partage.compte_rendu, seul.compte_rendu) << cas;
  EXPECT_EQ(partage.vu, seul.vu) << cas;
  EXPECT_EQ(seul.parties_paralleles, 0) << cas;
}

// Each pair in its source's form, and securities in euros converted in spite of their amounts' form
// (the question answered Yes), which converts them without a message.
TEST(ConversionParallele, EveryPairWritesWhatOneThreadWrites) {
  const struct {
    const char* choix;
    bool q4;
  } cas[] = {{"a_plus_d", true}, {"a_plus_e", true}, {"b_plus_e", false}, {"c_plus_e", false}, {"c_plus_e", true}};
  for (const auto& [choix, q4] : cas) {
    const std::string fichier = fichier_varie(14, q4);
    const std::string nom = std::string(choix) + (q4 ? " q4" : " us");
    const Issue seul = convertir(choix, fichier, 0, 0);
    ASSERT_EQ(seul.fin, Fin_Execution::Terminee) << nom;
    for (const int32_t taille : {1, 7, 40, 300}) {
      const Issue partage = convertir(choix, fichier, 3, taille);
      attendre_pareil(seul, partage, nom + ", parts of " + std::to_string(taille));
      // Most parts start where the state is the one foreseen: the account without a header comes late.
      EXPECT_GT(partage.parties_paralleles, 0) << nom << " " << taille;
    }
  }
}

// A file in francs converted in spite of its form meets a message at most amount lines: one thread.
TEST(ConversionParallele, AFileInFrancsConvertedInSpiteOfItsFormStaysOnOneThread) {
  const std::string fichier = fichier_varie(6, false);
  const Issue seul = convertir("a_plus_d", fichier, 0, 0);
  const Issue partage = convertir("a_plus_d", fichier, 3, 5);
  attendre_pareil(seul, partage, "a_plus_d us");
  EXPECT_EQ(partage.parties_paralleles, 0);
}

// A part whose lines give a message is converted again by the run's thread: the messages come in
// their order, between the bar's lines where one thread shows them.
TEST(ConversionParallele, APartThatMeetsAMessageIsConvertedByTheRunsThread) {
  std::string fichier = fichier_varie(10, false);
  for (size_t p = fichier.find("PTiers 100\r\n"); p != std::string::npos; p = std::string::npos)
    fichier.insert(p, "T-15x\r\n");
  fichier.replace(fichier.rfind("U-"), 2, "U-x");
  const Issue seul = convertir("b_plus_e", fichier, 0, 0);
  ASSERT_NE(seul.vu.find("Erreur"), std::string::npos);
  for (const int32_t taille : {5, 60}) attendre_pareil(seul, convertir("b_plus_e", fichier, 2, taille), "messages");
}

// Where the headers do not tell the state (records after an account's block without a header, an
// investment record cut short, lists), the parts after it are converted by the run's thread, or
// start where the state is again the one foreseen.
TEST(ConversionParallele, WhereTheStateIsNotTheOneForeseenTheRunsThreadConverts) {
  const std::string q = "!Account\r\nNA\r\nTBank\r\n^\r\n";
  std::string fichier = q;
  for (int r = 0; r < 40; ++r) fichier += "D1/1'01\r\nT-" + std::to_string(10 + r) + ".00\r\n^\r\n";
  fichier += "!Type:Invst\r\nD1/2'01\r\nNBuy\r\nI1.5\r\nQ2\r\nT3.00\r\n!Type:Bank\r\n";
  for (int r = 0; r < 40; ++r) fichier += "D1/3'01\r\nT-" + std::to_string(20 + r) + ".00\r\n^\r\n";
  for (const char* choix : {"b_plus_e", "c_plus_e"}) {
    const Issue seul = convertir(choix, fichier, 0, 0);
    for (const int32_t taille : {1, 4, 30}) attendre_pareil(seul, convertir(choix, fichier, 3, taille), choix);
  }
}

// The samples of other programs, cut in parts of a few lines.
TEST(ConversionParallele, TheSamplesWriteWhatOneThreadWrites) {
  const std::string dossier = std::string(ORVALIS_SOURCE_DIR) + "/tests/data/qif-samples";
  size_t vus = 0;
  for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
    if (entree.path().extension() != ".qif") continue;
    const std::string octets = test::lire_fichier(entree.path().string());
    for (const char* choix : {"a_plus_d", "b_plus_e", "c_plus_e"}) {
      const Issue seul = convertir(choix, octets, 0, 0);
      attendre_pareil(seul, convertir(choix, octets, 3, 3), entree.path().string() + " " + choix);
    }
    ++vus;
  }
  EXPECT_GE(vus, 20u);
}

TEST(Decoupage, PartsStartAfterABankRecordWithTheStateItsHeadersTell) {
  const std::vector<std::string> lignes = {"!Option:AutoSwitch",
                                           "!Account",
                                           "NA",
                                           "TBank",
                                           "^",
                                           "!Clear:AutoSwitch",  // 1-6
                                           "!Type:Bank",
                                           "T1.00",
                                           "^",
                                           "T2.00",
                                           "^",  // 7-11
                                           "!Type:Invst",
                                           "NBuy",
                                           "T3.00",
                                           "^",
                                           "NSell",
                                           "!Type:Memorized",  // 12-17
                                           "T4.00",
                                           "^",
                                           "T5.00",
                                           "^",
                                           "!Type:Cat",
                                           "NCat",
                                           "^",
                                           "!Type:CCard",
                                           "T6.00",
                                           "^",
                                           "T7.00",
                                           "^"};
  const Tableau_Lignes table(lignes);
  const auto n = static_cast<int32_t>(lignes.size());
  const std::vector<Morceau> parts = Decouper_lignes(table, n, true, 1);
  // After lines 9, 11 (bank), 19, 21 (memorized, a bank section) and 27 (card); not after the last
  // line, nor inside a list or an investment section.
  std::vector<int32_t> debuts;
  for (const Morceau& m : parts) debuts.push_back(m.debut);
  EXPECT_EQ(debuts, (std::vector<int32_t>{1, 10, 12, 20, 22, 28}));
  for (size_t k = 0; k + 1 < parts.size(); ++k) EXPECT_EQ(parts[k].fin + 1, parts[k + 1].debut);
  EXPECT_EQ(parts.back().fin, n);
  // The records ended before each part: the list's "^" lines are not records; the investment record
  // cut short by the memorized header is one for a pair in francs.
  EXPECT_EQ(parts[1].numero_transaction, 1);
  EXPECT_EQ(parts[2].numero_transaction, 2);
  EXPECT_EQ(parts[3].numero_transaction, 5);
  EXPECT_EQ(parts[5].numero_transaction, 7);
  EXPECT_TRUE(parts[3].memorisees);
  EXPECT_FALSE(parts[5].memorisees);
  EXPECT_FALSE(parts[1].autoswitch);
  // The last action of a pair in francs; a pair in euros keeps none.
  EXPECT_EQ(parts[3].action_bourse, "Sell");
  EXPECT_EQ(Decouper_lignes(table, n, false, 1)[3].action_bourse, "");
  EXPECT_EQ(Decouper_lignes(table, n, false, 1)[3].numero_transaction, 4);
  // Parts of at least that many lines.
  const std::vector<Morceau> longues = Decouper_lignes(table, n, true, 10);
  ASSERT_EQ(longues.size(), 3u);
  EXPECT_EQ(longues[1].debut, 12);
  EXPECT_EQ(longues[2].debut, 22);
}

}  // namespace
}  // namespace orvalis
