#pragma once
// The bytes of the parts that other threads converted (engine/Conversion_Parallele.h), handed to
// the new file and the report by a thread of their own, in their order, while the run's thread goes
// on to the next parts: the run's thread no longer waits for the system's copies of 2 MB.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <thread>

#include "engine/Conversion_Parallele.h"
#include "engine/Relecture_Suivie.h"
#include "platform/Fichiers.h"

namespace orvalis {

class Ecriture_Parties {
 public:
  // Writes to `nouveau` and `rapport`, which nothing else writes to between two calls of attendre();
  // tells `suivie` (when not null) each part's end; gives each written part back to `parallele`.
  Ecriture_Parties(Fichier_Ecriture& nouveau, Fichier_Ecriture& rapport, Relecture_Suivie* suivie,
                   Conversion_Parallele& parallele, size_t parties);
  ~Ecriture_Parties();
  Ecriture_Parties(const Ecriture_Parties&) = delete;
  Ecriture_Parties& operator=(const Ecriture_Parties&) = delete;

  // Part k, whose last line is `fin`, converted as parallele.prendre(k) gave it: written after the
  // parts given before.
  void confier(size_t k, int32_t fin);
  // Every part given is written; the fault that a writing met, if any, raised here.
  void attendre();

 private:
  struct Partie {
    size_t k;
    int32_t fin;
  };
  void ecrire();

  Fichier_Ecriture& nouveau_;
  Fichier_Ecriture& rapport_;
  Relecture_Suivie* const suivie_;
  Conversion_Parallele& parallele_;
  std::unique_ptr<Partie[]> parties_;
  alignas(64) std::atomic<size_t> confiees_{0};
  alignas(64) std::atomic<size_t> ecrites_{0};
  std::atomic<bool> arret_{false}, fini_{false}, en_faute_{false};
  std::exception_ptr faute_;  // set before en_faute_
  std::thread fil_;
};

}  // namespace orvalis
