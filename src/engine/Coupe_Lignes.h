#pragma once
// The line ends of bytes read in blocks: CR, CR LF or a lone LF, as Fichier_Lecture::lire_ligne
// finds them. Two ways give the same ends: sixteen bytes at a time where the processor has SSE2,
// one byte at a time elsewhere. Both are built everywhere, so that the one a build for another
// processor runs is tested against the other here.
#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ORVALIS_SSE2 1
#endif

namespace orvalis {

// Where the line not yet ended starts, and how far its bytes have been looked through.
struct Coupe {
  size_t debut = 0;
  size_t vu = 0;
};

namespace coupe_detail {

// A line's end found at q: the line is handed on, unless q is the LF of a CR LF already seen.
template <class Ligne>
[[gnu::always_inline]] inline void fin_trouvee(size_t& debut, size_t q, bool crlf, Ligne& ligne) {
  if (q < debut) return;
  ligne(debut, q, crlf);
  debut = q + 1 + static_cast<size_t>(crlf);
}

// Whether the CR at q is followed by an LF among the bytes held.
inline bool lf_apres(const char* t, size_t q, size_t rempli) {
  return t[q] == '\r' && q + 1 < rempli && t[q + 1] == '\n';
}

}  // namespace coupe_detail

// Hands each line ended in t[coupe.vu, limite) to `ligne(debut, fin, crlf)`. A CR at t[limite - 1]
// can only be told from CR LF with the byte after it, which t holds up to `rempli`.
template <class Ligne>
void couper_par_octet(const char* t, Coupe& coupe, size_t limite, size_t rempli, Ligne&& ligne) {
  size_t debut = coupe.debut;
  for (size_t i = coupe.vu; i < limite; ++i)
    if (t[i] == '\r' || t[i] == '\n') coupe_detail::fin_trouvee(debut, i, coupe_detail::lf_apres(t, i, rempli), ligne);
  coupe.debut = debut;
  coupe.vu = limite;
}

#ifdef ORVALIS_SSE2
// The same ends, sixteen bytes at a time. An LF right after a CR belongs to its end: within a piece
// it is dropped from the ends to visit, and one that opens a piece stands before the next line's
// start, where it is skipped. The last bytes, fewer than sixteen, are looked at in a copy padded
// with zeros, whose last one is told from CR LF by the bytes after it: every end is met at the one
// place below, which keeps a line's handling inline.
template <class Ligne>
void couper_par_seize(const char* t, Coupe& coupe, size_t limite, size_t rempli, Ligne&& ligne) {
  size_t debut = coupe.debut;
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (size_t i = coupe.vu; i < limite; i += 16) {
    alignas(16) char reste[16] = {};
    const char* seize = t + i;
    unsigned dernier = 15;  // the piece's last byte, whose LF would be in the next piece
    if (limite - i < 16) {
      seize = static_cast<const char*>(std::memcpy(reste, t + i, limite - i));
      dernier = static_cast<unsigned>(limite - i - 1);
    }
    const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(seize));
    const auto crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, cr)));
    const auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, lf)));
    const unsigned crlfs = crs & (lfs >> 1);  // each CR followed by an LF in the piece
    for (unsigned fins = crs | (lfs & ~(crs << 1)); fins != 0; fins &= fins - 1) {
      const auto b = static_cast<unsigned>(std::countr_zero(fins));
      const size_t q = i + b;
      coupe_detail::fin_trouvee(debut, q, b == dernier ? coupe_detail::lf_apres(t, q, rempli) : ((crlfs >> b) & 1) != 0,
                                ligne);
    }
  }
  coupe.debut = debut;
  coupe.vu = limite;
}
#endif

// The way this processor does best.
template <class Ligne>
void couper(const char* t, Coupe& coupe, size_t limite, size_t rempli, Ligne&& ligne) {
#ifdef ORVALIS_SSE2
  couper_par_seize(t, coupe, limite, rempli, ligne);
#else
  couper_par_octet(t, coupe, limite, rempli, ligne);
#endif
}

}  // namespace orvalis
