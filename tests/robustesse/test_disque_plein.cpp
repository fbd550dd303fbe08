// A disk that fills in the middle of a write, on every system: a stand-in for the system's files
// that takes a given number of bytes per file (or per file whose name holds a given text) and then
// fails as a full disk does (fault 61).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Windows1252.h"
#include "engine/Pilote.h"
#include "settings/Reecriture_Ini.h"
#include "support/Execution_Essai.h"
#include "support/Fichiers_Relais.h"

namespace orvalis {
namespace {

using test::crlf;
using test::lire_fichier;

class Disque_Plein final : public test::Fichiers_Relais {
 public:
  explicit Disque_Plein(size_t octets_par_fichier, std::string seulement = {})
      : place_(octets_par_fichier), seulement_(std::move(seulement)) {}
  std::unique_ptr<Fichier_Ecriture> ouvrir_ecriture(const std::string& c) override {
    const size_t place = c.find(seulement_) == std::string::npos ? SIZE_MAX : place_;
    return std::make_unique<Ecriture_Bornee>(systeme.ouvrir_ecriture(c), place, c);
  }

 private:
  class Ecriture_Bornee final : public Fichier_Ecriture {
   public:
    Ecriture_Bornee(std::unique_ptr<Fichier_Ecriture> f, size_t place, std::string chemin)
        : f_(std::move(f)), reste_(place), chemin_(std::move(chemin)) {}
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
      throw Faute_fichier(Disque_plein, chemin_);
    }

   private:
    std::unique_ptr<Fichier_Ecriture> f_;
    size_t reste_;
    std::string chemin_;
    bool ouvert_ = true;
  };

  size_t place_;
  std::string seulement_;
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
            en_1252("L’erreur n°  61 a été provoquée. \rCause : Disque plein : ") + essai.execution.Fichier_CR +
                en_1252("\rCompte rendu d'exécution dans le fichier:\n") + essai.execution.Fichier_CR);
  // The report holds what was written before the disk was full; the unfinished new file is gone,
  // so that nothing that looks complete is left.
  EXPECT_EQ(essai.compte_rendu().size(), 20000u);
  EXPECT_FALSE(test::fichier_existe(essai.dossier / "New_Cpte01.QIF"));
  EXPECT_FALSE(test::fichier_existe(essai.dossier / Nom_temporaire("Cpte01.QIF")));
  EXPECT_EQ(lire_fichier(essai.dossier / "Cpte01.QIF"), entree);
}

// Every line handled, the disk fills as the new file is closed (its bytes are all still in the
// buffer): the new file is not made, the earlier one stays, and the report says so in place of
// its last line, under its own name.
TEST(Disque_Plein, ANewFileThatCannotBeClosedIsNotMadeAndTheReportSaysSo) {
  for (const bool hier : {false, true}) {
    SCOPED_TRACE(hier ? "an earlier new file" : "no earlier new file");
    test::Execution_Essai essai;
    const std::string entree = crlf({"!Type:Bank", "D1/15'01", "T-1,234.56", "^"});
    test::ecrire_fichier(essai.dossier / "Cpte01.QIF", entree);
    if (hier) test::ecrire_fichier(essai.dossier / "New_Cpte01.QIF", "converti hier\r\n");
    test::ecrire_fichier(essai.dossier / "CR_Orvalis.WRI", "compte-rendu d'hier\r\n");
    essai.fenetre.reponses = {Bouton_Oui};
    Disque_Plein disque(10, "~New_");
    Services services{disque, essai.horloge, essai.lanceur, essai.fenetre};
    EXPECT_EQ(OK1_Click(essai.programme, essai.execution, services), Fin_Execution::Echec);
    const std::string rapport = essai.compte_rendu();
    EXPECT_TRUE(
        rapport.ends_with(en_1252("Code T -1,234.56 F = -188.21 €\r\n \r\n***** Transaction n° 1 traitée *****\r\n"
                                  " \r\n \r\nTraitement interrompu : erreur n° 61, le nouveau fichier n'a pas été "
                                  "créé.\r\n")))
        << rapport;
    EXPECT_EQ(rapport.find("Fin du compte-rendu"), std::string::npos);
    EXPECT_EQ(essai.fenetre.messages.back().texte,
              en_1252("L’erreur n°  61 a été provoquée. \rCause : Disque plein : ") + essai.execution.Nouveau_Fichier +
                  en_1252("\rCompte rendu d'exécution dans le fichier:\n") + essai.execution.Fichier_CR);
    // Every other file of the folder as it was; nothing left under a temporary name.
    auto fichiers = test::contenu_dossier(essai.dossier.chemin());
    fichiers.erase(essai.execution.Fichier_CR);
    std::map<std::string, std::string> attendu{{essai.dossier / "Cpte01.QIF", entree}};
    if (hier) attendu[essai.dossier / "New_Cpte01.QIF"] = "converti hier\r\n";
    EXPECT_EQ(fichiers, attendu);
  }
}

// The new file is whole and in place when the report's own disk fills at its last write: the
// message names the report, which keeps what it could hold.
TEST(Disque_Plein, AReportThatCannotBeClosedLeavesTheNewFileWhole) {
  test::Execution_Essai essai;
  const std::string entree = crlf({"!Type:Bank", "D1/15'01", "T-1,234.56", "^"});
  test::ecrire_fichier(essai.dossier / "Cpte01.QIF", entree);
  Disque_Plein disque(100, "CR_Orvalis");
  Services services{disque, essai.horloge, essai.lanceur, essai.fenetre};
  EXPECT_EQ(OK1_Click(essai.programme, essai.execution, services), Fin_Execution::Echec);
  EXPECT_EQ(essai.nouveau(), crlf({"!Type:Bank", "D1/15'01", "T-188.21", "^"}));
  EXPECT_EQ(essai.compte_rendu().size(), 100u);
  EXPECT_EQ(essai.fenetre.messages.back().texte,
            en_1252("L’erreur n°  61 a été provoquée. \rCause : Disque plein : ") + essai.execution.Fichier_CR +
                en_1252("\rCompte rendu d'exécution dans le fichier:\n") + essai.execution.Fichier_CR);
  EXPECT_FALSE(test::fichier_existe(essai.dossier / Nom_temporaire_compte_rendu("CR_Orvalis.WRI")));
}

// A large run whose parts other threads convert, and whose bytes a thread of their own writes:
// the disk that fills under the new file or the report stops it as it stops a run on one thread,
// with the same message, no new file left, and a report of whole lines (or of all it could hold).
TEST(Disque_Plein, ARunInPartsStopsAsARunOnOneThread) {
  std::string entree = crlf({"!Type:Bank"});
  for (int i = 0; i < 3000; ++i) entree += crlf({"D1/15'01", "T-1,234.56", "PSuper March\xE9", "^"});
  const struct {
    const char* fichier;
    size_t place;
  } cas[] = {{"~New_", 20000}, {"~New_", 80000}, {"CR_Orvalis", 20000}, {"CR_Orvalis", 150000}};
  for (const auto& [fichier, place] : cas) {
    SCOPED_TRACE(std::string(fichier) + " " + std::to_string(place));
    std::vector<std::string> messages[2];
    for (const int travailleurs : {0, 3}) {
      test::Execution_Essai essai;
      test::ecrire_fichier(essai.dossier / "Cpte01.QIF", entree);
      Disque_Plein disque(place, fichier);
      Services services{disque, essai.horloge, essai.lanceur, essai.fenetre};
      Options_Execution options;
      options.lignes_conversion_parallele = 1;
      options.travailleurs = travailleurs;
      options.lignes_par_morceau = 200;
      EXPECT_EQ(OK1_Click(essai.programme, essai.execution, services, options), Fin_Execution::Echec);
      // Each run's folder named alike.
      for (test::Message_Vu m : essai.fenetre.messages) {
        for (size_t p = m.texte.find(essai.dossier.chemin()); p != std::string::npos;
             p = m.texte.find(essai.dossier.chemin()))
          m.texte.replace(p, essai.dossier.chemin().size(), "DOSSIER");
        messages[travailleurs == 0 ? 0 : 1].push_back(m.texte);
      }
      const std::string rapport = essai.compte_rendu();
      if (fichier[0] == 'C') {
        EXPECT_EQ(rapport.size(), place);
      } else {
        EXPECT_TRUE(rapport.ends_with("\r\n"));
      }
      EXPECT_FALSE(test::fichier_existe(essai.dossier / "New_Cpte01.QIF"));
      EXPECT_FALSE(test::fichier_existe(essai.dossier / Nom_temporaire("Cpte01.QIF")));
      EXPECT_EQ(lire_fichier(essai.dossier / "Cpte01.QIF"), entree);
    }
    EXPECT_EQ(messages[1], messages[0]);
  }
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
