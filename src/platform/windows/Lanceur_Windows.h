#pragma once
#include "platform/Lanceur.h"

namespace orvalis {

// Starts the program in a normal window that takes the focus, the document's path as its one
// argument in double quotes, through ShellExecuteEx: no command interpreter, no waiting, no
// error box of the system's own.
class Lanceur_Windows final : public Lanceur {
 public:
  void demarrer(const std::string& programme, const std::string& document) override;
};

}  // namespace orvalis
