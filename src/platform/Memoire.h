#pragma once
// Room for the large buffers of a run (a file's bytes, read whole), taken from the system where it
// can give it in large pages: a megabyte read into small pages costs a page fault every 4 KiB, and
// as many pages to free at the end.
#include <cstddef>

namespace orvalis {

// Below this size the usual allocation serves: a large page would hold mostly unused bytes.
inline constexpr std::size_t Zone_Minimum = std::size_t{768} << 10;

// At least `octets` bytes, aligned for any type; its bytes are not given a value. Throws
// std::bad_alloc when the system has no room.
void* Reserver_zone(std::size_t octets);
// `octets` is the size given to Reserver_zone for that zone.
void Liberer_zone(void* zone, std::size_t octets) noexcept;

}  // namespace orvalis
