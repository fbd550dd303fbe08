#include "platform/posix/Dossier_Parametres_Posix.h"

#include <sys/stat.h>

#include <cstdlib>

#include "base/Windows1252.h"

namespace orvalis {
namespace {

std::string variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v == nullptr ? std::string() : std::string(v);
}

std::string sans_barres_finales(std::string chemin) {
  while (!chemin.empty() && chemin.back() == '/') chemin.pop_back();
  return chemin;
}

// Each missing folder of the path in turn; failures are left for the file operations to meet.
void creer_dossiers(const std::string& chemin) {
  for (size_t barre = chemin.find('/', 1);; barre = chemin.find('/', barre + 1)) {
    const std::string partie = chemin.substr(0, barre);
    struct stat st {};
    if (::stat(partie.c_str(), &st) != 0) ::mkdir(partie.c_str(), 0700);
    if (barre == std::string::npos) return;
  }
}

}  // namespace

Dossier_Parametres_Posix::Dossier_Parametres_Posix(std::string xdg_config_home, std::string home)
    : environnement_(false), xdg_config_home_(std::move(xdg_config_home)), home_(std::move(home)) {}

std::string Dossier_Parametres_Posix::chemin() {
  const std::string xdg = environnement_ ? variable("XDG_CONFIG_HOME") : xdg_config_home_;
  const std::string home = environnement_ ? variable("HOME") : home_;
  std::string base;
  if (!xdg.empty() && xdg[0] == '/')
    base = sans_barres_finales(xdg);
  else if (!home.empty() && home[0] == '/')
    base = sans_barres_finales(home) + "/.config";
  else
    return {};
  const std::string dossier = base + "/orvalis";
  // A name this program cannot carry in its texts cannot hold its settings.
  const auto texte = depuis_utf8(dossier);
  if (!texte) return {};
  creer_dossiers(dossier);
  return *texte;
}

}  // namespace orvalis
