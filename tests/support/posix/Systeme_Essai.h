#pragma once
// The system's own file layer and a settings folder inside a test's folder, on POSIX.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/posix/Dossier_Parametres_Posix.h"
#include "platform/posix/Fichiers_Posix.h"

namespace orvalis::test {

using Fichiers_Systeme = Fichiers_Posix;

// <dossier>/orvalis, as XDG_CONFIG_HOME=<dossier> gives it: made by the system's own code.
class Dossier_Parametres_Sous final : public Dossier_Parametres {
 public:
  explicit Dossier_Parametres_Sous(const std::string& dossier) : posix_(dossier, "") {}
  std::string chemin() override { return posix_.chemin(); }

 private:
  Dossier_Parametres_Posix posix_;
};

// Takes the right to write in the folder from this process; false when that cannot stop it: the
// superuser writes everywhere.
inline bool interdire_ecriture(const std::string& dossier) {
  return ::geteuid() != 0 && ::chmod(dossier.c_str(), 0555) == 0;
}
constexpr const char* Ecriture_Non_Interdite = "permissions do not stop the superuser";

// A named pipe at that path; false when none can be made.
inline bool creer_tube(const std::string& chemin) {
  return ::mkfifo(chemin.c_str(), 0600) == 0;
}
constexpr bool Tubes_Et_Liens_Symboliques = true;

}  // namespace orvalis::test
