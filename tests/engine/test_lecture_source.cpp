// The input read in large blocks, its line ends found sixteen bytes at a time, gives the lines that
// Fichier_Lecture::lire_ligne gives, whatever the size of the blocks the system hands over.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Lecture_Source.h"

namespace orvalis {
namespace {

// The bytes handed over `bloc` at a time, as a pipe or a slow disk may; the size told may be unknown (0).
class Lecture_Morcelee final : public Fichier_Lecture {
 public:
  Lecture_Morcelee(std::string octets, size_t bloc, bool taille_connue)
      : octets_(std::move(octets)), bloc_(bloc), taille_connue_(taille_connue) {}
  void fermer() override {}
  uint64_t taille() const override { return taille_connue_ ? octets_.size() : 0; }

 private:
  size_t puiser(char* vers, size_t n) override {
    n = std::min({n, bloc_, octets_.size() - lu_});
    octets_.copy(vers, n, lu_);
    lu_ += n;
    return n;
  }

  std::string octets_;
  size_t bloc_, lu_ = 0;
  bool taille_connue_;
};

void comparer(const std::string& octets, size_t maximum) {
  std::vector<std::string> attendues;
  {
    Lecture_Morcelee ligne_a_ligne(octets, octets.size() + 1, true);
    for (std::string l; ligne_a_ligne.lire_ligne(l);) attendues.push_back(l);
  }
  const bool nul = octets.find('\0') != std::string::npos;
  Examen_QIF examen;
  for (const std::string& l : attendues) examen.ligne(l);
  const std::vector<std::string> gardees(
      attendues.begin(), attendues.begin() + static_cast<std::ptrdiff_t>(std::min(maximum, attendues.size())));
  const Formes_Relevees formes = Relever_formes(gardees);
  for (const size_t bloc : {size_t{1}, size_t{3}, size_t{16}, size_t{17}, size_t{4096}}) {
    for (const bool taille_connue : {true, false}) {
      SCOPED_TRACE(testing::Message() << "bloc " << bloc << (taille_connue ? "" : ", size unknown") << ", keeping "
                                      << maximum << ": " << testing::PrintToString(octets));
      Lecture_Morcelee source(octets, bloc, taille_connue);
      Tableau_Lignes table({"left from an earlier run"});
      const Source_Lue lue = Lire_source(source, table, maximum);
      if (nul) {
        EXPECT_FALSE(lue.examen.est_qif());
        continue;
      }
      EXPECT_EQ(lue.lignes, static_cast<int64_t>(attendues.size()));
      EXPECT_EQ(lue.examen.est_qif(), examen.est_qif());
      EXPECT_EQ(lue.formes.virgule, formes.virgule);
      EXPECT_EQ(lue.formes.point, formes.point);
      ASSERT_EQ(table.size(), gardees.size());
      for (size_t i = 0; i < gardees.size(); ++i) EXPECT_EQ(table[i], gardees[i]) << "line " << i + 1;
    }
  }
}

TEST(Lecture_Source, GivesTheLinesOfTheLineReaderWhateverTheBlocks) {
  const std::string seize(16, 'x'), quinze(15, 'y');
  const std::string cas[] = {
      "",
      "A",
      "A\r\n",
      "\r\n",
      "\r",
      "\n\n",
      "A\rB\nC\r\n\r\nD",
      "A\n\r",
      "A\r\r\n\n",
      quinze + "\r\n" + seize + "\r\n" + seize + seize + "\r",
      seize + "\r" + "\n" + quinze + "\r" + quinze + "\n",
      "!Type:Bank\r\nD01/02/99\r\nT-1.234,56\r\nU-1.234,56\r\n^\r\n",
      "!Type:Bank\nT1,234.56\nT2,345.67\nT3.00\nT4.00\nT5.00\n^\n!Type:Cat\nT9,999.99\n",
      "D01/02/99\r\nT1,5\r\n^",
      // sections changing between the amounts of one stretch: O counts in investment records only
      "!Type:Invst\r\nO1.234,56\r\nT1,00\r\n!Type:Bank\r\nO9,999.99\r\nT2,50\r\n!Type:Cat\r\nT3,50\r\n"
      "!type:ccard\r\nt4,50\r\nu-5,50\r\n",
      // a record's end before any header, then amounts
      "D1\r\nT6,50\r\n^\r\n!Type:Bank\r\nT7,50\r\n^\r\n",
      "texte\r\nsans fin d'enregistrement",
      "\r\n\r\n\r\nnon vide\r\n^\r\n",
      std::string("!Type:Bank\r\nT1\0,00\r\n^\r\n", 23),
      std::string("!Type:Bank\r\n^\r\n\r\n\r\nZ\0", 21),
      std::string(70000, 'L') + "\r\n^\r\n" + std::string(70000, 'M'),
  };
  for (const std::string& octets : cas)
    for (const size_t maximum : {size_t{1}, size_t{2}, size_t{5}, size_t{100000}}) comparer(octets, maximum);
}

// Lines by the thousand, more than the reader places at a time, of every length around sixteen bytes
// and with every kind of end, kept up to limits on either side of those thousands.
TEST(Lecture_Source, GivesTheLinesOfTheLineReaderByTheThousand) {
  std::string octets = "!Type:Bank\r\n";
  constexpr const char* fins[] = {"\r\n", "\n", "\r", "\r\n", ""};
  for (int n = 0; octets.size() < 60000; ++n) {
    octets += n % 7 == 0 ? "^" : n % 3 == 0 ? "T1.234,56" : n % 3 == 1 ? "U12.50" : std::string(size_t(n % 37), 'x');
    octets += fins[n % 4];
  }
  octets += fins[4];
  for (const size_t maximum : {size_t{1023}, size_t{1024}, size_t{1025}, size_t{2049}, size_t{100000}})
    comparer(octets, maximum);
}

// Bytes drawn among line ends, record codes and the symbols of amounts, every CR and LF at every
// place of a sixteen-byte piece and of a block.
TEST(Lecture_Source, GivesTheLinesOfTheLineReaderOnDrawnBytes) {
  std::mt19937 tirage(1999);
  constexpr char alphabet[] = {'\r', '\n', '\r', '\n', '!', '^', 'T', 'U', '$', 'O', '1', '2', ',', '.', '-', ' ', 'a'};
  std::uniform_int_distribution<size_t> lettre(0, sizeof alphabet - 1), longueur(0, 200);
  for (int n = 0; n < 300; ++n) {
    std::string octets(longueur(tirage), ' ');
    for (char& c : octets) c = alphabet[lettre(tirage)];
    comparer(octets, n % 3 == 0 ? 4 : 100000);
  }
}

// The new file read again whole: every byte, whether its size is told or not, and whatever the
// blocks, even past the room made for the size told.
TEST(Lecture_Source, AFileReadWholeGivesEveryByte) {
  const std::string cas[] = {"", "A", std::string("\0\r\n\0", 4), std::string(70000, 'L') + "\r\n^\r\n"};
  for (const std::string& octets : cas) {
    for (const size_t bloc : {size_t{1}, size_t{7}, size_t{65536}}) {
      for (const bool taille_connue : {true, false}) {
        SCOPED_TRACE(testing::Message() << octets.size() << " bytes, bloc " << bloc
                                        << (taille_connue ? "" : ", size unknown"));
        Lecture_Morcelee fichier(octets, bloc, taille_connue);
        const Octets_Bruts lus = Lire_fichier_entier(fichier);
        EXPECT_EQ(std::string(lus.begin(), lus.end()), octets);
      }
    }
  }
}

}  // namespace
}  // namespace orvalis

namespace orvalis {
namespace {

// The window hands the lines of a run back by moving them out: the table left behind starts again.
TEST(Tableau_Lignes, ATableMovedFromHoldsOnlyTheLinesAddedAfter) {
  Tableau_Lignes table({"premiere", "seconde"});
  const Tableau_Lignes rendues(std::move(table));
  table.ajouter("nouvelle");  // NOLINT(bugprone-use-after-move): what is checked here
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0], "nouvelle");
  EXPECT_EQ(rendues[1], "seconde");
  Tableau_Lignes autre({"x"});
  autre = std::move(table);
  table.ajouter("encore");  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(table[0], "encore");
  EXPECT_EQ(autre[0], "nouvelle");
}

}  // namespace
}  // namespace orvalis
