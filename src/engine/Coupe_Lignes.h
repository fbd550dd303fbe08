#pragma once
// The line ends of bytes read in blocks: CR, CR LF or a lone LF, as Fichier_Lecture::lire_ligne
// finds them. Two ways give the same ends: sixteen bytes at a time where the processor has SSE2,
// one byte at a time elsewhere. Both are built everywhere, so that the one a build for another
// processor runs is tested against the other here.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/Seize_Octets.h"

namespace orvalis {

// The bytes looked at in one turn, sixteen at a time where the processor can: a stretch that is a
// whole number of them is walked where it lies, without a copy of its last bytes.
inline constexpr size_t Morceau_Coupe = 64;

// Where the line not yet ended starts, and how far its bytes have been looked through.
struct Coupe {
  size_t debut = 0;
  size_t vu = 0;
};

namespace coupe_detail {

// A line's end found at q: the line is handed on, unless q is the LF of a CR LF already seen;
// false when it is not taken.
template <class Ligne>
[[gnu::always_inline]] inline bool fin_trouvee(size_t& debut, size_t q, bool crlf, Ligne& ligne) {
  if (q < debut) return true;
  if (!ligne(debut, q, crlf)) return false;
  debut = q + 1 + static_cast<size_t>(crlf);
  return true;
}

// Whether the CR at q is followed by an LF among the bytes held.
inline bool lf_apres(const char* t, size_t q, size_t rempli) {
  return t[q] == '\r' && q + 1 < rempli && t[q + 1] == '\n';
}

}  // namespace coupe_detail

// Hands each line ended in t[coupe.vu, limite) to `ligne(debut, fin, crlf)`, which says whether it
// takes it. A CR at t[limite - 1] can only be told from CR LF with the byte after it, which t holds
// up to `rempli`. False when a line is not taken: `coupe` then stands before it, and the next call
// hands it again, to another `ligne` maybe.
template <class Ligne>
bool couper_par_octet(const char* t, Coupe& coupe, size_t limite, size_t rempli, Ligne&& ligne) {
  size_t debut = coupe.debut;
  for (size_t i = coupe.vu; i < limite; ++i) {
    if ((t[i] == '\r' || t[i] == '\n') &&
        !coupe_detail::fin_trouvee(debut, i, coupe_detail::lf_apres(t, i, rempli), ligne)) {
      coupe = {debut, i};
      return false;
    }
  }
  coupe = {debut, limite};
  return true;
}

#ifdef ORVALIS_SSE2
namespace coupe_detail {

constexpr size_t Morceau = Morceau_Coupe;

// Bit j tells whether byte p[j] is c, for the Morceau bytes at p.
inline uint64_t masque_de(const char* p, char c) {
  const __m128i octet = _mm_set1_epi8(c);
  const auto seize = [&](size_t k) {
    const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
    return uint64_t{static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, octet)))} << k;
  };
  static_assert(Morceau == 64);
  return seize(0) | seize(16) | seize(32) | seize(48);
}

// The ends among the bytes of a piece at `morceau`, t[i, i + Morceau), whose CRs and LFs are given,
// of which `masque` tells those to look at; `morceau + 1` holds the same bytes one further, so that
// a CR is told from CR LF by the byte after it, the last one's included. An LF right after a CR
// belongs to its end: within a piece it is dropped from the ends to visit, and one that opens a
// piece stands before the next line's start, where fin_trouvee skips it.
template <class Ligne>
[[gnu::always_inline]] inline bool fins_du_morceau(const char* morceau, uint64_t crs, uint64_t lfs, uint64_t masque,
                                                   size_t i, size_t& debut, Ligne& ligne) {
  const uint64_t crlfs = crs & masque_de(morceau + 1, '\n');
  for (uint64_t fins = (crs | (lfs & ~(crs << 1))) & masque; fins != 0; fins &= fins - 1) {
    const auto b = static_cast<size_t>(std::countr_zero(fins));
    if (!fin_trouvee(debut, i + b, ((crlfs >> b) & 1) != 0, ligne)) return false;
  }
  return true;
}

// A piece whose lines all end alike, the first one starting within it: every end is a bit of
// `fins`, and the next line starts `Pas` bytes after it (2 after CR LF, 1 after LF).
template <size_t Pas, class Ligne>
[[gnu::always_inline]] inline bool fins_uniformes(uint64_t fins, size_t i, size_t& debut, Ligne& ligne) {
  for (; fins != 0; fins &= fins - 1) {
    const size_t q = i + static_cast<unsigned>(std::countr_zero(fins));
    if (!ligne(debut, q, Pas == 2)) return false;
    debut = q + Pas;
  }
  return true;
}

// A piece looked at where it is, the byte after it held. Most files end every line alike: a piece
// without a CR, or whose every CR is followed by an LF and every LF follows a CR (the last CR's LF
// is the byte after it), is walked without telling its ends apart. The line in hand starts before
// the piece or at its second byte, the first being then an end already handed on: most often the
// LF of a CR LF that straddles two pieces. Any other goes the general way.
template <class Ligne>
[[gnu::always_inline]] inline bool fins_en_place(const char* morceau, size_t i, size_t& debut, Ligne& ligne) {
  const uint64_t crs = masque_de(morceau, '\r'), lfs = masque_de(morceau, '\n');
  if (debut <= i + 1) {
    const uint64_t premier_vu = debut > i ? 1 : 0;  // the first byte ends a line handed on
    if (crs == 0) return fins_uniformes<1>(lfs & ~premier_vu, i, debut, ligne);
    if (lfs == ((crs << 1) | premier_vu) && ((crs >> (Morceau - 1)) == 0 || morceau[Morceau] == '\n'))
      return fins_uniformes<2>(crs, i, debut, ligne);
  }
  return fins_du_morceau(morceau, crs, lfs, ~uint64_t{0}, i, debut, ligne);
}

}  // namespace coupe_detail

// The same ends, sixteen bytes at a time, four sixteens a turn. The pieces whose next byte is held
// are looked at where they are; the last bytes, up to a piece, in a copy padded with zeros that
// holds the byte after them when there is one. A line not taken leaves `coupe` at the start of its
// piece: the ends before it are then skipped, as they stand before the line's start.
template <class Ligne>
bool couper_par_seize(const char* t, Coupe& coupe, size_t limite, size_t rempli, Ligne&& ligne) {
  using coupe_detail::Morceau;
  size_t debut = coupe.debut, i = coupe.vu;
  const size_t pleins = std::min(limite, rempli - 1);  // where the pieces whose next byte is held end
  for (; i + Morceau <= pleins; i += Morceau) {
    if (!coupe_detail::fins_en_place(t + i, i, debut, ligne)) {
      coupe = {debut, i};
      return false;
    }
  }
  if (i < limite) {
    alignas(16) char reste[2 * Morceau] = {};
    std::memcpy(reste, t + i, std::min(rempli - i, Morceau + 1));
    const uint64_t crs = coupe_detail::masque_de(reste, '\r'), lfs = coupe_detail::masque_de(reste, '\n');
    const uint64_t masque = limite - i < Morceau ? (uint64_t{1} << (limite - i)) - 1 : ~uint64_t{0};
    if (!coupe_detail::fins_du_morceau(reste, crs, lfs, masque, i, debut, ligne)) {
      coupe = {debut, i};
      return false;
    }
  }
  coupe = {debut, limite};
  return true;
}
#endif

// The way this processor does best.
template <class Ligne>
bool couper(const char* t, Coupe& coupe, size_t limite, size_t rempli, Ligne&& ligne) {
#ifdef ORVALIS_SSE2
  return couper_par_seize(t, coupe, limite, rempli, ligne);
#else
  return couper_par_octet(t, coupe, limite, rempli, ligne);
#endif
}

}  // namespace orvalis
