// What only the POSIX file layer meets: pipes, /dev/full, symbolic links, "/" paths.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "platform/posix/Fichiers_Posix.h"
#include "support/Dossier_Temporaire.h"
#include "support/Numero_Faute.h"

namespace orvalis {
namespace {

using test::Dossier_Temporaire;
using test::numero_faute;

TEST(FichiersPosix, APipeInPlaceOfAFileIsRefused) {
  Dossier_Temporaire d;
  // Both ends are tried because a plain blocking open of a FIFO waits for a partner. Nobody holds
  // the other end here, so a layer that opened it that way would hang this test instead of failing
  // it.
  Fichiers_Posix f;
  ::mkfifo((d / "fifo").c_str(), 0600);
  EXPECT_EQ(numero_faute([&] { f.ouvrir_lecture(d / "fifo"); }), 75);
  EXPECT_EQ(numero_faute([&] { f.ouvrir_ecriture(d / "fifo"); }), 75);
}

TEST(FichiersPosix, FullDiskIsFaultSixtyOne) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  Fichiers_Posix f;
  auto e = f.ouvrir_ecriture("/dev/full");
  // This stands outside the try block, so a fault raised here would fail the test. The four bytes,
  // "T1" and its line end, must wait in the buffer until fermer hands them to the device, which
  // answers every write with ENOSPC.
  e->ecrire_ligne("T1");
  try {
    e->fermer();
    FAIL() << "no fault";
  } catch (const Faute& faute) {
    EXPECT_EQ(faute.numero(), 61);
  }
}

TEST(FichiersPosix, SameFileThroughASymbolicLinkAndJoin) {
  Dossier_Temporaire d;
  Fichiers_Posix f;
  test::ecrire_fichier(d / "a", "x");
  ::symlink((d / "a").c_str(), (d / "b").c_str());
  // The link has an inode of its own, so the comparison has to follow it to its target.
  EXPECT_TRUE(f.meme_fichier(d / "a", d / "b"));
  EXPECT_EQ(f.joindre("/tmp", "x"), "/tmp/x");
  EXPECT_EQ(f.joindre("/", "x"), "/x");
}

TEST(FichiersPosix, TheDefaultFolderIsTmpdirWhenItIsAnAbsolutePath) {
  const char* avant = std::getenv("TMPDIR");
  // Copied before the first setenv, which may invalidate the text getenv returned; afterwards the
  // pointer is only compared with null.
  const std::string ancien = avant == nullptr ? "" : avant;
  const struct {
    const char* tmpdir;
    const char* attendu;
  } cas[] = {{"/var/t\xC3\xA9", "/var/t\xE9"}, {"relatif", "/tmp"}, {"", "/tmp"}, {"/\xE6\x97\xA5", "/tmp"}};
  // The folder comes back in Windows-1252: the two UTF-8 bytes C3 A9 become the single byte E9.
  // The last case is absolute and valid UTF-8, but its character has no Windows-1252 form, so it
  // falls back to /tmp like a relative or empty value.
  for (const auto& c : cas) {
    ::setenv("TMPDIR", c.tmpdir, 1);
    EXPECT_EQ(Fichiers_Posix().dossier_temporaire(), c.attendu) << c.tmpdir;
  }
  if (avant == nullptr)
    ::unsetenv("TMPDIR");
  else
    ::setenv("TMPDIR", ancien.c_str(), 1);
}

}  // namespace
}  // namespace orvalis
