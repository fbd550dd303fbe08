// The two ways of finding line ends give the same lines: the one by sixteen bytes is checked against
// the file reader's lines through Lire_source, and the one by single bytes, which only a build for a
// processor without SSE2 runs, is checked here against it, both stopped at a line refused and
// started again.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Coupe_Lignes.h"

namespace orvalis {
namespace {

#ifdef ORVALIS_SSE2
struct Fin {
  size_t debut, fin;
  bool crlf;
  bool operator==(const Fin&) const = default;
};

void PrintTo(const Fin& f, std::ostream* os) {
  *os << "[" << f.debut << ", " << f.fin << (f.crlf ? ") CR LF" : ")");
}

// The bytes looked through in two calls, cut at `coupure`, as two blocks read one after the other
// are; the bytes up to `rempli` are held at each call, as the reader holds the next block's first.
// The line after the first `refus` is refused once, as the reader refuses the first line past the
// kept ones: the call is made again, and hands it again.
template <class Couper>
std::tuple<std::vector<Fin>, size_t, size_t> fins(const std::string& t, size_t coupure, size_t rempli, size_t refus,
                                                  Couper&& couper_avec) {
  std::vector<Fin> trouvees;
  Coupe coupe;
  bool refusee = false;
  const auto ligne = [&](size_t d, size_t f, bool crlf) {
    if (trouvees.size() == refus && !refusee) {
      refusee = true;
      return false;
    }
    trouvees.push_back({d, f, crlf});
    return true;
  };
  while (!couper_avec(t.data(), coupe, coupure, rempli, ligne)) {
  }
  while (!couper_avec(t.data(), coupe, t.size(), t.size(), ligne)) {
  }
  return {trouvees, coupe.debut, coupe.vu};
}

void comparer(const std::string& t) {
  for (size_t coupure = 0; coupure <= t.size(); ++coupure) {
    for (const size_t rempli : {coupure, t.size()}) {
      const auto attendues = fins(t, coupure, rempli, SIZE_MAX, [](auto&&... a) { return couper_par_octet(a...); });
      for (const size_t refus : {SIZE_MAX, size_t{0}, size_t{1}, size_t{3}}) {
        SCOPED_TRACE(testing::Message() << "cut at " << coupure << ", " << rempli << " held, line " << refus
                                        << " refused once: " << testing::PrintToString(t));
        EXPECT_EQ(fins(t, coupure, rempli, refus, [](auto&&... a) { return couper_par_octet(a...); }), attendues);
        EXPECT_EQ(fins(t, coupure, rempli, refus, [](auto&&... a) { return couper_par_seize(a...); }), attendues);
      }
    }
  }
}

TEST(Coupe_Lignes, ByteByByteFindsTheEndsFoundSixteenBytesAtATime) {
  const std::string seize(16, 'x'), quinze(15, 'y');
  const std::string cas[] = {
      "",
      "\r",
      "\n",
      "\r\n",
      "\n\r",
      "A\rB\nC\r\n\r\nD",
      "A\r\r\n\n",
      quinze + "\r\n" + seize + "\r\n" + seize + seize + "\r",
      seize + "\r" + "\n" + quinze + "\r" + quinze + "\n",
      std::string(14, 'z') + "\r\n\r\n" + quinze + "\r",
      std::string(31, '\r') + "\n" + std::string(33, '\n'),
      std::string(31, 'z') + "\r\n" + std::string(30, 'z') + "\r" + std::string(31, 'z') + "\r\n\r",
      std::string(63, 'z') + "\n\r\n" + std::string(32, 'z'),
      std::string(63, 'z') + "\r\n" + std::string(62, 'z') + "\r" + std::string(63, 'z') + "\r\n\r",
      std::string(127, '\r') + "\n" + std::string(65, '\n'),
      std::string(64, 'z') + "\n" + std::string(63, 'z') + "\r\n" + std::string(64, 'z'),
  };
  for (const std::string& t : cas) comparer(t);
}

// Lines that all end alike are walked without telling their ends apart, piece by piece: the cases
// where a piece only seems so, or where its last CR's LF opens the next one.
TEST(Coupe_Lignes, ByteByByteFindsTheEndsOfLinesThatAllEndAlike) {
  const auto lignes = [](const std::vector<size_t>& longueurs, const std::string& fin) {
    std::string t;
    for (const size_t n : longueurs) t += std::string(n, 'q') + fin;
    return t;
  };
  const std::string trente_et_un(31, 'z'), soixante_trois(63, 'z');
  const std::string cas[] = {
      lignes({3, 8, 0, 12, 1, 30, 5, 7, 0, 0, 9, 20}, "\r\n"),
      lignes({3, 8, 0, 12, 1, 30, 5, 7, 0, 0, 9, 20}, "\n"),
      lignes({3, 8, 0, 12, 1, 30, 5, 7, 0, 0, 9, 20, 11, 4, 6, 2, 40, 1, 0, 13}, "\r\n"),
      // the last CR of a piece, its LF opening the next one, or not followed by one
      trente_et_un + "\r\n" + lignes({4, 6, 10}, "\r\n"),
      trente_et_un + "\r" + lignes({4, 6, 10}, "\r\n"),
      trente_et_un + "\r" + "A" + lignes({30, 6, 10}, "\r\n"),
      soixante_trois + "\r\n" + lignes({4, 6, 10, 30, 20}, "\r\n"),
      soixante_trois + "\r\n" + lignes({4, 6, 10, 30, 20}, "\n"),
      soixante_trois + "\r" + lignes({4, 6, 10, 30, 20}, "\r\n"),
      soixante_trois + "\r" + "A" + lignes({62, 6, 10}, "\r\n"),
      lignes({61, 62, 63, 64, 65}, "\r\n"),
      lignes({62, 61, 63, 64, 65}, "\n"),
      std::string(30, 'z') + "\r\n" + std::string(30, 'z') + "\r\n\r\n" + lignes({2, 28}, "\r\n"),
      // one line among them ending otherwise: an LF alone, a CR alone, LF CR
      lignes({5, 9}, "\r\n") + "x\n" + lignes({6, 7, 20}, "\r\n"),
      lignes({5, 9}, "\r\n") + "x\r" + lignes({6, 7, 20}, "\r\n"),
      lignes({5, 9}, "\r\n") + "x\n\r" + lignes({6, 7, 20}, "\r\n"),
      lignes({5, 9}, "\n") + "x\r" + lignes({6, 7, 20}, "\n"),
      lignes({5, 9}, "\n") + "x\r\n" + lignes({6, 7, 20}, "\n"),
      // LF lines after a piece whose last byte is a CR, and the other way round
      trente_et_un + "\r" + lignes({40, 3}, "\n"),
      trente_et_un + "\r\n" + lignes({40, 3}, "\n"),
      lignes({31}, "\n") + lignes({40, 3}, "\r\n"),
  };
  for (const std::string& t : cas) comparer(t);
}

TEST(Coupe_Lignes, ByteByByteFindsTheEndsOfDrawnLinesMostlyEndingAlike) {
  std::mt19937 tirage(2003);
  std::uniform_int_distribution<size_t> longueur(0, 70), nombre(1, 5), rare(0, 15);
  const std::string autres[] = {"\r", "\n", "\n\r", "\r\r\n"};
  for (int n = 0; n < 200; ++n) {
    const std::string fin = n % 2 == 0 ? "\r\n" : "\n";
    std::string t;
    for (size_t k = nombre(tirage); k > 0; --k)
      t += std::string(longueur(tirage), 'a') + (rare(tirage) == 0 ? autres[rare(tirage) % 4] : fin);
    comparer(t);
  }
}

TEST(Coupe_Lignes, ByteByByteFindsTheEndsFoundSixteenBytesAtATimeOnDrawnBytes) {
  std::mt19937 tirage(2002);
  constexpr char alphabet[] = {'\r', '\n', '\r', '\n', 'a', '^', '\0'};
  std::uniform_int_distribution<size_t> lettre(0, sizeof alphabet - 1), longueur(0, 150);
  for (int n = 0; n < 300; ++n) {
    std::string t(longueur(tirage), ' ');
    for (char& c : t) c = alphabet[lettre(tirage)];
    comparer(t);
  }
}
#endif

}  // namespace
}  // namespace orvalis
