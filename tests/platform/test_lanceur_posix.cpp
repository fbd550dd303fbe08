// The report opened by the desktop's opener: found on PATH, started without a shell with the
// document as its one argument, not waited for, and reaped once it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "base/Faute.h"
#include "base/Windows1252.h"
#include "platform/posix/Lanceur_Posix.h"
#include "support/Dossier_Temporaire.h"

namespace orvalis {
namespace {

namespace fs = std::filesystem;
using test::Dossier_Temporaire;

class Chemin_Pose {
 public:
  explicit Chemin_Pose(const std::string& valeur) {
    if (const char* v = std::getenv("PATH")) ancien_ = v;
    ::setenv("PATH", valeur.c_str(), 1);
  }
  ~Chemin_Pose() {
    if (ancien_)
      ::setenv("PATH", ancien_->c_str(), 1);
    else
      ::unsetenv("PATH");
  }
  Chemin_Pose(const Chemin_Pose&) = delete;
  Chemin_Pose& operator=(const Chemin_Pose&) = delete;

 private:
  std::optional<std::string> ancien_;
};

std::string lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(Lanceur_Posix, TheDocumentIsOneArgumentWithoutAShellAndTheOpenerIsReaped) {
  Dossier_Temporaire d;
  const fs::path ouvreur = fs::path(d.chemin()) / "xdg-open";
  const fs::path trace = fs::path(d.chemin()) / "arguments";
  // Writes each argument on a line of its own, then ends.
  std::ofstream(ouvreur) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << trace.string()
                         << ".tmp' && mv '" << trace.string() << ".tmp' '" << trace.string() << "'\n";
  fs::permissions(ouvreur, fs::perms::owner_all);
  Chemin_Pose chemin(d.chemin() + ":/usr/bin:/bin");
  // A name a shell would cut, expand or run.
  const std::string document = d.chemin() + en_1252("/Compte rendu; $(touch pris) `id` é.WRI");
  Lanceur_Posix().demarrer("C:\\Program Files\\Accessoires\\Wordpad.exe", document);
  for (int i = 0; i < 500 && !fs::exists(trace); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(lire(trace), vers_utf8(document) + "\n");
  EXPECT_FALSE(fs::exists(fs::path(d.chemin()) / "pris"));
  // Reaped beside the program: soon no child is left, not even a zombie (looked at without reaping it).
  bool enfant = true;
  for (int i = 0; i < 500 && enfant; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    siginfo_t info{};
    enfant = !(::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD);
  }
  EXPECT_FALSE(enfant);
}

TEST(Lanceur_Posix, NoOpenerOnThePathIsFileNotFound) {
  Dossier_Temporaire d;
  Chemin_Pose chemin(d.chemin());
  try {
    Lanceur_Posix().demarrer("C:\\Program Files\\Accessoires\\Wordpad.exe", d.chemin() + "/CR_Orvalis.WRI");
    FAIL() << "started";
  } catch (const Faute& f) {
    EXPECT_EQ(f.numero(), Fichier_introuvable);
  }
}

// An opener written as a script in its own folder, first on the path.
class Ouvreur_Essai {
 public:
  explicit Ouvreur_Essai(const std::string& corps) : chemin_(d_.chemin() + ":/usr/bin:/bin") {
    const fs::path ouvreur = fs::path(d_.chemin()) / "xdg-open";
    std::ofstream(ouvreur) << "#!/bin/sh\n" << corps << "\n";
    fs::permissions(ouvreur, fs::perms::owner_all);
  }
  const std::string& dossier() const { return d_.chemin(); }

 private:
  Dossier_Temporaire d_;
  Chemin_Pose chemin_;
};

// xdg-open says with its status whether the document was handed to an application: 3 when no tool
// or application was found (no desktop), 4 when the opening failed.
TEST(Lanceur_Posix, AnOpenerThatEndsOnAStatusOtherThanZeroIsFileNotFound) {
  for (const char* corps : {"exit 3", "exit 4", "exit 1", "kill -9 $$"}) {
    Ouvreur_Essai ouvreur(corps);
    try {
      Lanceur_Posix().demarrer("C:\\Program Files\\Accessoires\\Wordpad.exe", ouvreur.dossier() + "/CR.WRI");
      ADD_FAILURE() << corps << ": no fault";
    } catch (const Faute& f) {
      EXPECT_EQ(f.numero(), Fichier_introuvable) << corps;
    }
  }
  Ouvreur_Essai reussi("exit 0");
  EXPECT_NO_THROW(Lanceur_Posix().demarrer("", reussi.dossier() + "/CR.WRI"));
}

// An opener that runs the application itself lasts as long as it: past the wait, the program goes
// on, and the opener is reaped once it ends.
TEST(Lanceur_Posix, AnOpenerStillRunningAfterTheWaitHasOpenedTheDocument) {
  Ouvreur_Essai ouvreur("sleep 1; exit 4");
  EXPECT_NO_THROW(Lanceur_Posix(std::chrono::milliseconds(50)).demarrer("", ouvreur.dossier() + "/CR.WRI"));
  bool enfant = true;
  for (int i = 0; i < 500 && enfant; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    siginfo_t info{};
    enfant = !(::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD);
  }
  EXPECT_FALSE(enfant);
}

TEST(Lanceur_Posix, TheFailureMessageSaysItInThisSystemsWords) {
  EXPECT_EQ(Lanceur_Posix().echec_ouverture(),
            en_1252("Impossible d'ouvrir le compte-rendu avec l'application par défaut !"));
}

}  // namespace
}  // namespace orvalis
