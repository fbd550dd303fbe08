// The second reading done as the new file is written: walked in pieces, or on a thread that
// follows the file, it finds what the reading after the close finds, to the word.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <random>
#include <thread>

#include "base/Faute.h"
#include "engine/Relecture.h"
#include "engine/Relecture_Suivie.h"
#include "support/Execution_Essai.h"

namespace orvalis {
namespace {

const Reglages_Numeriques Virgule_Espace{',', " "};
constexpr const char* Paires[] = {"a_plus_d", "a_plus_e", "b_plus_e", "c_plus_e"};

std::string texte(const Resultat_Relecture& r) {
  std::string t = std::to_string(r.operations) + " " + std::to_string(r.montants) + " " +
                  std::to_string(r.nombre_differences) + "\n";
  for (const std::string& l : r.differences) t += l + "\n";
  return t;
}

// The new file as written, and versions of it that the reading must find fault with: an amount
// changed, a line gone, a line added, the file cut, a line end lost, each at a third of the file.
std::vector<std::string> versions(const std::string& nouveau) {
  std::vector<std::string> v = {nouveau};
  const size_t tiers = nouveau.find("\r\n", nouveau.size() / 3);
  if (tiers == std::string::npos || tiers + 2 >= nouveau.size()) return v;
  const size_t debut = tiers + 2, fin = nouveau.find("\r\n", debut);
  std::string s = nouveau;
  const size_t chiffre = s.find_first_of("123456789", debut);
  if (chiffre != std::string::npos) {
    s[chiffre] = s[chiffre] == '9' ? '1' : static_cast<char>(s[chiffre] + 1);
    v.push_back(s);
  }
  if (fin != std::string::npos) v.push_back(nouveau.substr(0, debut) + nouveau.substr(fin + 2));
  v.push_back(nouveau.substr(0, debut) + "T1.00\r\n" + nouveau.substr(debut));
  v.push_back(nouveau.substr(0, debut));
  v.push_back(nouveau.substr(0, tiers) + "\n" + nouveau.substr(debut));
  return v;
}

// The reading in pieces: the bytes at hand grow by pieces of any length, each call with a limit
// of input lines that may run ahead of the bytes or behind them.
Resultat_Relecture en_morceaux(const Tableau_Lignes& entree, const std::string& nouveau, const char* choix,
                               unsigned graine, size_t& marchees) {
  std::mt19937 hasard(graine);
  Relecture_Progressive progressive(entree, choix, Virgule_Espace);
  size_t octets = 0;
  while (octets < nouveau.size()) {
    octets = std::min(nouveau.size(), octets + 1 + hasard() % 700);
    const size_t proportion = entree.size() * octets / nouveau.size();
    const size_t fin = hasard() % 2 == 0 ? proportion : proportion + hasard() % 40;
    progressive.avancer(std::string_view(nouveau).substr(0, octets), fin);
  }
  marchees = progressive.lignes_marchees();
  Resultat_Relecture r;
  progressive.finir(r, nouveau);
  return r;
}

// Every sample through every pair: the new file and its faulty versions read in pieces.
TEST(RelectureProgressive, ReadInPiecesFindsWhatTheReadingAfterTheCloseFinds) {
  const std::string dossier = std::string(ORVALIS_SOURCE_DIR) + "/tests/data/qif-samples";
  size_t lus = 0, differences = 0, lignes = 0, marchees_tel_quel = 0;
  for (const auto& fichier : std::filesystem::directory_iterator(dossier)) {
    if (fichier.path().extension() != ".qif") continue;
    const std::string octets = test::lire_fichier(fichier.path().string());
    for (const char* choix : Paires) {
      test::Execution_Essai essai(choix, fichier.path().filename().string());
      // Files in the other amount form are refused by the question's answer No.
      if (essai.convertir(octets) != Fin_Execution::Terminee) continue;
      const Tableau_Lignes& entree = essai.execution.Table_Lignes;
      unsigned graine = 1;
      const std::vector<std::string> faits = versions(essai.nouveau());
      for (const std::string& v : faits) {
        const Resultat_Relecture apres = Relecture_Nouveau_Fichier(entree, v, choix, Virgule_Espace);
        size_t marchees = 0;
        EXPECT_EQ(texte(en_morceaux(entree, v, choix, graine++, marchees)), texte(apres))
            << fichier.path() << " " << choix;
        // The file as written is mostly walked before its end is known.
        if (&v == &faits.front() && apres.nombre_differences == 0) {
          lignes += entree.size();
          marchees_tel_quel += marchees;
        }
        differences += apres.differences.size();
        ++lus;
      }
    }
  }
  EXPECT_GE(lus, 200u);
  EXPECT_GT(differences, 100u);
  EXPECT_GT(marchees_tel_quel, lignes / 2);
}

// A bank file of `n` records, some with splits, in a few accounts: written as the conversion
// writes it, CR LF; amounts of the form -1.234,56 with `q4`.
std::string grand_fichier(int n, bool q4 = false) {
  const char decimal = q4 ? ',' : '.';
  auto montant = [&](int entier, int centimes) {
    return "-" + std::to_string(entier) + decimal + (centimes < 10 ? "0" : "") + std::to_string(centimes);
  };
  std::string t = "!Type:Bank\r\n";
  for (int k = 0; k < n; ++k) {
    t += "D1/15'01\r\nT" + montant(100 + k % 900, 25) + "\r\nPTiers " + std::to_string(k) + "\r\n";
    if (k % 7 == 0) t += "$" + montant(50 + k % 50, 0) + "\r\n$" + montant(50 + k % 850, 25) + "\r\n";
    t += "^\r\n";
    if (k % 5000 == 4999) t += "!Type:CCard\r\n";
  }
  return t;
}

// The conversion's side, as the run does it: the new file written through the system, a limit at
// each record's end; the reading that followed it gives what the reading after the close gives.
Resultat_Relecture suivie(test::Execution_Essai& essai, const std::string& nouveau, size_t& suivies) {
  const Tableau_Lignes& entree = essai.execution.Table_Lignes;
  const std::string chemin = essai.dossier / "~suivi.tmp";
  auto ecriture = essai.fichiers.ouvrir_ecriture(chemin);
  Relecture_Suivie s(entree, essai.execution.Choix, Virgule_Espace, essai.fichiers.ouvrir_lecture(chemin), 4096);
  EXPECT_TRUE(s.en_marche());
  size_t ligne = 0, p = 0;
  while (p < nouveau.size()) {
    const size_t fin = nouveau.find("\r\n", p) + 2;
    ecriture->ecrire(std::string_view(nouveau).substr(p, fin - p));
    // The input's lines are the new file's, but for the splits' amounts.
    if (++ligne <= entree.size() && (nouveau[p] == '^' || nouveau[p] == '!')) s.fin_de_bloc(ligne, *ecriture);
    p = fin;
  }
  ecriture->fermer();
  Resultat_Relecture r;
  EXPECT_TRUE(s.finir(r, ecriture->ecrits()));
  suivies = s.lignes_suivies();
  return r;
}

TEST(RelectureSuivie, AFileFollowedAsItIsWrittenGivesTheFindingsOfTheReadingAfterTheClose) {
  test::Execution_Essai essai("c_plus_e");
  ASSERT_EQ(essai.convertir(grand_fichier(20000)), Fin_Execution::Terminee);
  const std::string nouveau = essai.nouveau();
  ASSERT_GT(nouveau.size(), 8 * Fichier_Ecriture::Taille_Tampon);
  for (const std::string& v : versions(nouveau)) {
    size_t suivies = 0;
    const Resultat_Relecture apres =
        Relecture_Nouveau_Fichier(essai.execution.Table_Lignes, v, "c_plus_e", Virgule_Espace);
    EXPECT_EQ(texte(suivie(essai, v, suivies)), texte(apres));
    EXPECT_LE(suivies, essai.execution.Table_Lignes.size());
  }
}

// A thread that waits for a limit when the file closes is let go, not waited for: the reading ends
// on the caller's thread with the findings of the reading after the close, and the thread leaves
// by itself once this object is gone, touching nothing of it (the sanitizers watch).
TEST(RelectureSuivie, AThreadLeftWaitingIsLetGoAndTheReadingEndsAsAfterTheClose) {
  test::Execution_Essai essai("c_plus_e");
  ASSERT_EQ(essai.convertir(grand_fichier(300)), Fin_Execution::Terminee);
  const std::string nouveau = essai.nouveau();
  const std::string chemin = essai.dossier / "~attente.tmp";
  {
    auto ecriture = essai.fichiers.ouvrir_ecriture(chemin);
    auto s = std::make_unique<Relecture_Suivie>(essai.execution.Table_Lignes, "c_plus_e", Virgule_Espace,
                                                essai.fichiers.ouvrir_lecture(chemin), 16);
    ecriture->ecrire(nouveau);
    ecriture->fermer();
    // No limit given: the thread waits.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Resultat_Relecture r;
    ASSERT_TRUE(s->finir(r, ecriture->ecrits()));
    EXPECT_EQ(texte(r),
              texte(Relecture_Nouveau_Fichier(essai.execution.Table_Lignes, nouveau, "c_plus_e", Virgule_Espace)));
    EXPECT_EQ(s->lignes_suivies(), 0U);
    s.reset();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// A reader that never sees the bytes written, and one whose reading fails: nothing is counted or
// told, and the run reads the file again after the close.
class Lecture_Essai final : public Fichier_Lecture {
 public:
  explicit Lecture_Essai(bool echoue) : echoue_(echoue) {}
  void fermer() override {}
  uint64_t taille() const override { return 0; }

 private:
  size_t puiser(char*, size_t) override {
    if (echoue_) throw Faute(Erreur_entree_sortie, true);
    return 0;
  }
  bool echoue_;
};

TEST(RelectureSuivie, AFileThatCannotBeFollowedIsLeftToTheReadingAfterTheClose) {
  test::Execution_Essai essai("b_plus_e");
  ASSERT_EQ(essai.convertir(grand_fichier(300)), Fin_Execution::Terminee);
  for (const bool echoue : {false, true}) {
    Relecture_Suivie s(essai.execution.Table_Lignes, "b_plus_e", Virgule_Espace,
                       std::make_unique<Lecture_Essai>(echoue), 16);
    auto ecriture = essai.fichiers.ouvrir_ecriture(essai.dossier / "~vide.tmp");
    ecriture->ecrire(std::string(3 * Fichier_Ecriture::Taille_Tampon, 'x'));
    s.fin_de_bloc(2, *ecriture);
    ecriture->ecrire("^\r\n");
    s.fin_de_bloc(4, *ecriture);
    ecriture->fermer();
    Resultat_Relecture r;
    EXPECT_FALSE(s.finir(r, ecriture->ecrits())) << echoue;
    EXPECT_EQ(r.operations + r.montants + r.nombre_differences, 0) << echoue;
  }
}

// Whole runs, the new file followed from its first line and read only after the close: the same
// report to the byte, differences included.
// Securities in euros are followed also when their file is converted in spite of its form.
TEST(RelectureSuivie, AWholeRunTellsTheSameWhetherTheFileIsFollowedOrNot) {
  const struct {
    const char* choix;
    bool q4;
  } cas[] = {{"b_plus_e", false}, {"a_plus_e", true}, {"c_plus_e", false}, {"c_plus_e", true}};
  for (const auto& [choix, q4] : cas) {
    const std::string fichier = grand_fichier(6000, q4);
    std::string faux = fichier;
    faux.replace(faux.find("T-150"), 5, "T-15x");
    for (const std::string& contenu : {fichier, faux}) {
      std::string comptes_rendus[2], nouveaux[2];
      for (const int k : {0, 1}) {
        test::Execution_Essai essai(choix);
        essai.options.lignes_relecture_suivie = k == 0 ? 0 : INT32_MAX;
        // The question of the amounts' form, for the file in the other one.
        essai.fenetre.reponses = {Bouton_Oui};
        ASSERT_EQ(essai.convertir(contenu), Fin_Execution::Terminee) << choix;
        comptes_rendus[k] = essai.compte_rendu_sans_source();
        nouveaux[k] = essai.nouveau();
      }
      EXPECT_EQ(comptes_rendus[0], comptes_rendus[1]) << choix;
      EXPECT_EQ(nouveaux[0], nouveaux[1]) << choix;
      EXPECT_NE(comptes_rendus[0].find("Relecture du nouveau fichier"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace orvalis
