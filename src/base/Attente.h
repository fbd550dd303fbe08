#pragma once
// A thread waiting for what another thread is about to do.
#include <atomic>
#include <thread>

namespace orvalis {

// Turns of a wait that gives the processor back at each (0.2 to 1 µs each) before it sleeps.
inline constexpr int Tours_Avant_Sommeil = 1000;

// Waits while `valeur` holds `vue`; what it then holds. Looked at a while before sleeping, since a
// thread woken from sleep may wait long for a processor; the looking gives the processor back at
// each turn (a loop of pause instructions makes a virtual machine's host take the processor away
// for milliseconds).
template <class T>
T attendre_changement(const std::atomic<T>& valeur, T vue) {
  T lue = valeur.load(std::memory_order_acquire);
  for (int tour = 0; lue == vue && tour < Tours_Avant_Sommeil; ++tour) {
    std::this_thread::yield();
    lue = valeur.load(std::memory_order_acquire);
  }
  while (lue == vue) {
    valeur.wait(vue, std::memory_order_acquire);
    lue = valeur.load(std::memory_order_acquire);
  }
  return lue;
}

}  // namespace orvalis
