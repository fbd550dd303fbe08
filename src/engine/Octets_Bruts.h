#pragma once
// Bytes whose room is made without being filled: a file's bytes are read straight into it, and the
// zeros a std::string puts there first (a megabyte of writing for a megabyte of file) would only be
// overwritten. Large room comes from the system's large pages (platform/Memoire.h).
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/Memoire.h"

namespace orvalis {

// Elements made by resize() are left as they are; every other construction is the usual one. The
// room comes from Reserver_zone, in large pages when it is large.
template <class T>
class Allocateur_Sans_Remplissage : public std::allocator<T> {
 public:
  template <class U>
  struct rebind {
    using other = Allocateur_Sans_Remplissage<U>;
  };
  using std::allocator<T>::allocator;

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(Reserver_zone(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { Liberer_zone(p, n * sizeof(T)); }

  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Arguments>
  void construct(U* p, Arguments&&... arguments) {
    std::allocator_traits<std::allocator<T>>::construct(*this, p, std::forward<Arguments>(arguments)...);
  }
};

using Octets_Bruts = std::vector<char, Allocateur_Sans_Remplissage<char>>;

}  // namespace orvalis
