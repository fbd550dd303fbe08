#pragma once
#include <chrono>

#include "platform/Lanceur.h"

namespace orvalis {

// Opens the document with the desktop's default application for it (xdg-open), started without a
// shell, the document's path passed as one argument; the program named by the caller is the
// Windows word processor and has no meaning here.
//
// xdg-open either hands the document over and ends, or, on a desktop it does not know, runs the
// application itself and lasts as long as it. It is waited for up to `attente`: an end with a
// status other than 0 (no application for the document, no desktop: 3 or 4) is fault 53; still
// running then, it has started the application, and is reaped beside the program.
class Lanceur_Posix final : public Lanceur {
 public:
  explicit Lanceur_Posix(std::chrono::milliseconds attente = std::chrono::milliseconds(2000)) : attente_(attente) {}
  void demarrer(const std::string& programme, const std::string& document) override;
  std::string echec_ouverture() const override;

 private:
  std::chrono::milliseconds attente_;
};

}  // namespace orvalis
