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
    commande_ = std::make_shared<Commande>();
    fil_ = std::thread([this, commande = commande_] { suivre(*commande); });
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

// A thread that waits for its next limit touches nothing more once told to stop: it is let go
// rather than waited for. A waiting thread's processor may be given back to the host, and waiting
// for it to run again has cost the run milliseconds. One that is walking is waited for.
void Relecture_Suivie::arreter() {
  if (!fil_.joinable()) return;
  bool en_attente = false;
  {
    const std::lock_guard<std::mutex> garde(commande_->verrou);
    commande_->arret = true;
    en_attente = commande_->attend;
  }
  commande_->signal.notify_one();
  if (en_attente) {
    fil_.detach();
  } else {
    fil_.join();
  }
}

Relecture_Progressive& Relecture_Suivie::progressive() {
  if (progressive_ == nullptr) progressive_ = std::make_unique<Relecture_Progressive>(entree_, choix_, r_);
  return *progressive_;
}

void Relecture_Suivie::limite(Limite l) {
  Commande& c = *commande_;
  bool reveiller = false;
  {
    const std::lock_guard<std::mutex> garde(c.verrou);
    // Woken only when it left the last limit waiting: on a busy machine a thread that its timer
    // wakes may wait for a processor, where one woken by another is moved to an idle one.
    reveiller = c.attend && c.cible.ligne > c.faite;
    c.cible = l;
  }
  if (reveiller) c.signal.notify_one();
}

// The next limit to walk to, once the one before is walked (`faite`); false when the thread is to stop.
bool Relecture_Suivie::attendre(Commande& c, size_t faite, Limite& l) {
  std::unique_lock<std::mutex> garde(c.verrou);
  c.faite = faite;
  // The thread looks for a new limit every Delai_Attente rather than being woken for each: waking
  // a sleeping thread costs the converting one a call to the system and the other processor an
  // interrupt, tens of microseconds a time on a virtual machine.
  c.attend = true;
  while (!c.arret && c.cible.ligne <= c.faite) c.signal.wait_for(garde, Delai_Attente);
  c.attend = false;
  l = c.cible;
  return !c.arret;
}

void Relecture_Suivie::suivre(Commande& c) noexcept {
  try {
    Limite l;
    // Once attendre() says stop, nothing of this object is touched: it may be gone.
    for (size_t faite = 0; attendre(c, faite, l); faite = l.ligne) {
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
