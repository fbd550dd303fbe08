#include "engine/Lecture_Source.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "base/Faute.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ORVALIS_SSE2 1
#endif

namespace orvalis {
namespace {

// Room made at once for a file of known size, up to a bound, so that a huge file still reaches the
// count of its lines instead of failing for memory. A block is read at most Bloc_Maximum large, so
// that only the memory its bytes need is touched, and at least Bloc_Minimum beyond the size told.
constexpr size_t Reserve_Maximum = size_t{64} << 20;
constexpr size_t Bloc_Maximum = size_t{1} << 20;
constexpr size_t Bloc_Minimum = size_t{1} << 16;

// Where the line not yet ended starts, and how far its bytes have been looked through.
struct Coupe {
  size_t debut = 0;
  size_t vu = 0;
};

// Hands each line ended in t[coupe.vu, limite) to `ligne(debut, fin, crlf)`. An LF right after a CR
// belongs to its end: within a piece of sixteen bytes it is dropped from the ends to visit, and one
// that opens a piece stands before the next line's start, where it is skipped. A CR at t[limite - 1]
// can only be told from CR LF with the byte after it, which t holds up to `rempli`.
template <class Ligne>
void couper(const char* t, Coupe& coupe, size_t limite, size_t rempli, Ligne&& ligne) {
  size_t debut = coupe.debut;
  const auto fin_trouvee = [&](size_t q, bool crlf) {
    if (q < debut) return;
    ligne(debut, q, crlf);
    debut = q + 1 + static_cast<size_t>(crlf);
  };
  const auto lf_apres = [&](size_t q) { return t[q] == '\r' && q + 1 < rempli && t[q + 1] == '\n'; };
  size_t i = coupe.vu;
#ifdef ORVALIS_SSE2
  // The last bytes, fewer than sixteen, are looked at in a copy padded with zeros: every end is met
  // at the one place below, which is what keeps a line's handling inline.
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (; i < limite; i += 16) {
    alignas(16) char reste[16] = {};
    const char* seize = t + i;
    if (limite - i < 16) seize = static_cast<const char*>(std::memcpy(reste, t + i, limite - i));
    const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(seize));
    const auto crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, cr)));
    const auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, lf)));
    const unsigned crlfs = crs & (lfs >> 1);  // each CR followed by an LF in the piece
    for (unsigned fins = crs | (lfs & ~(crs << 1)); fins != 0; fins &= fins - 1) {
      const auto b = static_cast<unsigned>(std::countr_zero(fins));
      const size_t q = i + b;
      fin_trouvee(q, b == 15 ? lf_apres(q) : ((crlfs >> b) & 1) != 0);
    }
  }
#else
  for (; i < limite; ++i)
    if (t[i] == '\r' || t[i] == '\n') fin_trouvee(i, lf_apres(i));
#endif
  coupe.debut = debut;
  coupe.vu = limite;
}

class Lecteur {
 public:
  Lecteur(Fichier_Lecture& source, Tableau_Lignes& table, size_t maximum)
      : source_(source), table_(table), t_(table.octets()), maximum_(static_cast<int64_t>(maximum)) {}

  Source_Lue lire() {
    table_.clear();
    attendu_ = source_.taille() + 1;
    // A line takes at least its end's byte, but the last one.
    table_.reserve(static_cast<size_t>(std::min<uint64_t>(attendu_, static_cast<uint64_t>(maximum_))),
                   static_cast<size_t>(std::min<uint64_t>(attendu_, Reserve_Maximum)));
    for (bool fin = false; !fin;) {
      fin = !puiser();
      if (nul_) break;
      // A CR last of what is read may be the first half of CR LF: it waits for the next block.
      const size_t limite = !fin && t_[rempli_ - 1] == '\r' ? rempli_ - 1 : rempli_;
      couper(t_.data(), coupe_, limite, rempli_, [this](size_t d, size_t f, bool crlf) { ligne(d, f, crlf); });
      if (fin && coupe_.debut < rempli_) ligne(coupe_.debut, rempli_, false);  // the last line, without an end
      if (!fin && lu_.lignes >= maximum_) recycler();
    }
    t_.resize(lu_.lignes >= maximum_ ? std::min(table_.fin_des_lignes(), rempli_) : rempli_);
    lu_.formes = releve_.formes();
    return lu_;
  }

 private:
  // The next block after what is held, in room made for it; false at the file's end. The file's
  // size and one byte more are asked for, so that a file read whole meets its end by the next reading
  // within the room made at first.
  bool puiser() {
    const uint64_t reste_attendu = attendu_ > lus_ ? attendu_ - lus_ : Bloc_Minimum;
    const auto bloc = static_cast<size_t>(std::min<uint64_t>(reste_attendu, Bloc_Maximum));
    t_.resize(rempli_ + bloc);
    const size_t n = source_.lire_bloc(t_.data() + rempli_, bloc);
    t_.resize(rempli_ + n);
    lus_ += n;
    if (n == 0) return false;
    // Lines still to keep beyond what a table can hold: a file of this size is refused for memory.
    if (lu_.lignes < maximum_ && rempli_ + n >= Tableau_Lignes::Octets_Maximum) throw Faute(Memoire_insuffisante);
    // A NUL byte ends the reading: the file is refused.
    if (std::memchr(t_.data() + rempli_, '\0', n) != nullptr) {
      nul_ = true;
      lu_.examen.octet_nul();
    }
    rempli_ += n;
    return true;
  }

  // Inlined where the line ends are found, which is most of the reading's cost.
  [[gnu::always_inline]] void ligne(size_t debut, size_t fin, bool crlf) {
    const std::string_view texte(t_.data() + debut, fin - debut);
    lu_.examen.ligne(texte);
    if (++lu_.lignes > maximum_) return;
    table_.terminer_ligne(fin, crlf);
    releve_.ligne(texte);
  }

  // Once every kept line is in, the bytes after them only serve to count the rest: the line not yet
  // ended comes back right after the kept ones, and the next block is read after it.
  void recycler() {
    const size_t garde = table_.fin_des_lignes();
    const size_t reste = rempli_ - coupe_.debut;
    std::memmove(t_.data() + garde, t_.data() + coupe_.debut, reste);
    coupe_.vu -= coupe_.debut - garde;
    coupe_.debut = garde;
    rempli_ = garde + reste;
    t_.resize(rempli_);
  }

  Fichier_Lecture& source_;
  Tableau_Lignes& table_;
  std::string& t_;
  const int64_t maximum_;
  size_t rempli_ = 0;     // bytes of t_ read from the file, all of t_ between two readings
  uint64_t attendu_ = 0;  // the size the file told, and one byte
  uint64_t lus_ = 0;      // bytes read from the file
  Coupe coupe_;
  Releve_Formes releve_;
  Source_Lue lu_;
  bool nul_ = false;
};

}  // namespace

Source_Lue Lire_source(Fichier_Lecture& source, Tableau_Lignes& table, size_t maximum) {
  Lecteur lecteur(source, table, maximum);
  return lecteur.lire();
}

}  // namespace orvalis
