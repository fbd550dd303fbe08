#pragma once
// A thread waiting for what another thread is about to do.
#include <atomic>
#include <chrono>
#include <thread>

namespace orvalis {

// Turns of a wait that gives the processor back at each (0.2 to 1 µs each) before it sleeps.
inline constexpr int Tours_Avant_Sommeil = 1000;

// Between two looks of a long wait.
inline constexpr std::chrono::microseconds Pause_Sommeil{50};

// Waits while `valeur` holds `vue`; what it then holds. Looked at a while before sleeping, since a
// thread woken from sleep may wait long for a processor; the looking gives the processor back at
// each turn (a loop of pause instructions makes a virtual machine's host take the processor away
// for milliseconds). Then looked at after each short sleep: nothing has to wake it (the waits of
// std::atomic lose wake-ups where the system has no futex, under Windows with this compiler).
template <class T>
T attendre_changement(const std::atomic<T>& valeur, T vue) {
  T lue = valeur.load(std::memory_order_acquire);
  for (int tour = 0; lue == vue && tour < Tours_Avant_Sommeil; ++tour) {
    std::this_thread::yield();
    lue = valeur.load(std::memory_order_acquire);
  }
  while (lue == vue) {
    std::this_thread::sleep_for(Pause_Sommeil);
    lue = valeur.load(std::memory_order_acquire);
  }
  return lue;
}

}  // namespace orvalis
