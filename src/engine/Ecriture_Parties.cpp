#include "engine/Ecriture_Parties.h"

#include <limits>

#include "base/Attente.h"

namespace orvalis {

Ecriture_Parties::Ecriture_Parties(Fichier_Ecriture& nouveau, Fichier_Ecriture& rapport, Relecture_Suivie* suivie,
                                   Conversion_Parallele& parallele, size_t parties)
    : nouveau_(nouveau),
      rapport_(rapport),
      suivie_(suivie),
      parallele_(parallele),
      parties_(new Partie[parties]),
      fil_([this] { ecrire(); }) {}

Ecriture_Parties::~Ecriture_Parties() {
  arret_.store(true);
  confiees_.fetch_add(1);  // wakes a thread waiting for a part
  // Its last step tells that it has ended: let go rather than joined once it has, like the
  // conversion's threads.
  if (attendre_un_temps([this] { return fini_.load(std::memory_order_acquire); }))
    fil_.detach();
  else
    fil_.join();
}

void Ecriture_Parties::confier(size_t k, int32_t fin) {
  const size_t n = confiees_.load(std::memory_order_relaxed);
  parties_[n] = {k, fin};
  confiees_.store(n + 1, std::memory_order_release);
}

void Ecriture_Parties::attendre() {
  const size_t confiees = confiees_.load(std::memory_order_relaxed);
  // A fault sets the count past any number of parts.
  for (size_t ecrites = ecrites_.load(std::memory_order_acquire); ecrites < confiees;)
    ecrites = attendre_changement(ecrites_, ecrites);
  if (en_faute_.load(std::memory_order_acquire)) std::rethrow_exception(faute_);
}

void Ecriture_Parties::ecrire() {
  size_t n = 0;
  for (;;) {
    for (size_t confiees = confiees_.load(std::memory_order_acquire); confiees == n;)
      confiees = attendre_changement(confiees_, confiees);
    if (arret_.load(std::memory_order_acquire)) break;
    const Partie p = parties_[n];
    try {
      const Morceau_Converti& converti = *parallele_.converti(p.k);
      converti.nouveau->remettre(nouveau_);
      converti.rapport->remettre(rapport_);
      if (suivie_ != nullptr) suivie_->fin_de_bloc(static_cast<size_t>(p.fin), nouveau_);
    } catch (...) {
      // A file fault: the run's thread meets it at its next wait, as it would have where it wrote.
      faute_ = std::current_exception();
      en_faute_.store(true, std::memory_order_release);
      ecrites_.store(std::numeric_limits<size_t>::max(), std::memory_order_release);
      break;
    }
    parallele_.rendre(p.k);
    ecrites_.store(++n, std::memory_order_release);
  }
  fini_.store(true, std::memory_order_release);
}

}  // namespace orvalis
