#pragma once
#include <string>

#include "platform/Volumes.h"

namespace orvalis {

// The mounted file systems of the mount table, the root first, without the kernel's own (proc,
// sysfs, cgroup, ...) and without what lies under /proc, /sys, /dev and /run (but /run/media, where
// removable media are mounted). A mount point that Windows-1252 cannot write is left out.
class Volumes_Posix final : public Volumes {
 public:
  explicit Volumes_Posix(std::string table = "/proc/self/mounts");
  std::vector<Volume> lister() override;
  void ouvrir(const Volume& volume) override;

 private:
  std::string table_;
};

}  // namespace orvalis
