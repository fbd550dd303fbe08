#pragma once
// The second reading of a large file, done behind its conversion on a thread of its own: the new
// file is read again through a handle of its own as its bytes are handed to the system, and its
// one-pass walk goes as far as the records already written allow. Once the file is closed, the
// caller's thread reads what remains and ends the reading (Relecture_Progressive::finir), to the
// findings the second reading makes after the close. The thread tells nothing: every difference is
// found and told there, on the caller's thread.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Octets_Bruts.h"
#include "engine/Relecture.h"
#include "engine/Tableau_Lignes.h"
#include "platform/Fichiers.h"
#include "platform/Regional.h"

namespace orvalis {

class alignas(64) Relecture_Suivie {
 public:
  // `fichier`: the new file, opened for reading just after it was made; `taille_prevue`: the room
  // first made for its bytes. `entree` and `r` stay unchanged until finir() or the end.
  Relecture_Suivie(const Tableau_Lignes& entree, std::string_view Choix, const Reglages_Numeriques& r,
                   std::unique_ptr<Fichier_Lecture> fichier, size_t taille_prevue);
  // The thread stopped (waited for, or let go if it waits), its handle closed.
  ~Relecture_Suivie();
  Relecture_Suivie(const Relecture_Suivie&) = delete;
  Relecture_Suivie& operator=(const Relecture_Suivie&) = delete;

  // False when no thread could be had: the second reading is then done after the close.
  bool en_marche() const { return fil_.joinable(); }

  // At the end of each record or header the conversion writes (`ligne`: the input's lines before it
  // are written). A limit goes to the thread each time the new file's bytes handed to the system
  // have moved on: the record end before, all of whose bytes are then readable; this one at once
  // when every byte written is handed already (a part of the run written as a whole).
  void fin_de_bloc(size_t ligne, const Fichier_Ecriture& nouveau) {
    const uint64_t remis = nouveau.remis();
    if (remis != remis_vus_) {
      remis_vus_ = remis;
      if (derniere_.ligne != 0) limite(derniere_);
    }
    derniere_ = {ligne, nouveau.ecrits()};
    if (remis == derniere_.octets) limite(derniere_);
  }

  // Once the new file is closed, `ecrits` bytes long: the thread joined, the rest of the file read,
  // the reading ended in `resultat`. False, with nothing counted or told, when the file could not be
  // followed (a fault of its reading, or other bytes than those written were read): the second
  // reading is then to be done afresh.
  bool finir(Resultat_Relecture& resultat, uint64_t ecrits);
  // The input's lines that the thread had walked when finir() stopped it.
  size_t lignes_suivies() const { return suivies_; }

 private:
  struct Limite {
    size_t ligne = 0;     // the input's lines before it are written...
    uint64_t octets = 0;  // ...within the new file's first bytes
  };
  // What the two threads share, under its mutex. The thread holds it as well: let go while it
  // waits, it finds it there when it wakes, this object gone, and leaves.
  struct Commande {
    std::mutex verrou;
    std::condition_variable signal;
    Limite cible;
    size_t faite = 0;  // the limit the thread walked to last
    bool attend = false, arret = false;
  };
  void limite(Limite l);
  static bool attendre(Commande& c, size_t faite, Limite& l);
  void suivre(Commande& c) noexcept;
  // Reads on until `octets` bytes are held, or the end of what the file holds now.
  void lire_jusqu_a(uint64_t octets);
  void agrandir();
  // The thread stopped, its walk's state then the caller's.
  void arreter();

  // Made by the thread, so that what it writes at every block lies in memory of its own.
  Relecture_Progressive& progressive();

  const Tableau_Lignes& entree_;
  const std::string choix_;
  const Reglages_Numeriques& r_;
  std::unique_ptr<Relecture_Progressive> progressive_;
  std::unique_ptr<Fichier_Lecture> fichier_;
  // In large pages from 768 KiB (Octets_Bruts): on small pages the thread met a fault every 4 KiB
  // and the run's thread paid for freeing them all after the reading (0.1 ms for 1.5 MB). The large
  // page is cleared at the thread's first read, while the conversion is far ahead of it.
  Octets_Bruts octets_;
  size_t lus_ = 0;
  // The conversion's side, written at every record: a cache line of its own, which the thread never reads.
  alignas(64) Limite derniere_;
  uint64_t remis_vus_ = 0;
  std::shared_ptr<Commande> commande_;
  // The thread's own, read once it is stopped.
  alignas(64) bool echec_ = false;
  size_t suivies_ = 0;
  std::thread fil_;
};

}  // namespace orvalis
