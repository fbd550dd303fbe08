#pragma once
// A large run's lines converted in parts on other threads, while the run's own thread converts its
// first part, then writes each part's bytes in turn. A part starts after a "^" of a bank section,
// where the run's state is foreseen from the headers and record ends before it; its conversion is
// written only when the run, reaching it, is found in that state. Otherwise, and for a part whose
// conversion met a message (engine/Etat.h, Morceau_Abandonne), the run's own thread converts it
// again: the bytes, the messages and their order are those of a run on one thread.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Compte_Rendu.h"
#include "engine/Ecriture_Memoire.h"
#include "engine/Etat.h"

namespace orvalis {

// Lines debut to fin, and the state foreseen at their start: a bank section, outside any list, the
// split plan starting at debut, no report line begun.
struct Morceau {
  int32_t debut = 1, fin = 0;
  int32_t numero_transaction = 0;  // the records ended before it
  bool autoswitch = false, memorisees = false;
  std::string_view action_bourse;  // the action of the last investment record of a pair in francs
};

// What the headers and record ends before a line tell of the run's state there, walked line by
// line. Lists end at the next header that is not a list's; an "!Account" block that hands its
// records straight to a bank or investment section is not told apart: the state the run then has is
// not the one foreseen, and the run's own thread converts the part.
class Survol {
 public:
  explicit Survol(bool francs) : francs_(francs) {}
  void ligne(std::string_view ligne, char code);
  // After its "^", the next line may start a part.
  bool fin_bancaire(char code) const { return code == '^' && !liste_ && section_ == Section::Banque; }
  Morceau depuis(int32_t debut) const { return {debut, 0, numero_, autoswitch_, memorisees_, action_}; }

 private:
  enum class Section : uint8_t { Autre, Banque, Bourse };
  void entete(std::string_view ligne);

  bool francs_;
  bool liste_ = false, autoswitch_ = false, memorisees_ = false, ouvert_ = false;
  Section section_ = Section::Autre;
  int32_t numero_ = 0;
  std::string_view action_;
};

// The lines 1 to `nombre` of `lignes` cut in parts: the first one of `premier` lines at least, the
// others of `taille` lines at least. `francs`: the pair converts francs (its investment records
// keep their action from one to the next).
class Decoupage {
 public:
  Decoupage(const Tableau_Lignes& lignes, int32_t nombre, bool francs, int32_t premier, int32_t taille)
      : lignes_(lignes), nombre_(nombre), taille_(taille), prochaine_(premier), survol_(francs) {}
  // The next part, its end not yet known (the line before the part after it, or the last line);
  // false after the last one.
  bool suivant(Morceau& m);
  int32_t nombre() const { return nombre_; }
  int32_t taille() const { return taille_; }

 private:
  const Tableau_Lignes& lignes_;
  int32_t nombre_, taille_;
  int32_t prochaine_;  // the part in hand may end from this line
  int32_t ligne_ = 1;  // the next line walked
  Survol survol_;
};

// Every part at once, for a reader that has them all before converting any.
std::vector<Morceau> Decouper_lignes(const Tableau_Lignes& lignes, int32_t nombre, bool francs, int32_t taille);

// Whether the run, with its state `e` and its report `cr`, is in the state foreseen at the start of `m`.
bool Etat_prevu(const Morceau& m, const Etat_Execution& e, const Compte_Rendu& cr);

// Where the conversion of a part leaves the run: copied into the run's state once its bytes are written.
void Reprendre_conversion(Etat_Execution& vers, const Etat_Execution& de);

// What the conversion of a part wrote, and the state it ended in.
struct Morceau_Converti {
  std::unique_ptr<Ecriture_Memoire> nouveau, rapport;
  std::unique_ptr<Compte_Rendu> compte_rendu;
  std::unique_ptr<Etat_Execution> fin;
  std::string_view procedure;  // the procedure in hand at its end
  // The lines that investment records took after their first one, first and last of each run: the
  // progress is told at the others, as the run's loop tells it.
  std::vector<std::pair<int32_t, int32_t>> prises;
};

class Conversion_Parallele {
 public:
  // Threads for the parts after the first one, started at once and waiting for demarrer(): they
  // may start while the input is read. They convert under copies of `p` and of the run's pair in
  // `e`, and read its lines there, which stay as they are from demarrer() until this object ends.
  Conversion_Parallele(const Etat_Programme& p, const Etat_Execution& e, Services& s, int travailleurs);
  // `decoupage` has given the second part, `deuxieme`; one of the threads finds the others as the
  // rest convert them. Once only.
  void demarrer(const Decoupage& decoupage, const Morceau& deuxieme);
  ~Conversion_Parallele();
  Conversion_Parallele(const Conversion_Parallele&) = delete;
  Conversion_Parallele& operator=(const Conversion_Parallele&) = delete;

  // Whether the run has a part k, waited for until its lines are known; then morceau(k) tells them.
  bool existe(size_t k);
  const Morceau& morceau(size_t k) const { return morceaux_[k]; }
  // Part k (from 1) as another thread converted it, waited for; null when the run's own thread is to
  // convert it: no other thread had taken it (none will now), or its conversion met a message.
  const Morceau_Converti* prendre(size_t k);
  // What prendre(k) gave.
  const Morceau_Converti* converti(size_t k) const { return &convertis_[k]; }
  // Part k written, or converted by the run's own thread: its room goes to the parts after it.
  void rendre(size_t k);
  // The most parts the lines can make.
  size_t capacite() const { return capacite_ + 1; }

 private:
  // Au_Fil: the run's thread converts it; Repris: the same, taken back from a thread that had it.
  enum Etat_Morceau : uint8_t { Libre, En_Cours, Converti, Abandonne, Au_Fil, Repris };
  struct Travailleur;

  void commencer(Travailleur& t);
  void decouper_et_travailler(Travailleur& t);
  void travailler(Travailleur& t);
  void finir_travail();
  bool convertir(Travailleur& t, const Morceau& m, Morceau_Converti& r);

  const Etat_Programme& programme_;
  const Etat_Execution& execution_;
  Services& services_;
  std::optional<Decoupage> decoupage_;
  size_t capacite_ = 0;  // the most parts the lines can make
  std::unique_ptr<Morceau[]> morceaux_;
  std::unique_ptr<std::atomic<uint8_t>[]> etats_;
  std::atomic<bool> demarre_{false};             // demarrer() has been called
  alignas(64) std::atomic<size_t> publies_{0};   // the parts before the publies_-th have their lines known
  std::atomic<bool> tous_publies_{false};        // publies_ is the number of parts
  alignas(64) std::atomic<size_t> prochain_{1};  // the next part a thread may take
  alignas(64) std::atomic<size_t> rendus_{0};    // the parts written: the threads keep within reach of them
  std::atomic<bool> arret_{false};
  std::atomic<size_t> finis_{0};  // the threads that have ended their work
  Reserve_Blocs blocs_;           // the written parts' blocks, for the next ones; outlives convertis_
  std::unique_ptr<Morceau_Converti[]> convertis_;
  std::vector<std::unique_ptr<Travailleur>> travailleurs_;
  std::thread premier_fil_;  // finds the parts, then converts; starts the others
  std::vector<std::thread> autres_fils_;
};

}  // namespace orvalis
