#pragma once
// Bytes whose room is made without being filled: a file's bytes are read straight into it, and the
// zeros a std::string puts there first (a megabyte of writing for a megabyte of file) would only be
// overwritten. Large room comes from the system's large pages (platform/Memoire.h).
//
// Two vectors may share one zone (Zone_Commune): the input's bytes and the places of its lines fit
// in the one large page that the bytes alone would leave half empty, where the places would
// otherwise cost a page fault every 4 KiB.
#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/Memoire.h"

namespace orvalis {

// One zone cut in two parts, each lent to the first allocation that fits in it while it is free.
// It is given back to the system when the last vector that may use it goes.
class Zone_Commune {
 public:
  // Parts of `premiere` and `seconde` bytes (the second aligned for any type).
  static std::shared_ptr<Zone_Commune> faire(std::size_t premiere, std::size_t seconde) {
    const std::size_t debut_seconde =
        (premiere + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    return std::shared_ptr<Zone_Commune>(new Zone_Commune(premiere, debut_seconde, seconde));
  }
  ~Zone_Commune() { Liberer_zone(base_, taille_); }
  Zone_Commune(const Zone_Commune&) = delete;
  Zone_Commune& operator=(const Zone_Commune&) = delete;

  // Part `k`, if it is free and holds `octets`; else null.
  void* preter(std::size_t k, std::size_t octets) {
    Part& p = parts_[k];
    if (p.pretee || octets > p.taille) return nullptr;
    p.pretee = true;
    return base_ + p.debut;
  }
  // False when `zone` is not part `k`.
  bool rendre(std::size_t k, void* zone) {
    Part& p = parts_[k];
    if (zone != base_ + p.debut) return false;
    p.pretee = false;
    return true;
  }

 private:
  struct Part {
    std::size_t debut, taille;
    bool pretee = false;
  };
  Zone_Commune(std::size_t premiere, std::size_t debut_seconde, std::size_t seconde)
      : base_(static_cast<char*>(Reserver_zone(debut_seconde + seconde))),
        taille_(debut_seconde + seconde),
        parts_{Part{0, premiere}, Part{debut_seconde, seconde}} {}

  char* base_;
  std::size_t taille_;
  std::array<Part, 2> parts_;
};

// Elements made by resize() are left as they are; every other construction is the usual one. The
// room comes from Reserver_zone, in large pages when it is large, or from its part of a shared zone.
template <class T>
class Allocateur_Sans_Remplissage : public std::allocator<T> {
 public:
  template <class U>
  struct rebind {
    using other = Allocateur_Sans_Remplissage<U>;
  };
  // The allocator goes with the room it made when a vector is moved or swapped.
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  Allocateur_Sans_Remplissage() = default;
  // Room lent from part `part` of `zone` first.
  Allocateur_Sans_Remplissage(std::shared_ptr<Zone_Commune> zone, std::size_t part)
      : zone_(std::move(zone)), part_(part) {}
  template <class U>
  Allocateur_Sans_Remplissage(const Allocateur_Sans_Remplissage<U>& autre)  // NOLINT(google-explicit-constructor)
      : zone_(autre.zone()), part_(autre.part()) {}

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    if (zone_ != nullptr) {
      if (void* pretee = zone_->preter(part_, n * sizeof(T))) return static_cast<T*>(pretee);
    }
    return static_cast<T*>(Reserver_zone(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (zone_ != nullptr && zone_->rendre(part_, p)) return;
    Liberer_zone(p, n * sizeof(T));
  }
  // A copy of a vector makes its own room.
  Allocateur_Sans_Remplissage select_on_container_copy_construction() const { return {}; }

  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Arguments>
  void construct(U* p, Arguments&&... arguments) {
    std::allocator_traits<std::allocator<T>>::construct(*this, p, std::forward<Arguments>(arguments)...);
  }

  const std::shared_ptr<Zone_Commune>& zone() const { return zone_; }
  std::size_t part() const { return part_; }

  template <class U>
  bool operator==(const Allocateur_Sans_Remplissage<U>& autre) const {
    return zone_ == autre.zone() && part_ == autre.part();
  }

 private:
  std::shared_ptr<Zone_Commune> zone_;
  std::size_t part_ = 0;
};

using Octets_Bruts = std::vector<char, Allocateur_Sans_Remplissage<char>>;

}  // namespace orvalis
