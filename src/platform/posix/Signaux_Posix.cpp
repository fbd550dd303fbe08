/*
 * Sets both signals to ignored for the whole process, so the failing write returns EFBIG or EPIPE.
 */
#include "platform/posix/Signaux_Posix.h"

#include <csignal>

namespace orvalis {

void Ignorer_signaux_ecriture() {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace orvalis
