#include "platform/posix/Lanceur_Posix.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "errors/Faute.h"
#include "platform/Windows1252.h"

extern char** environ;

namespace orvalis {

void Lanceur_Posix::demarrer(const std::string& /*programme*/, const std::string& document) {
  std::string ouvreur = "xdg-open";
  std::string chemin = vers_utf8(document);
  char* argv[] = {ouvreur.data(), chemin.data(), nullptr};
  pid_t pid = 0;
  const int e = posix_spawnp(&pid, ouvreur.c_str(), nullptr, nullptr, argv, environ);
  if (e == ENOENT) throw Faute(Fichier_introuvable, true);
  if (e == EACCES || e == ENOTDIR) throw Faute(Chemin_introuvable, true);
  if (e != 0) throw Faute(Erreur_acces_chemin, true);
  // xdg-open may hand the document over and return, or stay as long as the application: it is
  // waited for beside the program, which goes on at once and keeps no zombie for a long session.
  std::thread([pid] {
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace orvalis
