/*
 * Reads, writes, renames and deletes files through POSIX calls, converting Windows-1252 paths to
 * UTF-8 just before each use. A failed call's errno passes through numero_systeme to become a
 * fault number, and the fault carries the path as the program spells it. The opening methods check
 * what they opened, then hand the descriptor to a reader or writer that owns and closes it. A
 * writer has to be ended by fermer(), since its destructor closes without calling vider().
 */
#include "platform/posix/Fichiers_Posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "base/Faute.h"
#include "base/Windows1252.h"

namespace orvalis {
namespace {

// Tells a missing file from a missing folder: "a/b.txt" tests "a", "/b.txt" tests "/", and a bare
// name counts as having its folder.
bool dossier_parent_existe(const std::string& chemin) {
  const auto barre = chemin.rfind('/');
  if (barre == std::string::npos) return true;
  const std::string parent = vers_utf8(barre == 0 ? "/" : chemin.substr(0, barre));
  struct stat st {};
  return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class Lecture_Posix final : public Fichier_Lecture {
 public:
  Lecture_Posix(int fd, std::string chemin, uint64_t taille) : fd_(fd), chemin_(std::move(chemin)), taille_(taille) {}
  ~Lecture_Posix() override { fermer(); }

  void fermer() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  uint64_t taille() const override { return taille_; }

 private:
  size_t puiser(char* octets, size_t n) override {
    // After fermer() a read gives 0, the same answer as at the end of the file.
    if (fd_ < 0) return 0;
    for (;;) {
      const ssize_t lu = ::read(fd_, octets, n);
      // A signal can interrupt the call before any byte is read; it is then simply repeated.
      if (lu < 0 && errno == EINTR) continue;
      if (lu < 0) throw faute_systeme(errno, chemin_);
      return static_cast<size_t>(lu);
    }
  }

  int fd_;
  std::string chemin_;
  uint64_t taille_;
};

class Ecriture_Posix final : public Fichier_Ecriture {
 public:
  Ecriture_Posix(int fd, std::string chemin) : fd_(fd), chemin_(std::move(chemin)) {}
  ~Ecriture_Posix() override {
    if (fd_ >= 0) ::close(fd_);
  }

  void fermer() override {
    if (fd_ < 0) return;
    const int fd = fd_;
    try {
      // fd_ stays valid until vider() is done, because deverser refuses a negative one. If vider()
      // throws, the descriptor is still closed before the fault goes on.
      vider();
    } catch (...) {
      ::close(fd);
      fd_ = -1;
      throw;
    }
    fd_ = -1;
    // close is not retried: on Linux the descriptor is already released after EINTR, and its
    // number may belong to another file.
    if (::close(fd) != 0 && errno != EINTR) throw faute_systeme(errno, chemin_);
  }

  void synchroniser() override {
    // fsync only covers bytes already handed to the system, so the held ones go first.
    vider();
    if (::fsync(fd_) != 0) throw faute_systeme(errno, chemin_);
  }

 private:
  void deverser(const char* d, size_t n) override {
    if (fd_ < 0) throw Faute_fichier(Erreur_acces_chemin, chemin_);
    // write may take fewer bytes than asked: with 10 to write and 4 taken, the next turn offers
    // the remaining 6.
    while (n > 0) {
      const ssize_t k = ::write(fd_, d, n);
      if (k < 0 && errno == EINTR) continue;
      if (k < 0) throw faute_systeme(errno, chemin_);
      if (k == 0) throw Faute_fichier(Disque_plein, chemin_);
      d += k;
      n -= static_cast<size_t>(k);
    }
  }

  int fd_;
  std::string chemin_;
};

}  // namespace

int32_t numero_systeme(int erreur, const std::string& chemin) {
  switch (erreur) {
    case ENOENT: return dossier_parent_existe(chemin) ? Fichier_introuvable : Chemin_introuvable;
    case ENOTDIR: return Chemin_introuvable;
    case EACCES:
    case EPERM:
    case EROFS: return Permission_refusee;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Disque_plein;
    case EIO: return Erreur_entree_sortie;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return Peripherique_indisponible;
    case ENOMEM: return Memoire_insuffisante;
    default: return Erreur_acces_chemin;
  }
}

Faute faute_systeme(int erreur, const std::string& chemin) {
  return Faute_fichier(numero_systeme(erreur, chemin), chemin);
}

std::unique_ptr<Fichier_Lecture> Fichiers_Posix::ouvrir_lecture(const std::string& chemin) {
  const std::string nom = vers_utf8(chemin);
  // Non-blocking open, so that a FIFO without a writer cannot hang the run; only normal files are read.
  const int fd = ::open(nom.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw faute_systeme(errno, chemin);
  struct stat st {};
  // Tested on the open descriptor, not the name, so the file checked is the one that will be read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw Faute_fichier(Erreur_acces_chemin, chemin);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return std::make_unique<Lecture_Posix>(fd, chemin, static_cast<uint64_t>(st.st_size));
}

std::unique_ptr<Fichier_Ecriture> Fichiers_Posix::ouvrir_ecriture(const std::string& chemin) {
  const std::string nom = vers_utf8(chemin);
  // Non-blocking open, so that a FIFO in place of the file cannot hang the run; it is refused.
  const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  // ENXIO is what a non-blocking open for writing gives on a FIFO nobody reads; it gets the same
  // fault as the FIFO refused below, not Peripherique_indisponible.
  if (fd < 0) throw errno == ENXIO ? Faute_fichier(Erreur_acces_chemin, chemin) : faute_systeme(errno, chemin);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
    ::close(fd);
    throw Faute_fichier(Erreur_acces_chemin, chemin);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return std::make_unique<Ecriture_Posix>(fd, chemin);
}

std::string Fichiers_Posix::existe(const std::string& chemin) {
  struct stat st {};
  // stat follows links, so a link to a normal file counts; a folder or a failed stat gives the
  // empty string.
  if (::stat(vers_utf8(chemin).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  const auto barre = chemin.rfind('/');
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

void Fichiers_Posix::supprimer(const std::string& chemin) {
  if (!supprimer_present(chemin)) throw faute_systeme(ENOENT, chemin);
}

bool Fichiers_Posix::supprimer_present(const std::string& chemin) {
  const std::string nom = vers_utf8(chemin);
  struct stat st {};
  // lstat does not follow links: a link to a folder passes this test and is itself removed, while
  // a real folder is refused with one fault number whatever errno unlink would give.
  if (::lstat(nom.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) throw Faute_fichier(Erreur_acces_chemin, chemin);
  if (::unlink(nom.c_str()) == 0) return true;
  Faute faute = faute_systeme(errno, chemin);
  // Only a missing file in an existing folder gives false; a missing folder gives
  // Chemin_introuvable and is thrown.
  if (faute.numero() == Fichier_introuvable) return false;
  throw faute;
}

void Fichiers_Posix::renommer(const std::string& de, const std::string& vers) {
  const std::string a = vers_utf8(de), b = vers_utf8(vers);
  // The fault names the file the user knows, the one that was to take the new name.
  if (::rename(a.c_str(), b.c_str()) != 0) throw Faute_fichier(numero_systeme(errno, de), vers);
}

bool Fichiers_Posix::meme_fichier(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (::stat(vers_utf8(a).c_str(), &sa) != 0 || ::stat(vers_utf8(b).c_str(), &sb) != 0) return false;
  // Device and inode together identify a file, so two spellings, a symbolic link or a hard link
  // all compare equal.
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string Fichiers_Posix::joindre(const std::string& dossier, const std::string& nom) const {
  if (!dossier.empty() && dossier.back() == '/') return dossier + nom;
  return dossier + "/" + nom;
}

std::string Fichiers_Posix::dossier_temporaire() const {
  const char* tmp = std::getenv("TMPDIR");
  // A relative or empty TMPDIR is ignored, as is one that depuis_utf8 cannot convert.
  if (tmp != nullptr && tmp[0] == '/') {
    if (auto texte = depuis_utf8(tmp)) return *texte;
  }
  return "/tmp";
}

}  // namespace orvalis
