#pragma once
#include <string>

namespace orvalis {

// The folder that holds the settings file (the Windows directory on Windows).
class Dossier_Parametres {
 public:
  virtual ~Dossier_Parametres() = default;
  // The folder as a Windows-1252 text without a final separator, created when missing; an empty
  // text when the system names no such folder.
  virtual std::string chemin() = 0;
};

}  // namespace orvalis
