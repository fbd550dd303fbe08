#pragma once
// A file written in memory: the new file's and the report's bytes of a part of the run converted on
// another thread, which the run's own thread hands to the files in their turn. The bytes are kept in
// the blocks that the file's buffer fills, taken from a reserve that the written parts give back:
// no large zone is made for a part, and none freed after it.
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/Fichiers.h"

namespace orvalis {

// Blocks of the file buffer's size, shared by the threads.
class Reserve_Blocs {
 public:
  std::unique_ptr<char[]> prendre() {
    {
      const std::lock_guard<std::mutex> garde(mutex_);
      if (!libres_.empty()) {
        std::unique_ptr<char[]> bloc = std::move(libres_.back());
        libres_.pop_back();
        return bloc;
      }
    }
    return std::make_unique_for_overwrite<char[]>(Fichier_Ecriture::Taille_Tampon);
  }
  void rendre(std::unique_ptr<char[]> bloc) {
    const std::lock_guard<std::mutex> garde(mutex_);
    libres_.push_back(std::move(bloc));
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<char[]>> libres_;
};

class Ecriture_Memoire final : public Fichier_Ecriture {
 public:
  struct Bloc {
    std::unique_ptr<char[]> octets;
    size_t taille = 0;
    bool de_la_reserve = true;  // of the reserve's size; a longer piece has one of its own
  };

  // The file's buffer is a block of the reserve, kept with its bytes when full.
  explicit Ecriture_Memoire(Reserve_Blocs& reserve) : Fichier_Ecriture(reserve.prendre()), reserve_(reserve) {}
  ~Ecriture_Memoire() override {
    reserve_.rendre(echanger_tampon(nullptr));
    for (Bloc& bloc : blocs_)
      if (bloc.de_la_reserve) reserve_.rendre(std::move(bloc.octets));
  }
  Ecriture_Memoire(const Ecriture_Memoire&) = delete;
  Ecriture_Memoire& operator=(const Ecriture_Memoire&) = delete;

  void fermer() override { vider(); }
  void synchroniser() override {}
  // Everything written, once closed, handed to `fichier` as it is, block by block.
  void remettre(Fichier_Ecriture& fichier) const {
    for (const Bloc& bloc : blocs_) fichier.ecrire_tel_quel({bloc.octets.get(), bloc.taille});
  }

 protected:
  void deverser(const char* octets, size_t n) override {
    if (n == 0) return;
    Bloc bloc;
    bloc.taille = n;
    if (n <= Taille_Tampon && octets == tampon()) {
      // The full buffer itself: kept, another block taking its place.
      bloc.octets = echanger_tampon(reserve_.prendre());
      blocs_.push_back(std::move(bloc));
      return;
    }
    bloc.de_la_reserve = n <= Taille_Tampon;
    bloc.octets = bloc.de_la_reserve ? reserve_.prendre() : std::make_unique_for_overwrite<char[]>(n);
    std::memcpy(bloc.octets.get(), octets, n);
    blocs_.push_back(std::move(bloc));
  }

 private:
  Reserve_Blocs& reserve_;
  std::vector<Bloc> blocs_;
};

}  // namespace orvalis
