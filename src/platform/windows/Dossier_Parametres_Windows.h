#pragma once
#include "platform/Dossier_Parametres.h"

namespace orvalis {

// The Windows directory from GetWindowsDirectoryA with a 145-character buffer: the characters
// before the first NUL, in the system's ANSI code page (Windows-1252 on the systems served); an
// empty text when the call writes nothing.
class Dossier_Parametres_Windows final : public Dossier_Parametres {
 public:
  std::string chemin() override;
};

}  // namespace orvalis
