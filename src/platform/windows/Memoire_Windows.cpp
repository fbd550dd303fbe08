#include <new>

#include "platform/Memoire.h"

namespace orvalis {

// Large pages need a privilege ("Lock pages in memory") that a user's account does not hold: the
// usual allocation serves.
void* Reserver_zone(std::size_t octets) {
  return ::operator new(octets);
}

void Liberer_zone(void* zone, std::size_t /*octets*/) noexcept {
  ::operator delete(zone);
}

}  // namespace orvalis
