#include "engine/Lecture_Source.h"

#include <algorithm>
#include <cstring>

#include "base/Faute.h"
#include "engine/Coupe_Lignes.h"

namespace orvalis {
namespace {

// Room made at once for a file of known size, up to a bound, so that a huge file still reaches the
// count of its lines instead of failing for memory. A block is read at most Bloc_Maximum large, so
// that only the memory its bytes need is touched, and at least Bloc_Minimum beyond the size told.
constexpr size_t Reserve_Maximum = size_t{64} << 20;
constexpr size_t Bloc_Maximum = size_t{1} << 20;
constexpr size_t Bloc_Minimum = size_t{1} << 16;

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
    // The room only grows: its bytes beyond rempli_ are not the file's until read into.
    if (t_.size() < rempli_ + bloc) t_.resize(rempli_ + bloc);
    const size_t n = source_.lire_bloc(t_.data() + rempli_, bloc);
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
  }

  Fichier_Lecture& source_;
  Tableau_Lignes& table_;
  Octets_Bruts& t_;
  const int64_t maximum_;
  size_t rempli_ = 0;     // bytes of t_ read from the file, the rest being room for the next block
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

Octets_Bruts Lire_fichier_entier(Fichier_Lecture& fichier) {
  // The size told and one byte, so that a file read whole meets its end within the room made.
  Octets_Bruts octets(static_cast<size_t>(fichier.taille()) + 1);
  size_t lus = 0;
  for (size_t n; (n = fichier.lire_bloc(octets.data() + lus, octets.size() - lus)) > 0;) {
    lus += n;
    if (lus == octets.size()) octets.resize(octets.size() * 2);
  }
  octets.resize(lus);
  return octets;
}

}  // namespace orvalis
