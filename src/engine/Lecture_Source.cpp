#include "engine/Lecture_Source.h"

#include <algorithm>
#include <cstring>
#include <memory>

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
      : source_(source), table_(table), t_(table.octets()), maximum_(maximum) {}

  Source_Lue lire() {
    table_.clear();
    attendu_ = source_.taille() + 1;
    // A line takes at least its end's byte, but the last one.
    table_.reserve(static_cast<size_t>(std::min<uint64_t>(attendu_, maximum_)),
                   static_cast<size_t>(std::min<uint64_t>(attendu_, Reserve_Maximum)));
    for (bool fin = false; !fin;) {
      fin = !puiser();
      if (nul_) break;
      // A CR last of what is read may be the first half of CR LF: it waits for the next block.
      const size_t limite = !fin && t_[rempli_ - 1] == '\r' ? rempli_ - 1 : rempli_;
      if (!plein_) plein_ = !garder(limite);
      if (plein_) compter(limite);
      if (fin && coupe_.debut < rempli_) derniere_ligne();
      if (!fin && table_.size() >= maximum_) recycler();
    }
    t_.resize(table_.size() >= maximum_ ? std::min(table_.fin_des_lignes(), rempli_) : rempli_);
    if (fin_enregistrement_) lu_.examen.fin_enregistrement();
    lu_.lignes = static_cast<int64_t>(table_.size() + au_dela_);
    lu_.formes = releve_.formes();
    return lu_;
  }

 private:
  using Etendue = Tableau_Lignes::Etendue;
  // The lines' places are written in the reader's own room, and added to the table thousands at a
  // time. A line takes at least its end's byte: the lines ended in as many bytes as there are places
  // always find room, so that no line has to ask for it.
  static constexpr size_t Places = 8192;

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
    if (table_.size() < maximum_ && rempli_ + n >= Tableau_Lignes::Octets_Maximum) throw Faute(Memoire_insuffisante);
    // A NUL byte ends the reading: the file is refused.
    if (std::memchr(t_.data() + rempli_, '\0', n) != nullptr) {
      nul_ = true;
      lu_.examen.octet_nul();
    }
    lu_.examen.octets(t_.data() + rempli_, n);
    if (lu_.examen.commence_par_entete()) releve_.sans_fins_enregistrement();
    rempli_ += n;
    return true;
  }

  // The lines ended in what is held, kept until the table holds `maximum_`; false once it does and
  // bytes are left, whose lines are only counted. Not inline: the walk through the lines has the
  // processor's registers to itself.
  [[gnu::noinline]] bool garder(size_t limite) {
    while (coupe_.vu < limite) {
      const size_t places = std::min(maximum_ - table_.size(), Places);
      if (places == 0) return false;
      // A whole number of pieces as long as there is room for them: only the last bytes of what is
      // held are then looked at in a copy.
      const size_t fenetre = places >= Morceau_Coupe ? places & ~(Morceau_Coupe - 1) : places;
      Etendue* const premiere = places_.get();
      Ligne_Gardee ligne{t_.data(), &releve_.codes_possibles(), premiere, codees_.get()};
      couper(ligne.t, coupe_, std::min(limite, coupe_.vu + fenetre), rempli_, ligne);
      table_.ajouter_lignes(premiere, ligne.ecrite, coupe_.debut);
      lignes_codees(ligne.codee);
    }
    return true;
  }

  // A kept line costs the look at its first byte and the writing of its place. A line whose first
  // byte is a code in some section (a record's end, a header, an amount) is written down as well,
  // without a branch: a third of the lines are, in an order no processor foresees. An empty line's
  // first byte is taken to be its end's, which tells nothing. The members of this object are kept
  // in registers: no function called on the way is given them.
  struct Ligne_Gardee {
    const char* t;
    const Codes_Possibles* possibles;
    Etendue* ecrite;        // the place of the next line
    const Etendue** codee;  // where the next line that may be coded is written down

    [[gnu::always_inline]] bool operator()(size_t debut, size_t fin, bool /*crlf*/) {
      *codee = ecrite;
      codee += (*possibles)[static_cast<unsigned char>(t[debut])];
      *ecrite++ = {static_cast<uint32_t>(debut), static_cast<uint32_t>(fin)};
      return true;
    }
  };

  // The lines written down, in their order, through the codes of the section at hand.
  void lignes_codees(const Etendue* const* fin) {
    const char* const t = t_.data();
    for (const Etendue* const* c = codees_.get(); c != fin; ++c) {
      const Etendue e = **c;
      const Code_Ligne code = releve_.codes()[static_cast<unsigned char>(t[e.debut])];
      if (code != Code_Ligne::Autre) ligne_codee(code, t, e.debut, e.fin);
    }
  }

  // The lines past the kept ones, only counted and looked at for a record's end.
  void compter(size_t limite) {
    Ligne_Comptee ligne{t_.data(), au_dela_, fin_enregistrement_};
    couper(ligne.t, coupe_, limite, rempli_, ligne);
    au_dela_ = ligne.au_dela;
    fin_enregistrement_ = ligne.fin_enregistrement;
  }
  struct Ligne_Comptee {
    const char* t;
    size_t au_dela;
    bool fin_enregistrement;

    [[gnu::always_inline]] bool operator()(size_t debut, size_t /*fin*/, bool /*crlf*/) {
      ++au_dela;
      fin_enregistrement |= t[debut] == '^';
      return true;
    }
  };

  // The line t[debut, fin), whose code is not Autre. Inline: a third of the lines are amounts.
  [[gnu::always_inline]] void ligne_codee(Code_Ligne code, const char* t, size_t debut, size_t fin) {
    if (code == Code_Ligne::Montant) [[likely]] {
      releve_.montant(t + fin, fin - debut - 1, fin >= 16);
    } else if (code == Code_Ligne::Fin_Enregistrement) {
      fin_enregistrement_ = true;
      releve_.sans_fins_enregistrement();
    } else {
      releve_.entete({t + debut, fin - debut});
    }
  }

  // The last line, without an end: it is never empty.
  void derniere_ligne() {
    const char* const t = t_.data();
    const size_t debut = coupe_.debut;
    const Code_Ligne code = releve_.codes()[static_cast<unsigned char>(t[debut])];
    if (table_.size() >= maximum_) {
      ++au_dela_;
      fin_enregistrement_ |= code == Code_Ligne::Fin_Enregistrement;
      return;
    }
    table_.terminer_ligne(rempli_, false);
    if (code != Code_Ligne::Autre) ligne_codee(code, t, debut, rempli_);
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
  const size_t maximum_;
  size_t rempli_ = 0;     // bytes of t_ read from the file, the rest being room for the next block
  uint64_t attendu_ = 0;  // the size the file told, and one byte
  uint64_t lus_ = 0;      // bytes read from the file
  Coupe coupe_;
  std::unique_ptr<Etendue[]> places_ = std::make_unique_for_overwrite<Etendue[]>(Places);
  std::unique_ptr<const Etendue*[]> codees_ = std::make_unique_for_overwrite<const Etendue*[]>(Places);
  Releve_Formes releve_;
  Source_Lue lu_;
  size_t au_dela_ = 0;  // lines past the kept ones
  bool fin_enregistrement_ = false;
  bool plein_ = false;  // the table holds `maximum_` lines, and a line was left after them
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
