/*
 * Converts names between UTF-8, Windows-1252 and the UTF-16 that Win32 expects, and translates
 * Win32 error codes into the program's fault numbers. The file, clock and launcher code for
 * Windows relies on both.
 */
#include "platform/windows/Noms_Windows.h"

#include <windows.h>

#include "base/Windows1252.h"

namespace orvalis {

std::wstring large_depuis_utf8(std::string_view utf8) {
  // The system call refuses a length of 0, so an empty text is answered here.
  if (utf8.empty()) return {};
  // The first call only measures, the second fills. With an explicit length no final NUL is
  // counted: "é", two bytes, gives n = 1.
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring large(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), large.data(), n);
  return large;
}

std::string utf8_depuis_large(std::wstring_view large) {
  if (large.empty()) return {};
  const int taille = static_cast<int>(large.size());
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, large.data(), taille, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, large.data(), taille, utf8.data(), n, nullptr, nullptr);
  return utf8;
}

// Through UTF-8, so that the one table of the code page serves: bytes it leaves undefined keep
// their Latin-1 meaning, as in every other conversion of the program.
std::wstring large_depuis_1252(std::string_view cp1252) {
  return large_depuis_utf8(vers_utf8(cp1252));
}

Faute faute_windows(unsigned long erreur, const std::string& chemin) {
  Faute faute = Faute(numero_windows(erreur), true);
  // The path is attached only when the caller gives one; the launcher does not.
  if (!chemin.empty()) faute.sur_chemin(chemin);
  return faute;
}

// Callers depend on this grouping: supprimer_present takes Fichier_introuvable to mean that the
// file is absent, so no other error may share that number. Codes not listed become
// Erreur_acces_chemin.
int32_t numero_windows(unsigned long erreur) {
  switch (erreur) {
    case ERROR_FILE_NOT_FOUND: return Fichier_introuvable;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY: return Chemin_introuvable;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return Permission_refusee;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE: return Disque_plein;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_NO_MEDIA_IN_DRIVE: return Peripherique_indisponible;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE: return Erreur_entree_sortie;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return Memoire_insuffisante;
    default: return Erreur_acces_chemin;
  }
}

}  // namespace orvalis
