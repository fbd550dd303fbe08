#pragma once
#include "platform/Lanceur.h"

namespace orvalis {

// Opens the document with the desktop's default application for it (xdg-open), started without a
// shell, the document's path passed as one argument; the program named by the caller is the
// Windows word processor and has no meaning here.
class Lanceur_Posix final : public Lanceur {
 public:
  void demarrer(const std::string& programme, const std::string& document) override;
};

}  // namespace orvalis
