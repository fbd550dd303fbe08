// Files written from a thread of their own: the same bytes in the same order as a file written
// directly, whatever the pace of the system; a fault of the system raised on the writing side; only
// the bytes whose write has returned counted as handed over.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "base/Faute.h"
#include "platform/Ecriture_Differee.h"
#include "support/Numero_Faute.h"

namespace orvalis {
namespace {

// The system's side: bytes kept in memory, each write taking `pause`, a fault once `place` bytes
// are held. `tenus` is published after each write, so the writing side may compare.
struct Disque {
  std::string octets;
  std::atomic<uint64_t> tenus{0};
  std::chrono::microseconds pause{0};
  size_t place = SIZE_MAX;
  bool ferme = false, synchronise = false;
};

class Ecriture_Memoire final : public Fichier_Ecriture {
 public:
  explicit Ecriture_Memoire(Disque& d) : d_(d) {}
  void fermer() override {
    vider();
    d_.ferme = true;
  }
  void synchroniser() override {
    vider();
    d_.synchronise = true;
  }

 private:
  void deverser(const char* octets, size_t n) override {
    if (d_.pause.count() > 0 && n > 0) std::this_thread::sleep_for(d_.pause);
    if (d_.octets.size() + n > d_.place) throw Faute_fichier(Disque_plein, "F");
    d_.octets.append(octets, n);
    d_.tenus.store(d_.octets.size(), std::memory_order_release);
  }
  Disque& d_;
};

// Pieces of every kind the run writes: short ones, lines, lines composed in place, and pieces
// longer than the buffer; what was written is also kept in `attendu`.
void ecrire_au_hasard(Fichier_Ecriture& f, std::string& attendu, std::mt19937& hasard, size_t octets) {
  while (attendu.size() < octets) {
    const auto tirage = hasard() % 100;
    const size_t n = tirage == 0 ? Fichier_Ecriture::Taille_Tampon + hasard() % 5000 : hasard() % 300;
    std::string piece(n, '\0');
    for (char& c : piece) c = static_cast<char>('A' + hasard() % 26);
    if (tirage < 40) {
      f.ecrire(piece);
      attendu += piece;
    } else if (tirage < 80 || n > Fichier_Ecriture::Taille_Tampon - 2) {
      f.ecrire_ligne(piece);
      attendu += piece + "\r\n";
    } else {
      std::memcpy(f.place(n), piece.data(), n);
      f.avancer(n);
      attendu += piece;
    }
  }
}

TEST(EcritureDifferee, TwoFilesGetTheirBytesInOrderAtEveryPaceOfTheSystem) {
  for (const int pause : {0, 150}) {
    Disque disques[2];
    for (Disque& d : disques) d.pause = std::chrono::microseconds(pause);
    Ecrivain_Differe ecrivain;
    std::unique_ptr<Fichier_Ecriture> f[2] = {ecrivain.differer(std::make_unique<Ecriture_Memoire>(disques[0])),
                                              ecrivain.differer(std::make_unique<Ecriture_Memoire>(disques[1]))};
    std::string attendus[2];
    std::mt19937 hasard(static_cast<unsigned>(pause));
    for (size_t octets = 4096; octets < 1200000; octets += 4096) {
      for (const int k : {0, 1}) {
        ecrire_au_hasard(*f[k], attendus[k], hasard, octets);
        // Only what reached the system is counted as handed over.
        const uint64_t remis = f[k]->remis();
        EXPECT_LE(remis, disques[k].tenus.load(std::memory_order_acquire));
        EXPECT_EQ(f[k]->ecrits(), attendus[k].size());
      }
    }
    for (const int k : {0, 1}) {
      f[k]->fermer();
      EXPECT_TRUE(disques[k].ferme);
      EXPECT_EQ(disques[k].octets.size(), attendus[k].size()) << pause;
      EXPECT_TRUE(disques[k].octets == attendus[k]) << pause;
      EXPECT_EQ(f[k]->remis(), attendus[k].size());
    }
  }
}

TEST(EcritureDifferee, AFaultOfTheSystemIsRaisedOnTheWritingSideAndNothingFollowsIt) {
  for (const int pause : {0, 150}) {
    Disque d;
    d.pause = std::chrono::microseconds(pause);
    d.place = 300000;
    Ecrivain_Differe ecrivain;
    auto f = ecrivain.differer(std::make_unique<Ecriture_Memoire>(d));
    std::string attendu;
    std::mt19937 hasard(7);
    int32_t numero = 0;
    try {
      ecrire_au_hasard(*f, attendu, hasard, 2000000);
      f->fermer();
    } catch (const Faute& faute) {
      numero = faute.numero();
    }
    EXPECT_EQ(numero, Disque_plein) << pause;
    // What the system holds is what was written, up to the fault.
    EXPECT_LE(d.octets.size(), d.place);
    EXPECT_EQ(d.octets, attendu.substr(0, d.octets.size()));
    // Closing again still tells the fault, and closes the file.
    EXPECT_EQ(test::numero_faute([&] { f->fermer(); }), Disque_plein);
    EXPECT_TRUE(d.ferme);
  }
}

TEST(EcritureDifferee, SynchronisingWritesEverythingAndAFileDroppedUnclosedLosesOnlyItsBuffers) {
  Disque d, abandonne;
  d.pause = abandonne.pause = std::chrono::microseconds(100);
  Ecrivain_Differe ecrivain;
  auto f = ecrivain.differer(std::make_unique<Ecriture_Memoire>(d));
  std::string attendu;
  std::mt19937 hasard(3);
  ecrire_au_hasard(*f, attendu, hasard, 500000);
  f->synchroniser();
  EXPECT_TRUE(d.synchronise);
  EXPECT_TRUE(d.octets == attendu);
  EXPECT_EQ(f->remis(), attendu.size());

  auto g = ecrivain.differer(std::make_unique<Ecriture_Memoire>(abandonne));
  std::string ecrit;
  ecrire_au_hasard(*g, ecrit, hasard, 500000);
  g.reset();  // while the writer may be at it
  EXPECT_FALSE(abandonne.ferme);
  EXPECT_EQ(abandonne.octets, ecrit.substr(0, abandonne.octets.size()));
  // The writer goes on with the files left.
  ecrire_au_hasard(*f, attendu, hasard, 900000);
  f->fermer();
  EXPECT_TRUE(d.octets == attendu);
}

}  // namespace
}  // namespace orvalis
