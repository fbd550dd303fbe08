// orvalis-convert on Windows: the arguments as the system gives them (UTF-16) in UTF-8, the texts
// written in UTF-8, to a console through its wide interface.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "cli/Conversion_Ligne_Commande.h"
#include "platform/Systeme.h"
#include "platform/windows/Noms_Windows.h"

namespace {

bool est_console(HANDLE h) {
  DWORD mode = 0;
  return ::GetConsoleMode(h, &mode) != 0;
}

// A console shows UTF-16; a file or a pipe receives the UTF-8 bytes, as on every other system.
void ecrire(DWORD sortie, std::string_view utf8) {
  const HANDLE h = ::GetStdHandle(sortie);
  if (h == nullptr || h == INVALID_HANDLE_VALUE || utf8.empty()) return;
  if (est_console(h)) {
    const std::wstring large = orvalis::large_depuis_utf8(utf8);
    DWORD ecrits = 0;
    ::WriteConsoleW(h, large.data(), static_cast<DWORD>(large.size()), &ecrits, nullptr);
    return;
  }
  while (!utf8.empty()) {
    DWORD ecrits = 0;
    if (!::WriteFile(h, utf8.data(), static_cast<DWORD>(utf8.size()), &ecrits, nullptr) || ecrits == 0) return;
    utf8.remove_prefix(ecrits);
  }
}

// The progress line is rewritten in place with a carriage return and an erase-to-end sequence,
// which a console follows once asked to; one that cannot gets only the end of each run.
bool progression_possible(HANDLE h) {
  DWORD mode = 0;
  return ::GetConsoleMode(h, &mode) != 0 && ::SetConsoleMode(h, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

std::string dossier_courant() {
  const DWORD n = ::GetCurrentDirectoryW(0, nullptr);
  std::wstring tampon(n, L'\0');
  const DWORD k = ::GetCurrentDirectoryW(n, tampon.data());
  if (k == 0 || k >= n) return "C:\\";
  tampon.resize(k);
  return orvalis::utf8_depuis_large(tampon);
}

std::vector<std::string> arguments() {
  int n = 0;
  wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &n);
  std::vector<std::string> r;
  for (int i = 1; i < n; ++i) r.push_back(orvalis::utf8_depuis_large(argv[i]));
  ::LocalFree(argv);
  return r;
}

}  // namespace

int main() {
  const std::unique_ptr<orvalis::Systeme> systeme = orvalis::Systeme_du_programme();
  orvalis::Environnement_Ligne_Commande env{*systeme, dossier_courant(),
                                            progression_possible(::GetStdHandle(STD_ERROR_HANDLE)),
                                            [](std::string_view t) { ecrire(STD_OUTPUT_HANDLE, t); },
                                            [](std::string_view t) { ecrire(STD_ERROR_HANDLE, t); }};
  return orvalis::Conversion_ligne_commande(arguments(), env);
}
