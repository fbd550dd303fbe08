#include <sys/mman.h>

#include <cstdint>
#include <limits>
#include <new>

#include "platform/Memoire.h"

namespace orvalis {
namespace {

// The size of a large page where the system has them (x86-64, AArch64 with 4 KiB pages).
constexpr std::size_t Grande_Page = std::size_t{2} << 20;

std::size_t arrondi(std::size_t octets) {
  return (octets + Grande_Page - 1) / Grande_Page * Grande_Page;
}

}  // namespace

// A mapping of whole large pages, placed at a multiple of their size (the system gives large pages
// only there): a page more is mapped, and what lies outside the aligned range given back.
void* Reserver_zone(std::size_t octets) {
  if (octets < Zone_Minimum) return ::operator new(octets);
  const std::size_t taille = arrondi(octets);
  if (taille < octets || taille > std::numeric_limits<std::size_t>::max() - Grande_Page) throw std::bad_alloc();
  void* brute = mmap(nullptr, taille + Grande_Page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (brute == MAP_FAILED) throw std::bad_alloc();
  char* const debut = static_cast<char*>(brute);
  const std::size_t avant = (Grande_Page - reinterpret_cast<std::uintptr_t>(debut) % Grande_Page) % Grande_Page;
  char* const zone = debut + avant;
  if (avant > 0) munmap(debut, avant);
  munmap(zone + taille, Grande_Page - avant);
#ifdef MADV_HUGEPAGE
  // Only a wish: a system without large pages, or with them turned off, keeps small ones.
  madvise(zone, taille, MADV_HUGEPAGE);
#endif
  return zone;
}

void Liberer_zone(void* zone, std::size_t octets) noexcept {
  if (zone == nullptr) return;
  if (octets < Zone_Minimum) {
    ::operator delete(zone);
  } else {
    munmap(zone, arrondi(octets));
  }
}

}  // namespace orvalis
