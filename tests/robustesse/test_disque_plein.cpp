// A disk that fills in the middle of a write, on every system: a stand-in for the system's files
// that takes a given number of bytes per file and then fails as a full disk does (fault 61).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Pilote.h"
#include "platform/Windows1252.h"
#include "settings/Reecriture_Ini.h"
#include "support/Execution_Essai.h"
#include "support/Fichiers_Relais.h"

namespace orvalis {
namespace {

using test::crlf;
using test::lire_fichier;

class Disque_Plein final : public test::Fichiers_Relais {
 public:
  explicit Disque_Plein(size_t octets_par_fichier) : place_(octets_par_fichier) {}
  std::unique_ptr<Fichier_Ecriture> ouvrir_ecriture(const std::string& c) override {
    return std::make_unique<Ecriture_Bornee>(systeme.ouvrir_ecriture(c), place_);
  }

 private:
  class Ecriture_Bornee final : public Fichier_Ecriture {
   public:
    Ecriture_Bornee(std::unique_ptr<Fichier_Ecriture> f, size_t place) : f_(std::move(f)), reste_(place) {}
    void fermer() override {
      vider();
      if (ouvert_) f_->fermer();
      ouvert_ = false;
    }
    void synchroniser() override {
      vider();
      f_->synchroniser();
    }

   protected:
    // What fits reaches the file; the rest is refused.
    void deverser(const char* octets, size_t n) override {
      const size_t pris = std::min(n, reste_);
      f_->ecrire(std::string_view(octets, pris));
      reste_ -= pris;
      if (pris == n) return;
      f_->fermer();
      ouvert_ = false;
      throw Faute(Disque_plein, true);
    }

   private:
    std::unique_ptr<Fichier_Ecriture> f_;
    size_t reste_;
    bool ouvert_ = true;
  };

  size_t place_;
};

TEST(Disque_Plein, ADiskThatFillsStopsTheRunKeepsTheReportAndLeavesNoNewFile) {
  test::Execution_Essai essai;
  std::string entree = crlf({"!Type:Bank"});
  for (int i = 0; i < 3000; ++i) entree += crlf({"D1/15'01", "T-1,234.56", "PSuper March\xE9", "^"});
  test::ecrire_fichier(essai.dossier / "Cpte01.QIF", entree);
  Disque_Plein disque(20000);
  Services services{disque, essai.horloge, essai.lanceur, essai.fenetre};
  EXPECT_EQ(OK1_Click(essai.programme, essai.execution, services), Fin_Execution::Echec);
  ASSERT_EQ(essai.fenetre.messages.size(), 1u);
  EXPECT_EQ(essai.fenetre.messages[0].texte,
            T("L’erreur n°  61 a été provoquée. \rCause : Disque plein\rCompte rendu d'exécution dans le fichier:\n") +
                essai.execution.Fichier_CR);
  // The report holds what was written before the disk was full; the unfinished new file is gone,
  // so that nothing that looks complete is left.
  EXPECT_EQ(essai.compte_rendu().size(), 20000u);
  EXPECT_FALSE(test::fichier_existe(essai.dossier / "New_Cpte01.QIF"));
  EXPECT_FALSE(test::fichier_existe(essai.dossier / Nom_temporaire("Cpte01.QIF")));
  EXPECT_EQ(lire_fichier(essai.dossier / "Cpte01.QIF"), entree);
}

TEST(Disque_Plein, ASettingsRewriteOnAFullDiskLeavesTheOldFileWhole) {
  test::Dossier_Temporaire dossier;
  const std::string ancien = crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=N"});
  Etat_Programme p;
  p.Dossier_Windows = dossier.chemin();
  p.Fichier_ini = dossier.chemin() + "/Orvalis.INI";
  test::ecrire_fichier(p.Fichier_ini, ancien);
  Disque_Plein disque(30);
  p.MELU = "O";
  Maj_ini_MELU(p, disque);
  EXPECT_EQ(lire_fichier(p.Fichier_ini), ancien);
  EXPECT_FALSE(test::fichier_existe(dossier.chemin() + "/New_Orvalis.INI"));
  EXPECT_EQ(p.MELU, "O");

  // With room again, the rewrite replaces the file.
  Disque_Plein large(1000);
  Maj_ini_MELU(p, large);
  EXPECT_EQ(lire_fichier(p.Fichier_ini), crlf({"[Orvalis]", "DEST=/ancien", "CRCR=O", "CRHD=O", "DECR=/cr", "MELU=O"}));
}

}  // namespace
}  // namespace orvalis
