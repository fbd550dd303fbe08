#include "platform/Fichiers.h"

#include <bit>
#include <cstdint>

#include "base/Faute.h"

namespace orvalis {
namespace {

// The first CR or LF in [p, f), or f. Eight bytes at a time: a byte equal to CR or LF leaves a zero
// byte in one of the two differences, and the lowest zero byte of a word is found exactly.
const char* fin_de_ligne(const char* p, const char* f) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t uns = 0x0101010101010101u, hauts = 0x8080808080808080u;
    auto octets_nuls = [](uint64_t x) { return (x - uns) & ~x & hauts; };
    while (f - p >= 8) {
      uint64_t mot;
      std::memcpy(&mot, p, 8);
      const uint64_t nuls = octets_nuls(mot ^ (uns * '\r')) | octets_nuls(mot ^ (uns * '\n'));
      if (nuls != 0) return p + (std::countr_zero(nuls) >> 3);
      p += 8;
    }
  }
  while (p != f && *p != '\r' && *p != '\n') ++p;
  return p;
}

}  // namespace

bool Systeme_Fichiers::supprimer_present(const std::string& chemin) {
  try {
    supprimer(chemin);
  } catch (const Faute& f) {
    if (f.numero() == Fichier_introuvable) return false;
    throw;
  }
  return true;
}

void Fichier_Ecriture::ecrire_long(std::string_view morceau) {
  vider();
  if (morceau.size() > Taille_Tampon) {
    deverser(morceau.data(), morceau.size());
    remis_ += morceau.size();
  } else {
    std::memcpy(tampon_.get(), morceau.data(), morceau.size());
    rempli_ = morceau.size();
  }
}

void Fichier_Ecriture::ecrire_ligne_longue(std::string_view texte) {
  ecrire_long(texte);
  ecrire("\r\n");
}

bool Fichier_Lecture::lire_ligne(std::string_view& ligne) {
  for (;;) {
    if (apres_cr_ && debut_ < fin_) {
      apres_cr_ = false;
      if (tampon_[debut_] == '\n') ++debut_;
    }
    const char* d = tampon_.data() + debut_;
    const char* f = tampon_.data() + fin_;
    const char* p = fin_de_ligne(d, f);
    if (p != f) {
      ligne = std::string_view(d, static_cast<size_t>(p - d));
      debut_ = static_cast<size_t>(p - tampon_.data()) + 1;
      apres_cr_ = *p == '\r';
      return true;
    }
    if (!remplir()) {
      // The last line has no end of its own.
      ligne = std::string_view(tampon_.data() + debut_, fin_ - debut_);
      debut_ = fin_;
      return !ligne.empty();
    }
  }
}

bool Fichier_Lecture::remplir() {
  if (epuise_) return false;
  const size_t reste = fin_ - debut_;
  if (debut_ > 0) std::memmove(tampon_.data(), tampon_.data() + debut_, reste);
  debut_ = 0;
  fin_ = reste;
  if (fin_ == tampon_.size()) tampon_.resize(tampon_.empty() ? size_t{1} << 16 : tampon_.size() * 2);
  const size_t n = puiser(tampon_.data() + fin_, tampon_.size() - fin_);
  if (n == 0) {
    epuise_ = true;
    return false;
  }
  fin_ += n;
  return true;
}

}  // namespace orvalis
