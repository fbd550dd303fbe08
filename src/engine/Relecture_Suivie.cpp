#include "engine/Relecture_Suivie.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "base/Faute.h"

namespace orvalis {
namespace {

constexpr std::chrono::microseconds Delai_Attente{100};

}  // namespace

Relecture_Suivie::Relecture_Suivie(const Tableau_Lignes& entree, std::string_view Choix, const Reglages_Numeriques& r,
                                   std::unique_ptr<Fichier_Lecture> fichier, size_t taille_prevue)
    : entree_(entree), choix_(Choix), r_(r), fichier_(std::move(fichier)), octets_(std::max<size_t>(taille_prevue, 1)) {
  try {
    fil_ = std::thread([this] { suivre(); });
  } catch (const std::system_error&) {
    // No thread to be had: the second reading waits for the close.
  }
}

Relecture_Suivie::~Relecture_Suivie() {
  arreter();
  if (fichier_ != nullptr) {
    try {
      fichier_->fermer();
    } catch (const Faute&) {
      // Only read: nothing of it is lost.
    }
  }
}

void Relecture_Suivie::arreter() {
  if (!fil_.joinable()) return;
  {
    const std::lock_guard<std::mutex> garde(verrou_);
    arret_ = true;
  }
  signal_.notify_one();
  fil_.join();
}

Relecture_Progressive& Relecture_Suivie::progressive() {
  if (progressive_ == nullptr) progressive_ = std::make_unique<Relecture_Progressive>(entree_, choix_, r_);
  return *progressive_;
}

void Relecture_Suivie::limite(Limite l) {
  bool reveiller = false;
  {
    const std::lock_guard<std::mutex> garde(verrou_);
    // Woken only when it left the last limit waiting: on a busy machine a thread that its timer
    // wakes may wait for a processor, where one woken by another is moved to an idle one.
    reveiller = attend_ && cible_.ligne > faite_;
    cible_ = l;
  }
  if (reveiller) signal_.notify_one();
}

// The next limit to walk to, once the one before is walked (`faite`); false when the thread is to stop.
bool Relecture_Suivie::attendre(size_t faite, Limite& l) {
  std::unique_lock<std::mutex> garde(verrou_);
  faite_ = faite;
  // The thread looks for a new limit every Delai_Attente rather than being woken for each: waking
  // a sleeping thread costs the converting one a call to the system and the other processor an
  // interrupt, tens of microseconds a time on a virtual machine.
  attend_ = true;
  while (!arret_ && cible_.ligne <= faite_) signal_.wait_for(garde, Delai_Attente);
  attend_ = false;
  l = cible_;
  return !arret_;
}

void Relecture_Suivie::suivre() noexcept {
  try {
    Limite l;
    for (size_t faite = 0; attendre(faite, l); faite = l.ligne) {
      lire_jusqu_a(l.octets);
      // Bytes handed to the system are readable: missing ones mean the file is not what was written.
      if (lus_ < l.octets) {
        echec_ = true;
        return;
      }
      progressive().avancer({octets_.data(), lus_}, l.ligne);
    }
  } catch (...) {
    // A fault of the reading, or no memory: the reading after the close tells it, if it is still there.
    echec_ = true;
  }
}

void Relecture_Suivie::agrandir() {
  octets_.resize(2 * octets_.size());
}

void Relecture_Suivie::lire_jusqu_a(uint64_t octets) {
  while (lus_ < octets) {
    if (lus_ == octets_.size()) agrandir();
    // Never past the limit while the file is written: only bytes whose write has returned are read.
    const size_t voulus = static_cast<size_t>(std::min<uint64_t>(octets - lus_, octets_.size() - lus_));
    const size_t n = fichier_->lire_bloc(octets_.data() + lus_, voulus);
    if (n == 0) return;
    lus_ += n;
  }
}

bool Relecture_Suivie::finir(Resultat_Relecture& resultat, uint64_t ecrits) {
  arreter();
  suivies_ = progressive().lignes_marchees();
  if (echec_ || fichier_ == nullptr) return false;
  try {
    lire_jusqu_a(UINT64_MAX);
    fichier_->fermer();
  } catch (const Faute&) {
    return false;  // the reading afresh meets it again, and tells it
  }
  fichier_.reset();
  // A handle that saw the file as it was when opened (a system that keeps a reader to that) would
  // hold fewer bytes than were written.
  if (lus_ != ecrits) return false;
  progressive().finir(resultat, {octets_.data(), lus_});
  return true;
}

}  // namespace orvalis
