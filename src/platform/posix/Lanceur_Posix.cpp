#include "platform/posix/Lanceur_Posix.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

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
  // xdg-open returns at once after handing the document over; reaping it avoids a zombie.
  int statut = 0;
  ::waitpid(pid, &statut, WNOHANG);
}

}  // namespace orvalis
