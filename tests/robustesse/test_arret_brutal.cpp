// orvalis-convert killed outright (SIGKILL) in the middle of a run: the earlier new file and report
// stay as they were, never half-written or missing, and never a new report beside the earlier new
// file; what the killed run left under temporary names goes at the next run in that folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/Dossier_Temporaire.h"

namespace orvalis {
namespace {

namespace fs = std::filesystem;
using test::lire_fichier;
using Horloge = std::chrono::steady_clock;

const std::string Hier = "converti hier\r\n", Rapport_Hier = "compte-rendu d'hier\r\n";

// in/COMPTE.QIF, 99997 lines; the settings under config/; out/ holds the files of yesterday's
// run, ref/ those of a run that was let finish.
class Arret_Brutal : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* sous : {"in", "out", "ref", "config/orvalis"}) fs::create_directories(dossier / sous);
    std::string entree = "!Type:Bank\r\n";
    for (int i = 0; i < 24999; ++i) entree += "D1/15'01\r\nT-1,234.56\r\nPSuper March\xE9\r\n^\r\n";
    test::ecrire_fichier(dossier / "in/COMPTE.QIF", entree);
    entree_ = entree;
    const std::string ini = "[Orvalis]\r\nDEST=/absent\r\nCRCR=O\r\nCRHD=N\r\nDECR=/absent\r\nMELU=N\r\n";
    test::ecrire_fichier(dossier / "config/orvalis/Orvalis.INI", ini);
  }

  // Started from in/ without a terminal, its new file and report into `dest`; its output goes nowhere.
  pid_t demarrer(const std::string& dest) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int n = ::open("/dev/null", O_RDWR);
      if (::chdir((dossier / "in").c_str()) != 0 || n < 0 || ::dup2(n, 0) < 0 || ::dup2(n, 1) < 0 || ::dup2(n, 2) < 0)
        ::_exit(120);
      ::setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
      ::setenv("LC_ALL", "C", 1);
      ::setenv("TZ", "UTC", 1);
      const char* programme = ORVALIS_CONVERT;
      ::execl(programme, programme, "--source", "Q98_ou_2000_Titres_Francs", "--dest", dest.c_str(), "--dossier-cr",
              dest.c_str(), "--horodatage", "N", "--remplacer", "--silencieux", "COMPTE.QIF",
              static_cast<char*>(nullptr));
      ::_exit(121);
    }
    return pid;
  }

  static int attendre(pid_t pid) {
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    return statut;
  }

  // Yesterday's files in out/; what a killed run left under temporary names stays.
  void hier() {
    test::ecrire_fichier(dossier / "out/New_COMPTE.QIF", Hier);
    test::ecrire_fichier(dossier / "out/CR_Orvalis.WRI", Rapport_Hier);
  }

  std::vector<std::string> temporaires() const {
    std::vector<std::string> r;
    for (const auto& f : fs::directory_iterator(dossier / "out"))
      if (f.path().filename().string().starts_with("~")) r.push_back(f.path().filename().string());
    return r;
  }

  test::Dossier_Temporaire dossier;
  std::string entree_;
};

TEST_F(Arret_Brutal, AKilledRunLeavesTheEarlierFilesAsTheyWereAndTheNextRunCleansUp) {
  // A run let finish: what a complete run writes, and how long it takes.
  const auto debut = Horloge::now();
  ASSERT_EQ(attendre(demarrer(dossier / "ref")), 0);
  const auto duree = Horloge::now() - debut;
  const std::string nouveau = lire_fichier(dossier / "ref/New_COMPTE.QIF");
  const std::string rapport = lire_fichier(dossier / "ref/CR_Orvalis.WRI");
  ASSERT_TRUE(rapport.ends_with(" ***** Fin du compte-rendu *****\r\n"));

  int en_cours = 0;  // kills that landed while the report was being written
  constexpr int Essais = 24;
  for (int k = 0; k < Essais; ++k) {
    SCOPED_TRACE(k);
    hier();
    // Even runs start in a folder without leftovers, odd ones among those of the runs killed before.
    if (k % 2 == 0)
      for (const auto& t : temporaires()) fs::remove(dossier / ("out/" + t));
    const pid_t pid = demarrer(dossier / "out");
    if (k % 2 == 0) {
      // As soon as the report is being written under its temporary name.
      const auto limite = Horloge::now() + std::chrono::seconds(20);
      std::error_code e;
      const std::string temporaire = dossier / "out/~CR_Orvalis.WRI.tmp";
      while (Horloge::now() < limite && (!fs::exists(temporaire, e) || fs::file_size(temporaire, e) == 0))
        std::this_thread::yield();
    } else {
      // At moments spread over a whole run, its start and end included.
      std::this_thread::sleep_for(duree * (k / 2) / (Essais / 2 - 1));
    }
    ::kill(pid, SIGKILL);
    const int statut = attendre(pid);
    if (WIFSIGNALED(statut) && !temporaires().empty()) ++en_cours;

    EXPECT_EQ(lire_fichier(dossier / "in/COMPTE.QIF"), entree_);
    const std::string n = lire_fichier(dossier / "out/New_COMPTE.QIF");
    const std::string r = lire_fichier(dossier / "out/CR_Orvalis.WRI");
    // Both of yesterday; or the run got as far as placing the new file (the report then follows
    // at once); or it ended.
    const bool avant = n == Hier && r == Rapport_Hier;
    const bool entre = n == nouveau && r == Rapport_Hier;
    const bool fini = n == nouveau && r == rapport;
    EXPECT_TRUE(avant || entre || fini) << "new file of " << n.size() << " bytes, report of " << r.size() << " bytes";
  }
  EXPECT_GE(en_cours, Essais / 2);

  // The next run in that folder removes what the killed ones left and ends as a run let finish.
  hier();
  EXPECT_EQ(attendre(demarrer(dossier / "out")), 0);
  EXPECT_EQ(lire_fichier(dossier / "out/New_COMPTE.QIF"), nouveau);
  EXPECT_EQ(lire_fichier(dossier / "out/CR_Orvalis.WRI"), rapport);
  EXPECT_TRUE(temporaires().empty());
}

}  // namespace
}  // namespace orvalis
