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

// Looks at `fait()` at most `tours` times, giving the processor back at each turn (a loop of pause
// instructions makes a virtual machine's host take the processor away for milliseconds); whether
// it held.
template <class Condition>
bool attendre_un_temps(Condition fait, int tours = Tours_Avant_Sommeil) {
  for (int tour = 0; tour < tours; ++tour) {
    if (fait()) return true;
    std::this_thread::yield();
  }
  return fait();
}

// Waits until `fait()` holds: looked at a while before sleeping, since a thread woken from sleep
// may wait long for a processor, then after each short sleep. Nothing has to wake it (the waits of
// std::atomic lose wake-ups where the system has no futex, under Windows with this compiler).
template <class Condition>
void attendre_que(Condition fait) {
  if (attendre_un_temps(fait)) return;
  while (!fait()) std::this_thread::sleep_for(Pause_Sommeil);
}

// Waits while `valeur` holds `vue`; what it then holds.
template <class T>
T attendre_changement(const std::atomic<T>& valeur, T vue) {
  T lue = vue;
  attendre_que([&] {
    lue = valeur.load(std::memory_order_acquire);
    return lue != vue;
  });
  return lue;
}

}  // namespace orvalis
