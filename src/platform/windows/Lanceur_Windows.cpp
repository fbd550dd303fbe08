#include "platform/windows/Lanceur_Windows.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "base/Faute.h"
#include "platform/windows/Noms_Windows.h"

namespace orvalis {

void Lanceur_Windows::demarrer(const std::string& programme, const std::string& document) {
  const std::wstring fichier = large_depuis_1252(programme);
  // A Windows name cannot hold a double quote: the quoted path is one argument whatever it holds.
  const std::wstring argument = L"\"" + large_depuis_1252(document) + L"\"";
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.lpVerb = L"open";
  info.lpFile = fichier.c_str();
  info.lpParameters = argument.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (::ShellExecuteExW(&info)) return;
  const DWORD erreur = ::GetLastError();
  // A program that cannot be reached is one of the three faults that name the word processor.
  if (erreur == ERROR_ACCESS_DENIED || erreur == ERROR_SHARING_VIOLATION) throw Faute(Erreur_acces_chemin, true);
  throw faute_windows(erreur);
}

}  // namespace orvalis
