#pragma once
// The files of a large run written from a thread of their own: the run fills a buffer, hands it over
// and fills the next one, while the thread hands the full ones to the system in order. The run's
// own thread then spends no time in the system's write calls, which take as long as a third of the
// conversion on a large file.
//
// Waking a thread costs more than a write call here, so the writer is never woken: it looks for full
// buffers every few tens of microseconds. The run never waits for it either: when its buffers are
// all full, or when it closes a file, it writes the oldest ones itself, in their turn. A fault of
// the system met by the writer is raised on the run's own thread, at its next hand-over or at the
// close; nothing is written after it.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Fichiers.h"

namespace orvalis {

class Ecriture_Differee;

// The thread that writes the files handed to it, until it is destroyed (after them). It starts by
// making the buffers of the first two files ready, their pages touched, so that the run that opens
// them meets no page fault in them: made before the input is read, it works while the run reads.
class Ecrivain_Differe {
 public:
  static constexpr size_t Fichiers_Prepares = 2;

  // Throws std::system_error when no thread can be had.
  Ecrivain_Differe();
  ~Ecrivain_Differe();
  Ecrivain_Differe(const Ecrivain_Differe&) = delete;
  Ecrivain_Differe& operator=(const Ecrivain_Differe&) = delete;

  // `fichier` written from now on through this thread; it must not be used but through the result.
  std::unique_ptr<Fichier_Ecriture> differer(std::unique_ptr<Fichier_Ecriture> fichier);
  // The thread stopped once the files are closed, rather than left to look for work; the files
  // still open are then written by the run's own thread.
  void arreter();

 private:
  friend class Ecriture_Differee;
  void inscrire(Ecriture_Differee& f);
  void retirer(Ecriture_Differee& f);
  // The buffers of one file, if they are ready: false, nothing taken, when they are not.
  bool prendre_tampons(std::unique_ptr<char[]>* tampons, size_t n);
  void preparer() noexcept;
  void ecrire() noexcept;

  std::mutex verrou_;  // over fichiers_ and prets_, held by the thread while it writes
  std::vector<Ecriture_Differee*> fichiers_;
  std::vector<std::unique_ptr<char[]>> prets_;
  std::vector<std::unique_ptr<char[]>> a_preparer_;  // the thread's own until it makes them ready
  std::mutex sommeil_;                               // the thread's rest between two rounds, which arreter() cuts short
  std::condition_variable reveil_;
  bool arret_ = false;   // under sommeil_
  size_t inscrits_ = 0;  // under sommeil_: the files it writes
  std::thread fil_;
};

class Ecriture_Differee final : public Fichier_Ecriture {
 public:
  Ecriture_Differee(std::unique_ptr<Fichier_Ecriture> fichier, Ecrivain_Differe& ecrivain);
  // Unwritten buffers are lost, as a buffer is when a file is not closed.
  ~Ecriture_Differee() override;
  Ecriture_Differee(const Ecriture_Differee&) = delete;
  Ecriture_Differee& operator=(const Ecriture_Differee&) = delete;

  void fermer() override;
  void synchroniser() override;

 private:
  friend class Ecrivain_Differe;
  // Buffers in flight besides the one in hand: the writer looks for them far more often than the run fills one.
  static constexpr size_t En_Vol = 2;
  static constexpr size_t Tampons = En_Vol + 1;

  char* remettre(char* plein, size_t n) override;
  // A piece longer than the buffer, written after those handed over.
  void deverser(const char* octets, size_t n) override;
  // The writer's round: the buffers handed over that nobody took yet, written in turn.
  bool ecrire_remis() noexcept;
  // Takes and does the oldest job not yet taken; false when every one offered is taken.
  bool ecrire_un() noexcept;
  void faire(uint64_t travail) noexcept;
  // The buffer in hand handed over and every buffer written, then the writer's fault raised, if
  // it met one.
  void tout_remettre();
  void attendre_tout();
  void lever_faute();

  std::unique_ptr<Fichier_Ecriture> fichier_;
  Ecrivain_Differe& ecrivain_;
  std::array<char*, Tampons> tampons_{};
  std::array<std::unique_ptr<char[]>, Tampons> propres_;
  std::array<size_t, Tampons> tailles_{};
  // The work, in turn: first each buffer but the first made ready (its pages touched, so that the
  // run does not meet their faults), then each buffer handed over written. Job j is offered once
  // offerts_ > j, taken by whichever side moves pris_ past it first, and done only after job j - 1.
  // The run's thread offers them; remises_ counts its hand-overs.
  uint64_t remises_ = 0;
  alignas(64) std::atomic<uint64_t> offerts_{En_Vol};
  alignas(64) std::atomic<uint64_t> pris_{0};
  alignas(64) std::atomic<uint64_t> faits_{0};
  std::atomic<bool> en_faute_{false};
  std::exception_ptr faute_;  // set before en_faute_
};

}  // namespace orvalis
