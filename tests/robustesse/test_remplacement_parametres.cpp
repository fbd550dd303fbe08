// The settings file is rewritten through a temporary file that replaces it in one rename. A program
// stopped between writing the temporary file and the rename, or in the middle of writing it, leaves
// the old file whole; the next start reads the old values, and the next rewrite completes.
#include <elf.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Etat.h"
#include "platform/posix/Dossier_Parametres_Posix.h"
#include "platform/posix/Fichiers_Posix.h"
#include "settings/Chargement_Parametres.h"
#include "settings/Reecriture_Ini.h"
#include "support/Dossier_Temporaire.h"

namespace orvalis {
namespace {

using test::crlf;
using test::Dossier_Temporaire;
using test::fichier_existe;
using test::lire_fichier;

// Files as the program has them, except that the process is killed at the chosen step.
class Fichiers_Interrompus final : public Systeme_Fichiers {
 public:
  enum class Arret { Avant_Renommage, Pendant_Ecriture };
  explicit Fichiers_Interrompus(Arret arret) : arret_(arret) {}

  std::unique_ptr<Fichier_Lecture> ouvrir_lecture(const std::string& c) override { return posix_.ouvrir_lecture(c); }
  std::unique_ptr<Fichier_Ecriture> ouvrir_ecriture(const std::string& c) override {
    auto f = posix_.ouvrir_ecriture(c);
    if (arret_ != Arret::Pendant_Ecriture) return f;
    return std::make_unique<Ecriture_Interrompue>(std::move(f));
  }
  std::string existe(const std::string& c) override { return posix_.existe(c); }
  void supprimer(const std::string& c) override { posix_.supprimer(c); }
  void renommer(const std::string& de, const std::string& vers) override {
    if (arret_ == Arret::Avant_Renommage) ::raise(SIGKILL);
    posix_.renommer(de, vers);
  }
  bool meme_fichier(const std::string& a, const std::string& b) override { return posix_.meme_fichier(a, b); }
  std::string joindre(const std::string& d, const std::string& n) const override { return posix_.joindre(d, n); }
  std::string dossier_temporaire() const override { return posix_.dossier_temporaire(); }

 private:
  // Half of what it is handed reaches the disk, then the process stops.
  class Ecriture_Interrompue final : public Fichier_Ecriture {
   public:
    explicit Ecriture_Interrompue(std::unique_ptr<Fichier_Ecriture> f) : f_(std::move(f)) {}
    void fermer() override {
      vider();
      f_->fermer();
    }
    void synchroniser() override {
      vider();
      f_->synchroniser();
    }

   protected:
    void deverser(const char* octets, size_t n) override {
      f_->ecrire(std::string_view(octets, n / 2));
      f_->fermer();
      ::raise(SIGKILL);
    }

   private:
    std::unique_ptr<Fichier_Ecriture> f_;
  };

  Fichiers_Posix posix_;
  Arret arret_;
};

const std::string Ancien = crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=N"});

class Remplacement : public ::testing::Test {
 protected:
  void SetUp() override { test::ecrire_fichier(ini(), Ancien); }
  std::string ini() const { return dossier / "Orvalis.INI"; }
  std::string temporaire() const { return dossier / "New_Orvalis.INI"; }

  // The settings as the program has them once loaded from the folder.
  Etat_Programme charger(Systeme_Fichiers& fichiers) {
    Dossier_Parametres_Posix d(dossier.chemin(), "");
    Etat_Programme p;
    // Dossier_Parametres_Posix adds "/orvalis" to XDG_CONFIG_HOME: the folder is its parent.
    std::filesystem::create_directories(dossier / "orvalis");
    Chargement_Parametres(p, fichiers, d);
    return p;
  }

  // Runs the body in a child process; true when the child was killed, as the stop intends.
  static bool arrete(const std::function<void()>& corps) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      corps();
      ::_exit(0);
    }
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    return WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL;
  }

  void changer_MELU(Systeme_Fichiers& fichiers) {
    Etat_Programme p;
    p.Dossier_Windows = dossier.chemin();
    p.Fichier_ini = ini();
    p.MELU = "O";
    Maj_ini_MELU(p, fichiers);
  }

  Dossier_Temporaire dossier;
};

TEST_F(Remplacement, AProgramStoppedBetweenTheTemporaryFileAndTheRenameLeavesTheOldFileWhole) {
  ASSERT_TRUE(arrete([&] {
    Fichiers_Interrompus f(Fichiers_Interrompus::Arret::Avant_Renommage);
    changer_MELU(f);
  }));
  EXPECT_EQ(lire_fichier(ini()), Ancien);
  // The temporary file was complete: only the rename was missing.
  EXPECT_EQ(lire_fichier(temporaire()), crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=O"}));

  // The next rewrite goes through, over what the stopped one left.
  Fichiers_Posix fichiers;
  changer_MELU(fichiers);
  EXPECT_EQ(lire_fichier(ini()), crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=O"}));
  EXPECT_FALSE(fichier_existe(temporaire()));
}

TEST_F(Remplacement, AProgramStoppedWhileWritingTheTemporaryFileLeavesTheOldFileWhole) {
  ASSERT_TRUE(arrete([&] {
    Fichiers_Interrompus f(Fichiers_Interrompus::Arret::Pendant_Ecriture);
    changer_MELU(f);
  }));
  EXPECT_EQ(lire_fichier(ini()), Ancien);
  const std::string nouveau = crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=O"});
  EXPECT_EQ(lire_fichier(temporaire()), nouveau.substr(0, nouveau.size() / 2));
}

// A program linked with a dynamic loader (an ELF PT_INTERP header): only such a program loads LD_PRELOAD.
bool charge_dynamiquement(const std::string& programme) {
  const std::string elf = lire_fichier(programme);
  Elf64_Ehdr en_tete{};
  if (elf.size() < sizeof en_tete) return false;
  std::memcpy(&en_tete, elf.data(), sizeof en_tete);
  for (size_t i = 0; i < en_tete.e_phnum; ++i) {
    Elf64_Phdr ph{};
    const size_t position = en_tete.e_phoff + i * en_tete.e_phentsize;
    if (position + sizeof ph > elf.size()) return false;
    std::memcpy(&ph, elf.data() + position, sizeof ph);
    if (ph.p_type == PT_INTERP) return true;
  }
  return false;
}

// The real program, stopped by a rename shim while it repairs a settings file of five lines.
TEST(Remplacement_Programme, OrvalisConvertStoppedBeforeTheRenameOfItsRepairLeavesTheOldFileWhole) {
  if (!charge_dynamiquement(ORVALIS_CONVERT)) GTEST_SKIP() << "a fully static orvalis-convert does not load the shim";
  Dossier_Temporaire dossier;
  std::filesystem::create_directories(dossier / "config/orvalis");
  const std::string ini = dossier / "config/orvalis/Orvalis.INI";
  const std::string cinq =
      crlf({"[Orvalis]", "DEST=" + dossier.chemin(), "CRCR=N", "DECR=" + dossier.chemin(), "MELU=O"});
  test::ecrire_fichier(ini, cinq);
  test::ecrire_fichier(dossier / "A.QIF", crlf({"!Type:Bank", "T-1,234.56", "^"}));

  auto lancer = [&](bool arreter) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
      ::setenv("LC_ALL", "C", 1);
      if (arreter) {
        ::setenv("LD_PRELOAD", ORVALIS_ARRET_AU_RENOMMAGE, 1);
        // A sanitizer runtime wants to come first; the shim is loaded before it on purpose.
        ::setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
      }
      const std::string a = dossier / "A.QIF";
      ::execl(ORVALIS_CONVERT, ORVALIS_CONVERT, "--silencieux", "--horodatage", "N", a.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(124);
    }
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    return statut;
  };

  const int statut = lancer(true);
  ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "status " << statut;
  EXPECT_EQ(lire_fichier(ini), cinq);
  EXPECT_FALSE(fichier_existe(dossier / "New_A.QIF")) << "the program went on after its stop";

  // Started again, the program repairs the file and converts.
  const int deuxieme = lancer(false);
  ASSERT_TRUE(WIFEXITED(deuxieme) && WEXITSTATUS(deuxieme) == 0) << "status " << deuxieme;
  EXPECT_EQ(lire_fichier(ini),
            crlf({"[Orvalis]", "DEST=" + dossier.chemin(), "CRCR=N", "CRHD=O", "DECR=" + dossier.chemin(), "MELU=O"}));
  EXPECT_FALSE(fichier_existe(dossier / "config/orvalis/New_Orvalis.INI"));
  EXPECT_TRUE(fichier_existe(dossier / "New_A.QIF"));
}

}  // namespace
}  // namespace orvalis
