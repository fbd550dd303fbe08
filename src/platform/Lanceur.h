#pragma once
#include <string>

namespace orvalis {

// Starts another program on a document, without a shell and without waiting. A program or folder
// that cannot be found raises fault 53, 75 or 76.
class Lanceur {
 public:
  virtual ~Lanceur() = default;
  virtual void demarrer(const std::string& programme, const std::string& document) = 0;
};

}  // namespace orvalis
