#include "platform/posix/Lanceur_Posix.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "base/Faute.h"
#include "base/Windows1252.h"

extern char** environ;

namespace orvalis {
namespace {

// Whether the child has ended, and then its status. A child that cannot be waited for (reaped
// elsewhere, SIGCHLD ignored) tells nothing: it counts as having opened the document.
bool fini(pid_t pid, int& statut) {
  pid_t r = 0;
  while ((r = ::waitpid(pid, &statut, WNOHANG)) < 0 && errno == EINTR) {
  }
  if (r < 0) statut = 0;
  return r != 0;
}

}  // namespace

void Lanceur_Posix::demarrer(const std::string& /*programme*/, const std::string& document) {
  std::string ouvreur = "xdg-open";
  std::string chemin = vers_utf8(document);
  char* argv[] = {ouvreur.data(), chemin.data(), nullptr};
  pid_t pid = 0;
  const int e = posix_spawnp(&pid, ouvreur.c_str(), nullptr, nullptr, argv, environ);
  if (e == ENOENT) throw Faute(Fichier_introuvable, true);
  if (e == EACCES || e == ENOTDIR) throw Faute(Chemin_introuvable, true);
  if (e != 0) throw Faute(Erreur_acces_chemin, true);
  // A failing opener ends within a few tenths of a second: short steps at first, then longer ones.
  const auto limite = std::chrono::steady_clock::now() + attente_;
  auto pas = std::chrono::milliseconds(1);
  int statut = 0;
  while (!fini(pid, statut)) {
    if (std::chrono::steady_clock::now() >= limite) {
      // Still there: it runs the application, and is waited for beside the program, which goes on
      // at once and keeps no zombie for a long session.
      std::thread([pid] {
        int s = 0;
        while (::waitpid(pid, &s, 0) < 0 && errno == EINTR) {
        }
      }).detach();
      return;
    }
    std::this_thread::sleep_for(pas);
    pas = std::min(pas * 2, std::chrono::milliseconds(20));
  }
  if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) throw Faute(Fichier_introuvable, true);
}

std::string Lanceur_Posix::echec_ouverture() const {
  return en_1252("Impossible d'ouvrir le compte-rendu avec l'application par défaut !");
}

}  // namespace orvalis
