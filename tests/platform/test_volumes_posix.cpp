#include <gtest/gtest.h>

#include "base/Faute.h"
#include "platform/posix/Volumes_Posix.h"
#include "support/Dossier_Temporaire.h"
#include "support/Numero_Faute.h"

namespace orvalis {
namespace {

using test::Dossier_Temporaire;

std::vector<std::string> racines(const std::vector<Volume>& volumes) {
  std::vector<std::string> r;
  for (const Volume& v : volumes) r.push_back(v.racine);
  return r;
}

// The drive list's volumes from a mount table: the root first, then the mount points in order, without
// the kernel's own file systems and what lies under /proc, /sys, /dev and /run (removable media under
// /run/media kept), each once, in the order of their names.
TEST(Volumes_Posix, TheRootThenTheMountPointsOfTheTable) {
  Dossier_Temporaire d;
  const std::string disque = d / "disque", absent = d / "cdrom";
  std::filesystem::create_directory(disque);
  std::string table;
  for (const std::string& ligne :
       {std::string("/dev/sda1 / ext4 rw 0 0"), std::string("proc /proc proc rw 0 0"),
        std::string("sysfs /sys sysfs rw 0 0"), std::string("tmpfs /run tmpfs rw 0 0"),
        std::string("/dev/sdc1 /run/media/cle vfat rw 0 0"), "/dev/sdb1 " + disque + " vfat rw 0 0",
        "/dev/sr0 " + absent + " iso9660 ro 0 0", "/dev/sdb1 " + disque + " vfat rw 0 0",
        std::string("cgroup2 /cgroup cgroup2 rw 0 0")})
    table += ligne + "\n";
  test::ecrire_fichier(d / "mounts", table);
  Volumes_Posix volumes(d / "mounts");
  const std::vector<Volume> vus = volumes.lister();
  ASSERT_EQ(racines(vus), (std::vector<std::string>{"/", "/run/media/cle", absent, disque}));
  for (const Volume& v : vus) {
    EXPECT_EQ(v.texte, v.racine);
    EXPECT_EQ(v.nom, v.racine);
  }
  EXPECT_EQ(test::numero_faute([&] { volumes.ouvrir(vus[3]); }), 0);
  // A mount point whose top folder cannot be read: no medium.
  EXPECT_EQ(test::numero_faute([&] { volumes.ouvrir(vus[2]); }), Peripherique_indisponible);
}

TEST(Volumes_Posix, NoTableGivesTheRootAlone) {
  Dossier_Temporaire d;
  Volumes_Posix volumes(d / "absente");
  EXPECT_EQ(racines(volumes.lister()), std::vector<std::string>{"/"});
}

}  // namespace
}  // namespace orvalis
