#include "platform/Ecriture_Differee.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <string_view>

namespace orvalis {
namespace {

// The writer's rest when it found nothing to write: a run fills a buffer in about 100 µs.
constexpr auto Repos = std::chrono::microseconds(30);
constexpr size_t Page = 4096;

// Every page of a buffer written once, so that its faults are met here.
void toucher(char* tampon) {
  for (size_t p = 0; p < Fichier_Ecriture::Taille_Tampon; p += Page) tampon[p] = 0;
}

}  // namespace

// The buffers are made here, by the run's thread, and only touched by the writer: a thread that
// allocates gets a memory arena of its own.
Ecrivain_Differe::Ecrivain_Differe() {
  for (size_t k = 0; k < Fichiers_Prepares * Ecriture_Differee::En_Vol; ++k)
    a_preparer_.push_back(std::make_unique_for_overwrite<char[]>(Fichier_Ecriture::Taille_Tampon));
  fil_ = std::thread([this] { ecrire(); });
}

Ecrivain_Differe::~Ecrivain_Differe() {
  arreter();
}

void Ecrivain_Differe::arreter() {
  if (!fil_.joinable()) return;
  {
    const std::lock_guard<std::mutex> garde(sommeil_);
    arret_ = true;
  }
  reveil_.notify_one();
  fil_.join();
}

std::unique_ptr<Fichier_Ecriture> Ecrivain_Differe::differer(std::unique_ptr<Fichier_Ecriture> fichier) {
  return std::make_unique<Ecriture_Differee>(std::move(fichier), *this);
}

void Ecrivain_Differe::inscrire(Ecriture_Differee& f) {
  {
    const std::lock_guard<std::mutex> garde(verrou_);
    fichiers_.push_back(&f);
  }
  {
    const std::lock_guard<std::mutex> garde(sommeil_);
    ++inscrits_;
  }
  reveil_.notify_one();
}

void Ecrivain_Differe::retirer(Ecriture_Differee& f) {
  {
    const std::lock_guard<std::mutex> garde(verrou_);
    fichiers_.erase(std::remove(fichiers_.begin(), fichiers_.end(), &f), fichiers_.end());
  }
  const std::lock_guard<std::mutex> garde(sommeil_);
  --inscrits_;
}

bool Ecrivain_Differe::prendre_tampons(std::unique_ptr<char[]>* tampons, size_t n) {
  const std::lock_guard<std::mutex> garde(verrou_);
  if (prets_.size() < n) return false;
  for (size_t k = 0; k < n; ++k) {
    tampons[k] = std::move(prets_.back());
    prets_.pop_back();
  }
  return true;
}

void Ecrivain_Differe::preparer() noexcept {
  for (const std::unique_ptr<char[]>& t : a_preparer_) toucher(t.get());
  const std::lock_guard<std::mutex> garde(verrou_);
  prets_ = std::move(a_preparer_);
}

void Ecrivain_Differe::ecrire() noexcept {
  preparer();
  for (;;) {
    bool ecrit = false;
    {
      const std::lock_guard<std::mutex> garde(verrou_);
      for (Ecriture_Differee* f : fichiers_) ecrit |= f->ecrire_remis();
    }
    std::unique_lock<std::mutex> repos(sommeil_);
    if (arret_) return;
    // Without a file, while the run reads or asks, it sleeps until one comes.
    if (inscrits_ == 0) {
      reveil_.wait(repos, [this] { return arret_ || inscrits_ > 0; });
    } else if (!ecrit) {
      reveil_.wait_for(repos, Repos, [this] { return arret_; });
    }
    if (arret_) return;
  }
}

Ecriture_Differee::Ecriture_Differee(std::unique_ptr<Fichier_Ecriture> fichier, Ecrivain_Differe& ecrivain)
    : fichier_(std::move(fichier)), ecrivain_(ecrivain) {
  tampons_[0] = tampon();
  if (ecrivain_.prendre_tampons(&propres_[1], En_Vol)) {
    // Ready: no job of making them so.
    pris_.store(En_Vol, std::memory_order_relaxed);
    faits_.store(En_Vol, std::memory_order_relaxed);
  } else {
    for (size_t k = 1; k < Tampons; ++k) propres_[k] = std::make_unique_for_overwrite<char[]>(Taille_Tampon);
  }
  for (size_t k = 1; k < Tampons; ++k) tampons_[k] = propres_[k].get();
  ecrivain_.inscrire(*this);
}

Ecriture_Differee::~Ecriture_Differee() {
  ecrivain_.retirer(*this);
}

char* Ecriture_Differee::remettre(char* /*plein: tampons_[k]*/, size_t n) {
  lever_faute();
  const size_t k = remises_ % Tampons;
  tailles_[k] = n;
  ++remises_;
  offerts_.store(En_Vol + remises_, std::memory_order_release);
  // The next buffer is free once the job before this hand-over is done: its making ready, or the
  // writing of what it held.
  while (faits_.load(std::memory_order_acquire) < remises_) {
    if (!ecrire_un()) std::this_thread::yield();
  }
  lever_faute();
  return tampons_[remises_ % Tampons];
}

void Ecriture_Differee::deverser(const char* octets, size_t n) {
  attendre_tout();
  lever_faute();
  try {
    fichier_->remettre_directement(std::string_view(octets, n));
  } catch (...) {
    // Nothing is written after a fault, on either side.
    faute_ = std::current_exception();
    en_faute_.store(true, std::memory_order_release);
    throw;
  }
}

void Ecriture_Differee::fermer() {
  try {
    tout_remettre();
  } catch (...) {
    try {
      fichier_->fermer();
    } catch (...) {
      // The writer's fault is the one to tell.
    }
    throw;
  }
  fichier_->fermer();
}

void Ecriture_Differee::synchroniser() {
  tout_remettre();
  fichier_->synchroniser();
}

void Ecriture_Differee::tout_remettre() {
  try {
    vider();
  } catch (...) {
    // Nothing more is written, but a job already taken ends before the file goes on.
    attendre_tout();
    throw;
  }
  attendre_tout();
  lever_faute();
}

bool Ecriture_Differee::ecrire_remis() noexcept {
  bool ecrit = false;
  while (ecrire_un()) ecrit = true;
  return ecrit;
}

bool Ecriture_Differee::ecrire_un() noexcept {
  uint64_t j = pris_.load(std::memory_order_acquire);
  if (j >= offerts_.load(std::memory_order_acquire)) return false;
  // The other side took it first: there may be another one.
  if (!pris_.compare_exchange_strong(j, j + 1, std::memory_order_acq_rel)) return true;
  while (faits_.load(std::memory_order_acquire) != j) std::this_thread::yield();
  faire(j);
  faits_.store(j + 1, std::memory_order_release);
  return true;
}

void Ecriture_Differee::faire(uint64_t travail) noexcept {
  if (travail < En_Vol) {
    toucher(tampons_[travail + 1]);
    return;
  }
  const size_t k = (travail - En_Vol) % Tampons;
  if (en_faute_.load(std::memory_order_relaxed)) return;
  try {
    fichier_->remettre_directement(std::string_view(tampons_[k], tailles_[k]));
    compter_remis(tailles_[k]);
  } catch (...) {
    faute_ = std::current_exception();
    en_faute_.store(true, std::memory_order_release);
  }
}

void Ecriture_Differee::attendre_tout() {
  while (faits_.load(std::memory_order_acquire) < offerts_.load(std::memory_order_relaxed)) {
    if (!ecrire_un()) std::this_thread::yield();
  }
}

void Ecriture_Differee::lever_faute() {
  if (en_faute_.load(std::memory_order_acquire)) std::rethrow_exception(faute_);
}

}  // namespace orvalis
