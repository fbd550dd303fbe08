#pragma once
// The second reading of a new file, once it is closed: its bytes are read again by a reader of
// their own and compared with the input record by record. The same records come in the same
// order; every line is the line read, except those that the conversion rewrites:
//
//   amounts  U T $ of bank, cash, card and memorized records; U T $ O of investment records;
//            B L $ of "!Account" blocks; B of "!Type:Cat" and "!Type:Budget"; 6 7 of
//            "!Type:Memorized"    -> the bank amount form of the target, within half a cent of the
//                                   franc value; the splits of a record add up to its total, one
//                                   split taking the rounding difference
//   prices   I lines; price, high and low of "!Type:Prices"
//                                -> within half a unit of the last decimal of their price band
//   dates    D lines for Quicken 4/6 to Quicken 4/6: the space after the apostrophe becomes "0"
//   investment records in francs: the lines in the order D N Y I Q C U T P M O L $, an empty
//            amount line taking the amount worked out from price, quantity and commission; for
//            Quicken 4/6 to Quicken 2000 a U line with T's amount before T
//   securities already in euros: the commission converted, each $ line taking the last U or T
//
// An amount line that holds no number is written as read, and said to be so. Every line of the
// new file ends with CR LF.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tableau_Lignes.h"
#include "platform/Regional.h"

namespace orvalis {

class Compte_Rendu;

// What was found. The differences are handed, as they are found, to the report `compte_rendu` or
// to `ecrire` when one is given (the report's lines, so that a file forced into the other form does
// not hold thousands of them in memory), and only the first `gardees` are kept; without either,
// all of them are kept. Given the report itself, the lines that a forced file has by thousands
// are composed straight in its buffer: a fraction of the cost of a call through `ecrire`, which
// is not called then.
struct Resultat_Relecture {
  int64_t operations = 0;                // records of accounts (bank, card, investment, memorized ...)
  int64_t montants = 0;                  // amounts and prices checked
  int64_t nombre_differences = 0;        // all the differences found
  std::vector<std::string> differences;  // one line each, naming the line of the new file
  Compte_Rendu* compte_rendu = nullptr;
  std::function<void(std::string_view)> ecrire;
  size_t gardees = std::numeric_limits<size_t>::max();

  void ajouter(std::string_view difference) {
    if (compte_rendu != nullptr) {
      ecrire_au_compte_rendu(difference);
    } else if (ecrire) {
      ecrire(difference);
    }
    compter(difference);
  }
  // A difference already handed on: counted, and kept among the first.
  void compter(std::string_view difference) {
    ++nombre_differences;
    if (differences.size() < gardees) differences.emplace_back(difference);
  }

 private:
  void ecrire_au_compte_rendu(std::string_view difference);
};

// `nouveau`: the bytes of the new file; `Choix`: the pair code ("a_plus_d", "a_plus_e",
// "b_plus_e", "c_plus_e"). The regional settings only shape the euro values of the messages.
// The records that most files hold are checked in one pass, and only those that do not conform
// go through the full comparison; with `tout_comparer`, every record does, to the same findings.
// `resultat` comes with its `ecrire` and `gardees` set, or none.
void Relecture_Nouveau_Fichier(Resultat_Relecture& resultat, const Tableau_Lignes& entree, std::string_view nouveau,
                               std::string_view Choix, const Reglages_Numeriques& r, bool tout_comparer = false);
Resultat_Relecture Relecture_Nouveau_Fichier(const Tableau_Lignes& entree, std::string_view nouveau,
                                             std::string_view Choix, const Reglages_Numeriques& r,
                                             bool tout_comparer = false);

// The same second reading, its one-pass walk done as the new file's bytes come, while it is still
// written: each call of avancer() walks the blocks that conform among those it may, and finir(),
// once the file is closed and read whole, ends the walk and compares what remains, to the findings
// of Relecture_Nouveau_Fichier. A block is taken only when nothing past the bytes at hand can change
// its finding; one that cannot be judged yet, or does not conform, waits for the next call.
class Relecture_Progressive {
 public:
  Relecture_Progressive(const Tableau_Lignes& entree, std::string_view Choix, const Reglages_Numeriques& r);
  ~Relecture_Progressive();
  Relecture_Progressive(const Relecture_Progressive&) = delete;
  Relecture_Progressive& operator=(const Relecture_Progressive&) = delete;

  // `debut`: the new file's first bytes, those at hand (each call the same start, as long or longer);
  // the walk goes no further than the input's line `fin`.
  void avancer(std::string_view debut, size_t fin);
  // The input's lines walked so far.
  size_t lignes_marchees() const;
  // `nouveau`: the whole new file, as `debut` began. `resultat` as for Relecture_Nouveau_Fichier.
  void finir(Resultat_Relecture& resultat, std::string_view nouveau);

 private:
  struct Etat;
  std::unique_ptr<Etat> etat_;
};

// The closing line of the report: «Relecture du nouveau fichier : 412 opérations, 1 306 montants,
// tous conformes.», or «..., 2 différences.»; the numbers grouped with the thousands separator G.
std::string Bilan_relecture(const Resultat_Relecture& resultat, const Reglages_Numeriques& r);

}  // namespace orvalis
