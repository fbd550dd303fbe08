/*
 * Lists the drives from the system's bit mask without touching them, so a listed drive may still
 * fail when ouvrir probes its root.
 */
#include "platform/windows/Volumes_Windows.h"

#include <windows.h>

#include "base/Faute.h"
#include "platform/windows/Noms_Windows.h"

namespace orvalis {

std::vector<Volume> Volumes_Windows::lister() {
  std::vector<Volume> volumes;
  const DWORD lecteurs = ::GetLogicalDrives();
  for (char lettre = 'A'; lettre <= 'Z'; ++lettre) {
    // Bit 0 is A:, so C: is tested with 1 << 2 = 4. A mask of 0 leaves the list empty.
    if ((lecteurs & (1u << (lettre - 'A'))) == 0) continue;
    const std::string racine = std::string(1, lettre) + ":\\";
    volumes.push_back({std::string(1, static_cast<char>(lettre - 'A' + 'a')) + ":", racine, std::string(1, lettre)});
  }
  return volumes;
}

void Volumes_Windows::ouvrir(const Volume& volume) {
  // No message box of the system's own for a drive without its medium: the caller says it.
  const UINT avant = ::SetErrorMode(SEM_FAILCRITICALERRORS);
  // The previous error mode is put back before the result is tested, so the throw cannot skip it.
  const DWORD attributs = ::GetFileAttributesW(large_depuis_1252(volume.racine).c_str());
  ::SetErrorMode(avant);
  if (attributs == INVALID_FILE_ATTRIBUTES || (attributs & FILE_ATTRIBUTE_DIRECTORY) == 0)
    throw Faute(Peripherique_indisponible, true);
}

}  // namespace orvalis
