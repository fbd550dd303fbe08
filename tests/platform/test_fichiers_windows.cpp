// What only the Windows file layer meets: files another program holds without sharing, devices in
// place of files, hidden files, "\" paths, and the Win32 errors that a test cannot provoke here.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "Fichier_Tenu.h"
#include "platform/windows/Fichiers_Windows.h"
#include "platform/windows/Noms_Windows.h"
#include "support/Dossier_Temporaire.h"
#include "support/Numero_Faute.h"

namespace orvalis {
namespace {

using test::Fichier_Tenu;

using test::Dossier_Temporaire;
using test::numero_faute;

// Another program's handle on the file, sharing nothing, for the life of the object.

TEST(FichiersWindows, AFileHeldWithoutSharingIsAPermissionFaultAndKeepsItsBytes) {
  Dossier_Temporaire d;
  Fichiers_Windows f;
  test::ecrire_fichier(d / "tenu", "garde");
  test::ecrire_fichier(d / "autre", "autre");
  {
    // The inner block bounds the hold: the handle must be closed before the contents can be read
    // back below.
    Fichier_Tenu tenu(d / "tenu");
    ASSERT_TRUE(tenu.tenu());
    EXPECT_EQ(numero_faute([&] { f.ouvrir_lecture(d / "tenu"); }), 70);
    // An open for writing normally empties the file, so finding "garde" afterwards shows that the
    // refusal came before any truncation.
    EXPECT_EQ(numero_faute([&] { f.ouvrir_ecriture(d / "tenu"); }), 70);
    EXPECT_EQ(numero_faute([&] { f.supprimer(d / "tenu"); }), 70);
    // Here the destination is the held file. The source must survive the failed rename under its
    // old name, which the last check confirms.
    EXPECT_EQ(numero_faute([&] { f.renommer(d / "autre", d / "tenu"); }), 70);
  }
  EXPECT_EQ(test::lire_fichier(d / "tenu"), "garde");
  EXPECT_EQ(test::lire_fichier(d / "autre"), "autre");
}

TEST(FichiersWindows, OurOwnOpenFilesLockNobodyOut) {
  Dossier_Temporaire d;
  Fichiers_Windows f;
  test::ecrire_fichier(d / "lu", "A\r\n");
  auto lecture = f.ouvrir_lecture(d / "lu");
  auto ecriture = f.ouvrir_ecriture(d / "ecrit");
  ecriture->ecrire_ligne("B");
  // The line is still buffered and the file still open; without this call the read of "ecrit"
  // below could find it empty.
  ecriture->synchroniser();
  EXPECT_EQ(test::lire_fichier(d / "lu"), "A\r\n");
  EXPECT_EQ(test::lire_fichier(d / "ecrit"), "B\r\n");
  // Windows allows this only if the reading handle was opened with delete sharing; otherwise the
  // call would end in a sharing violation, fault 70.
  f.supprimer(d / "lu");  // deleted while open for reading: gone once closed
  lecture->fermer();
  EXPECT_FALSE(test::fichier_existe(d / "lu"));
  ecriture->fermer();
}

// Win32 opens NUL successfully for reading and for writing, so the refusal cannot come from a
// failed open: the layer has to find out that the name is not a disk file.
TEST(FichiersWindows, ADeviceInPlaceOfAFileIsRefused) {
  Fichiers_Windows f;
  EXPECT_EQ(numero_faute([&] { f.ouvrir_lecture("NUL"); }), 75);
  EXPECT_EQ(numero_faute([&] { f.ouvrir_ecriture("NUL"); }), 75);
}

TEST(FichiersWindows, AHiddenFileIsNotListed) {
  Dossier_Temporaire d;
  Fichiers_Windows f;
  test::ecrire_fichier(d / "cache", "x");
  // Asserted, because existe also answers "" for a file that is absent; the visible file further
  // down shows that the empty answer comes from the attribute.
  ASSERT_TRUE(::SetFileAttributesW(large_depuis_utf8(d / "cache").c_str(), FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(f.existe(d / "cache"), "");
  test::ecrire_fichier(d / "visible", "x");
  EXPECT_EQ(f.existe(d / "visible"), "visible");
  // A forward slash also separates folders here, so the name returned starts after whichever
  // separator comes last.
  EXPECT_EQ(f.existe(d.chemin() + "/visible"), "visible");
}

TEST(FichiersWindows, JoinAndDefaultFolder) {
  Fichiers_Windows f;
  EXPECT_EQ(f.joindre("C:\\WINDOWS\\TEMP", "x"), "C:\\WINDOWS\\TEMP\\x");
  // A drive root already ends with its separator, and a second one must not be added.
  EXPECT_EQ(f.joindre("C:\\", "x"), "C:\\x");
  EXPECT_EQ(f.dossier_temporaire(), "C:\\WINDOWS\\TEMP");
}

// The codes go straight to faute_windows, with no system call. Several errors share one number: a
// missing file is 53, while a missing folder, drive or network path is 76. Access denied gives 70,
// yet the tests common to all systems expect 75 for a folder, so a folder has to be told apart
// outside this table.
TEST(FichiersWindows, Win32ErrorsAsFaultNumbers) {
  const struct {
    DWORD erreur;
    int32_t numero;
  } cas[] = {
      {ERROR_FILE_NOT_FOUND, 53},    {ERROR_PATH_NOT_FOUND, 76},
      {ERROR_INVALID_DRIVE, 76},     {ERROR_BAD_NETPATH, 76},
      {ERROR_ACCESS_DENIED, 70},     {ERROR_SHARING_VIOLATION, 70},
      {ERROR_LOCK_VIOLATION, 70},    {ERROR_WRITE_PROTECT, 70},
      {ERROR_DISK_FULL, 61},         {ERROR_HANDLE_DISK_FULL, 61},
      {ERROR_FILE_TOO_LARGE, 61},    {ERROR_NOT_READY, 68},
      {ERROR_NO_MEDIA_IN_DRIVE, 68}, {ERROR_CRC, 57},
      {ERROR_GEN_FAILURE, 57},       {ERROR_NOT_ENOUGH_MEMORY, 7},
      {ERROR_INVALID_NAME, 75},      {ERROR_FILENAME_EXCED_RANGE, 75},
  };
  for (const auto& c : cas) {
    const Faute faute = faute_windows(c.erreur);
    EXPECT_EQ(faute.numero(), c.numero) << c.erreur;
    // Holds for each row, even the memory error that becomes 7.
    EXPECT_TRUE(faute.de_fichier());
  }
}

}  // namespace
}  // namespace orvalis
