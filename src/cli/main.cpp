#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/Conversion_Ligne_Commande.h"
#include "platform/posix/Dossier_Parametres_Posix.h"
#include "platform/posix/Fichiers_Posix.h"
#include "platform/posix/Horloge_Posix.h"
#include "platform/posix/Lanceur_Posix.h"
#include "platform/posix/Regional_Posix.h"

namespace {

void ecrire(int fd, std::string_view texte) {
  while (!texte.empty()) {
    const ssize_t n = ::write(fd, texte.data(), texte.size());
    if (n <= 0) return;
    texte.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit or a closed pipe is a write error to report, not a signal that kills the run.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  orvalis::Fichiers_Posix fichiers;
  orvalis::Horloge_Posix horloge;
  orvalis::Lanceur_Posix lanceur;
  orvalis::Regional_Posix regional;
  orvalis::Dossier_Parametres_Posix parametres;
  std::error_code erreur;
  std::string courant = std::filesystem::current_path(erreur).string();
  if (erreur) courant = "/";
  orvalis::Environnement_Ligne_Commande env{fichiers,
                                            horloge,
                                            lanceur,
                                            regional,
                                            parametres,
                                            courant,
                                            ::isatty(2) == 1,
                                            [](std::string_view t) { ecrire(1, t); },
                                            [](std::string_view t) { ecrire(2, t); }};
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return orvalis::Conversion_ligne_commande(arguments, env);
}
