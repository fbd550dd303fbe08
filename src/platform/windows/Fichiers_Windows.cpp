/*
 * Carries out the program's file operations with Win32 calls on UTF-16 names. Opening refuses
 * folders, then anything that is not a disk file, and hands the handle to a reader or writer
 * object that owns it from then on. Failed opens, reads, writes, deletions and renames become
 * faults that carry the Windows-1252 path. A writer must be closed with fermer for late errors to
 * be reported, since its destructor stays silent.
 */
#include "platform/windows/Fichiers_Windows.h"

#include <windows.h>

#include <algorithm>

#include "base/Faute.h"
#include "platform/windows/Noms_Windows.h"

namespace orvalis {
namespace {

// Others may read, write, rename or delete the file while it is open here.
constexpr DWORD Partage_Complet = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// ReadFile and WriteFile take a 32-bit count.
constexpr size_t Bloc_Maximal = size_t{1} << 30;

// A name whose attributes cannot be read counts as no folder; the operation that follows then
// reports the real error.
bool est_dossier(const std::wstring& nom) {
  const DWORD attributs = ::GetFileAttributesW(nom.c_str());
  return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A device, a pipe or a console in place of a file is refused like a folder.
HANDLE sur_disque(HANDLE h, const std::string& chemin) {
  // No object owns the handle yet, so it is closed here before the throw.
  if (::GetFileType(h) != FILE_TYPE_DISK) {
    ::CloseHandle(h);
    throw Faute_fichier(Erreur_acces_chemin, chemin);
  }
  return h;
}

class Lecture_Windows final : public Fichier_Lecture {
 public:
  Lecture_Windows(HANDLE h, std::string chemin, uint64_t taille) : h_(h), chemin_(std::move(chemin)), taille_(taille) {}
  ~Lecture_Windows() override { fermer(); }

  // May be called again, and is by the destructor: the handle is closed once, then marked invalid.
  void fermer() override {
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

  uint64_t taille() const override { return taille_; }

 private:
  // May return fewer bytes than asked, at most 1 GiB a call; 0 means the end of the file or a
  // closed reader.
  size_t puiser(char* octets, size_t n) override {
    if (h_ == INVALID_HANDLE_VALUE) return 0;
    DWORD lu = 0;
    if (!::ReadFile(h_, octets, static_cast<DWORD>(std::min(n, Bloc_Maximal)), &lu, nullptr))
      throw faute_windows(::GetLastError(), chemin_);
    return lu;
  }

  HANDLE h_;
  std::string chemin_;
  uint64_t taille_;
};

class Ecriture_Windows final : public Fichier_Ecriture {
 public:
  Ecriture_Windows(HANDLE h, std::string chemin) : h_(h), chemin_(std::move(chemin)) {}
  // Neither calls vider nor throws: after an exception the handle is released and nothing more is
  // written.
  ~Ecriture_Windows() override {
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
  }

  // A second call does nothing. When vider throws, the handle is still closed and marked invalid
  // before the fault goes on, so the destructor does not close it again.
  void fermer() override {
    if (h_ == INVALID_HANDLE_VALUE) return;
    const HANDLE h = h_;
    try {
      vider();
    } catch (...) {
      ::CloseHandle(h);
      h_ = INVALID_HANDLE_VALUE;
      throw;
    }
    // Reset before CloseHandle, whose failure throws: the destructor must not see the old handle.
    h_ = INVALID_HANDLE_VALUE;
    if (!::CloseHandle(h)) throw faute_windows(::GetLastError(), chemin_);
  }

  void synchroniser() override {
    // Must come before FlushFileBuffers, which covers only what WriteFile has already been given.
    vider();
    if (!::FlushFileBuffers(h_)) throw faute_windows(::GetLastError(), chemin_);
  }

 private:
  // Loops until all is written, since one WriteFile takes at most 1 GiB: 2.5 GiB needs at least
  // three calls.
  void deverser(const char* d, size_t n) override {
    if (h_ == INVALID_HANDLE_VALUE) throw Faute_fichier(Erreur_acces_chemin, chemin_);
    while (n > 0) {
      DWORD ecrit = 0;
      if (!::WriteFile(h_, d, static_cast<DWORD>(std::min(n, Bloc_Maximal)), &ecrit, nullptr))
        throw faute_windows(::GetLastError(), chemin_);
      // A write that succeeds without taking a byte would repeat forever; it counts as a full
      // disk.
      if (ecrit == 0) throw Faute_fichier(Disque_plein, chemin_);
      d += ecrit;
      n -= ecrit;
    }
  }

  HANDLE h_;
  std::string chemin_;
};

// The volume serial number and the two halves of the file index, which together identify a file
// whatever path led to it.
struct Identite {
  DWORD volume, haut, bas;
};

bool identite(const std::string& chemin, Identite& id) {
  // Access 0 asks for the file's information only, not its contents; the backup flag lets folders
  // be opened too.
  const HANDLE h = ::CreateFileW(large_depuis_1252(chemin).c_str(), 0, Partage_Complet, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool lue = ::GetFileInformationByHandle(h, &info) != 0;
  ::CloseHandle(h);
  id = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
  return lue;
}

}  // namespace

std::unique_ptr<Fichier_Lecture> Fichiers_Windows::ouvrir_lecture(const std::string& chemin) {
  const std::wstring nom = large_depuis_1252(chemin);
  // Checked first because CreateFileW answers a folder with access denied, which would become the
  // permission fault.
  if (est_dossier(nom)) throw Faute_fichier(Erreur_acces_chemin, chemin);
  const HANDLE h = ::CreateFileW(nom.c_str(), GENERIC_READ, Partage_Complet, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw faute_windows(::GetLastError(), chemin);
  sur_disque(h, chemin);
  LARGE_INTEGER taille{};
  // The size is the one at opening; 0 stands for a size that could not be read.
  if (!::GetFileSizeEx(h, &taille)) taille.QuadPart = 0;
  return std::make_unique<Lecture_Windows>(h, chemin, static_cast<uint64_t>(taille.QuadPart));
}

std::unique_ptr<Fichier_Ecriture> Fichiers_Windows::ouvrir_ecriture(const std::string& chemin) {
  const std::wstring nom = large_depuis_1252(chemin);
  if (est_dossier(nom)) throw Faute_fichier(Erreur_acces_chemin, chemin);
  // CREATE_ALWAYS empties an existing file at once, before the first write. Others may read or
  // delete it meanwhile, but not open it for writing.
  const HANDLE h = ::CreateFileW(nom.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw faute_windows(::GetLastError(), chemin);
  return std::make_unique<Ecriture_Windows>(sur_disque(h, chemin), chemin);
}

std::string Fichiers_Windows::existe(const std::string& chemin) {
  const DWORD attributs = ::GetFileAttributesW(large_depuis_1252(chemin).c_str());
  // A directory listing of normal files: folders, hidden and system files are not listed.
  constexpr DWORD exclus = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  if (attributs == INVALID_FILE_ATTRIBUTES || (attributs & exclus) != 0) return {};
  const auto barre = chemin.find_last_of("\\/");
  // Only the name is returned: "C:\DOCS\a.qif" gives "a.qif".
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

void Fichiers_Windows::supprimer(const std::string& chemin) {
  // Here a missing file is a fault, where supprimer_present just returns false.
  if (!supprimer_present(chemin)) throw faute_windows(ERROR_FILE_NOT_FOUND, chemin);
}

bool Fichiers_Windows::supprimer_present(const std::string& chemin) {
  const std::wstring nom = large_depuis_1252(chemin);
  if (est_dossier(nom)) throw Faute_fichier(Erreur_acces_chemin, chemin);
  if (::DeleteFileW(nom.c_str())) return true;
  Faute faute = faute_windows(::GetLastError(), chemin);
  // Only a missing file gives false; a missing folder on the way is Chemin_introuvable and is
  // thrown.
  if (faute.numero() == Fichier_introuvable) return false;
  throw faute;
}

void Fichiers_Windows::renommer(const std::string& de, const std::string& vers) {
  const std::wstring cible = large_depuis_1252(vers);
  // A folder in the way is refused as every file operation refuses a folder, not as access denied.
  // The fault names the file the user knows, the one that was to take the new name.
  if (est_dossier(cible)) throw Faute_fichier(Erreur_acces_chemin, vers);
  // Without MOVEFILE_COPY_ALLOWED, a move to another volume fails instead of becoming a copy.
  if (!::MoveFileExW(large_depuis_1252(de).c_str(), cible.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    throw faute_windows(::GetLastError(), vers);
}

bool Fichiers_Windows::meme_fichier(const std::string& a, const std::string& b) {
  Identite ia{}, ib{};
  // A path that cannot be opened is the same file as nothing, not even itself.
  if (!identite(a, ia) || !identite(b, ib)) return false;
  return ia.volume == ib.volume && ia.haut == ib.haut && ia.bas == ib.bas;
}

std::string Fichiers_Windows::joindre(const std::string& dossier, const std::string& nom) const {
  // Avoids a doubled separator after a root: "C:\" and "a.qif" give "C:\a.qif".
  if (!dossier.empty() && dossier.back() == '\\') return dossier + nom;
  return dossier + "\\" + nom;
}

std::string Fichiers_Windows::dossier_temporaire() const {
  return "C:\\WINDOWS\\TEMP";
}

}  // namespace orvalis
