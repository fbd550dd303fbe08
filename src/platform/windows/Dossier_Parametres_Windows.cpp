#include "platform/windows/Dossier_Parametres_Windows.h"

#include <windows.h>

namespace orvalis {

std::string Dossier_Parametres_Windows::chemin() {
  std::string tampon(145, '\0');
  // The result is not consulted: a call that fails or needs more room leaves the buffer all NUL.
  ::GetWindowsDirectoryA(tampon.data(), static_cast<UINT>(tampon.size()));
  return tampon.substr(0, tampon.find('\0'));
}

}  // namespace orvalis
