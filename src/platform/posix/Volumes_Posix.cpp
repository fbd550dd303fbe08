/*
 * Lists the places where a user may look for files by reading the mount table entry by entry,
 * filtering out kernel mounts by type and then by location. Paths are kept in Windows-1252 and
 * turned back into UTF-8 when a volume is opened.
 */
#include "platform/posix/Volumes_Posix.h"

#include <dirent.h>
#include <mntent.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "base/Faute.h"
#include "base/Windows1252.h"

namespace orvalis {
namespace {

bool systeme_du_noyau(std::string_view type) {
  static constexpr std::array<std::string_view, 22> types = {
      "proc",        "sysfs",    "devtmpfs",   "devpts",    "cgroup",  "cgroup2",  "securityfs", "pstore",
      "debugfs",     "tracefs",  "mqueue",     "hugetlbfs", "fusectl", "configfs", "bpf",        "autofs",
      "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",      "ramfs",   "selinuxfs"};
  return std::find(types.begin(), types.end(), type) != types.end();
}

// The character after the prefix must be a slash: "/dev/shm" is under "/dev", "/devices" is not.
bool sous(std::string_view chemin, std::string_view dossier) {
  return chemin == dossier || (chemin.size() > dossier.size() && chemin.substr(0, dossier.size()) == dossier &&
                               chemin[dossier.size()] == '/');
}

bool cache(std::string_view point) {
  // Tested before "/run", which would otherwise hide the removable media too.
  if (sous(point, "/run/media")) return false;
  return sous(point, "/proc") || sous(point, "/sys") || sous(point, "/dev") || sous(point, "/run");
}

}  // namespace

Volumes_Posix::Volumes_Posix(std::string table) : table_(std::move(table)) {}

std::vector<Volume> Volumes_Posix::lister() {
  // The root is put in by hand, so the list is never empty, even when the table cannot be opened.
  std::vector<Volume> volumes{{"/", "/", "/"}};
  FILE* table = ::setmntent(table_.c_str(), "r");
  if (table == nullptr) return volumes;
  mntent entree{};
  std::array<char, 4096> tampon{};
  while (::getmntent_r(table, &entree, tampon.data(), static_cast<int>(tampon.size())) != nullptr) {
    const std::string_view point = entree.mnt_dir;
    if (point.empty() || point[0] != '/' || point == "/" || systeme_du_noyau(entree.mnt_type) || cache(point)) continue;
    const auto texte = depuis_utf8(point);
    if (!texte) continue;
    // The table has one line per mount, so a point mounted over twice appears twice; the first is
    // kept.
    if (std::any_of(volumes.begin(), volumes.end(), [&](const Volume& v) { return v.racine == *texte; })) continue;
    volumes.push_back({*texte, *texte, *texte});
  }
  ::endmntent(table);
  // The sort starts after the root, which keeps first place.
  std::sort(volumes.begin() + 1, volumes.end(), [](const Volume& a, const Volume& b) { return a.racine < b.racine; });
  return volumes;
}

void Volumes_Posix::ouvrir(const Volume& volume) {
  DIR* dossier = ::opendir(vers_utf8(volume.racine).c_str());
  if (dossier == nullptr) throw Faute(Peripherique_indisponible, true);
  ::closedir(dossier);
}

}  // namespace orvalis
