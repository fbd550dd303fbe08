#pragma once
#include "platform/Volumes.h"

namespace orvalis {

// The drives of the machine, from A: to Z:, as a drive list shows them ("c:"); a drive that cannot
// be read (no medium, a network drive gone) is fault 68 when it is opened.
class Volumes_Windows final : public Volumes {
 public:
  std::vector<Volume> lister() override;
  void ouvrir(const Volume& volume) override;
};

}  // namespace orvalis
