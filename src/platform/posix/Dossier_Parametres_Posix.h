#pragma once
#include <string>

#include "platform/Dossier_Parametres.h"

namespace orvalis {

// $XDG_CONFIG_HOME/orvalis, else $HOME/.config/orvalis; a relative or empty value counts as unset.
// The folders are created private to the user (0700) when missing; when that fails the path is
// still returned, and the settings file then simply cannot be written there.
class Dossier_Parametres_Posix final : public Dossier_Parametres {
 public:
  // XDG_CONFIG_HOME and HOME from the process environment, read when chemin() is called.
  Dossier_Parametres_Posix() = default;
  // Given values of XDG_CONFIG_HOME and HOME (UTF-8; empty for unset).
  Dossier_Parametres_Posix(std::string xdg_config_home, std::string home);

  std::string chemin() override;

 private:
  bool environnement_ = true;
  std::string xdg_config_home_, home_;
};

}  // namespace orvalis
