// What every system's file layer does alike: line ends, bytes, fault numbers, replacement.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "Systeme_Essai.h"
#include "base/Faute.h"
#include "platform/Chemins_Utf8.h"
#include "support/Dossier_Temporaire.h"
#include "support/Numero_Faute.h"

namespace orvalis {
namespace {

using test::Dossier_Temporaire;
using test::numero_faute;
using Fichiers = test::Fichiers_Systeme;

std::vector<std::string> lignes_de(Fichiers& f, const std::string& chemin) {
  auto lecture = f.ouvrir_lecture(chemin);
  std::vector<std::string> r;
  std::string l;
  while (lecture->lire_ligne(l)) r.push_back(l);
  return r;
}

TEST(Fichiers, LinesEndAtCrCrLfOrLoneLf) {
  Dossier_Temporaire d;
  Fichiers f;
  const struct {
    std::string octets;
    std::vector<std::string> lignes;
  } cas[] = {
      {"", {}},
      {"A", {"A"}},
      {"A\r\n", {"A"}},
      {"A\r\nB", {"A", "B"}},
      {"\r\n", {""}},
      {"A\rB\nC\r\n\r\nD", {"A", "B", "C", "", "D"}},
      {"A\n\r", {"A", ""}},
      {std::string("N\0L\r\n", 5), {std::string("N\0L", 3)}},
  };
  for (const auto& c : cas) {
    test::ecrire_fichier(d / "f", c.octets);
    EXPECT_EQ(lignes_de(f, d / "f"), c.lignes);
  }
}

// Line ends are looked for eight bytes at a time: each place within and across a word.
TEST(Fichiers, ALineEndIsFoundAtEveryPlaceOfAWord) {
  Dossier_Temporaire d;
  Fichiers f;
  for (const char* fin : {"\r", "\n", "\r\n"}) {
    for (size_t n = 0; n <= 17; ++n) {
      const std::string ligne(n, static_cast<char>('\x0C' + n % 2 * 2));  // bytes next to CR and LF
      test::ecrire_fichier(d / "f", ligne + fin + "Z" + fin + ligne);
      const std::vector<std::string> attendu =
          n == 0 ? std::vector<std::string>{"", "Z"} : std::vector<std::string>{ligne, "Z", ligne};
      EXPECT_EQ(lignes_de(f, d / "f"), attendu) << n;
    }
  }
}

TEST(Fichiers, ACrLfSplitAcrossTheReadBufferIsOneLineEnd) {
  Dossier_Temporaire d;
  Fichiers f;
  const std::string premiere(65535, 'x');
  test::ecrire_fichier(d / "f", premiere + "\r\nB\r\n" + std::string(100000, 'y'));
  const auto lignes = lignes_de(f, d / "f");
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0], premiere);
  EXPECT_EQ(lignes[1], "B");
  EXPECT_EQ(lignes[2].size(), 100000u);
}

TEST(Fichiers, WritesPiecesAndLinesAsBytes) {
  Dossier_Temporaire d;
  Fichiers f;
  auto e = f.ouvrir_ecriture(d / "\xE9t\xE9.txt");
  e->ecrire("Code T ");
  e->ecrire_ligne("1 \x80");
  e->ecrire_ligne(std::string(70000, 'z'));
  e->fermer();
  EXPECT_EQ(test::lire_fichier(d / "été.txt"), "Code T 1 \x80\r\n" + std::string(70000, 'z') + "\r\n");
  EXPECT_EQ(f.existe(d / "\xE9t\xE9.txt"), "\xE9t\xE9.txt");
  EXPECT_EQ(f.existe(d.chemin()), "");
  EXPECT_EQ(f.existe(d / "absent"), "");
}

// A line, its end or a line composed in place that reaches the buffer's end at any point keeps
// every byte in order: the buffer is handed over before the piece that does not fit.
TEST(Fichiers, LinesAndLinesComposedInPlaceAcrossTheBuffersEnd) {
  const size_t taille = Fichier_Ecriture::Taille_Tampon;
  for (const size_t avant : {taille - 9, taille - 8, taille - 7, taille - 2, taille - 1, taille}) {
    Dossier_Temporaire d;
    Fichiers f;
    auto e = f.ouvrir_ecriture(d / "n.qif");
    const std::string remplissage(avant, 'a');
    e->ecrire(remplissage);
    e->ecrire_ligne("T-1.00");
    char* place = e->place(8);
    std::memcpy(place, "$2.00\r\nX", 8);
    e->avancer(7);  // the last byte composed is not taken
    e->ecrire_ligne("^");
    e->fermer();
    EXPECT_EQ(test::lire_fichier(d / "n.qif"), remplissage + "T-1.00\r\n$2.00\r\n^\r\n") << avant;
  }
}

// Each fault names the path concerned as the program named it; a rename names the file that was
// to take the new name, the one the user knows.
TEST(Fichiers, FaultNumbersAndTheirPaths) {
  Dossier_Temporaire d;
  Fichiers f;
  const std::string absent = d / "absent", sous_absent = d / "absent" + test::Separateur + "x", dossier = d.chemin();
  const struct {
    const char* operation;
    std::function<void()> action;
    int32_t numero;
    std::string chemin;
  } cas[] = {
      {"read a missing file", [&] { f.ouvrir_lecture(absent); }, 53, absent},
      {"read in a missing folder", [&] { f.ouvrir_lecture(sous_absent); }, 76, sous_absent},
      {"write in a missing folder", [&] { f.ouvrir_ecriture(sous_absent); }, 76, sous_absent},
      {"read a folder", [&] { f.ouvrir_lecture(dossier); }, 75, dossier},
      {"write a folder", [&] { f.ouvrir_ecriture(dossier); }, 75, dossier},
      {"delete a missing file", [&] { f.supprimer(absent); }, 53, absent},
      {"delete a folder", [&] { f.supprimer(dossier); }, 75, dossier},
      {"rename a missing file", [&] { f.renommer(absent, d / "autre"); }, 53, d / "autre"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(numero_faute(c.action), c.numero) << c.operation;
    try {
      c.action();
    } catch (const Faute& faute) {
      EXPECT_EQ(faute.chemin(), c.chemin) << c.operation;
    }
  }
}

// A name cleared before it is written under: gone if it was there, nothing said if it was not; a
// folder in its place, or a missing folder, is a fault as for supprimer.
TEST(Fichiers, ANameClearedWhetherOrNotAFileIsThere) {
  Dossier_Temporaire d;
  Fichiers f;
  test::ecrire_fichier(d / "present", "x");
  EXPECT_TRUE(f.supprimer_present(d / "present"));
  EXPECT_TRUE(f.existe(d / "present").empty());
  EXPECT_FALSE(f.supprimer_present(d / "present"));
  EXPECT_EQ(numero_faute([&] { f.supprimer_present(d.chemin()); }), 75);
  EXPECT_EQ(numero_faute([&] { f.supprimer_present(d / "absent" + test::Separateur + "x"); }), 76);
}

TEST(Fichiers, ARenameReplacesTheDestinationInOneStep) {
  Dossier_Temporaire d;
  Fichiers f;
  test::ecrire_fichier(d / "ancien", "ancien");
  test::ecrire_fichier(d / "nouveau", "nouveau");
  // A second name for the old file: a replacement leaves it as it was, a copy over it would not.
  std::filesystem::create_hard_link(chemin_utf8(d / "ancien"), chemin_utf8(d / "lien"));
  f.renommer(d / "nouveau", d / "ancien");
  EXPECT_EQ(test::lire_fichier(d / "ancien"), "nouveau");
  EXPECT_EQ(test::lire_fichier(d / "lien"), "ancien");
  EXPECT_FALSE(test::fichier_existe(d / "nouveau"));
  EXPECT_FALSE(f.meme_fichier(d / "ancien", d / "lien"));
}

TEST(Fichiers, SameFile) {
  Dossier_Temporaire d;
  Fichiers f;
  test::ecrire_fichier(d / "a", "x");
  test::ecrire_fichier(d / "c", "x");
  std::filesystem::create_hard_link(chemin_utf8(d / "a"), chemin_utf8(d / "b"));
  EXPECT_TRUE(f.meme_fichier(d / "a", d / "b"));
  EXPECT_TRUE(f.meme_fichier(d / "a", d / "a"));
  EXPECT_FALSE(f.meme_fichier(d / "a", d / "c"));
  EXPECT_FALSE(f.meme_fichier(d / "a", d / "absent"));
}

}  // namespace
}  // namespace orvalis
