#pragma once
// The execution report: header, trace lines, one block per finished transaction, footer; Windows-1252
// text, CR LF line ends. A line may be written in pieces; a line whose first piece was written
// before a fault is ended where it stands, so that the next line starts on a line of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Fichiers.h"

namespace orvalis {

struct Etat_Programme;
struct Etat_Execution;

// "CR_Orvalis_du_5_3_2001_a_9h7.WRI" when CRHD is "O", else "CR_Orvalis.WRI"; a suffix, when given,
// stands before ".WRI".
std::string Nom_compte_rendu(const std::string& CRHD, const std::string& Date_CR, const std::string& Heure_CR,
                             const std::string& suffixe = {});

class Compte_Rendu {
 public:
  explicit Compte_Rendu(Fichier_Ecriture& fichier) : fichier_(fichier) {}

  void morceau(std::string_view texte) {
    fichier_.ecrire(texte);
    entamee_ = true;
  }
  void ligne(std::string_view texte) {
    fichier_.ecrire_ligne(texte);
    entamee_ = false;
  }
  // A whole line that already ends in CR LF, composed by the caller.
  void ligne_entiere(std::string_view texte_et_fin) {
    fichier_.ecrire(texte_et_fin);
    entamee_ = false;
  }
  // Room for a whole line ending in CR LF, composed in place (Fichier_Ecriture::place).
  char* place(size_t n) { return fichier_.place(n); }
  void avancer(size_t n) {
    fichier_.avancer(n);
    entamee_ = false;
  }
  // The same for the first piece of a line, which the caller ends.
  void avancer_morceau(size_t n) {
    fichier_.avancer(n);
    entamee_ = true;
  }
  void terminer_ligne_entamee() {
    if (entamee_) ligne("");
  }
  bool entamee() const { return entamee_; }
  // Goes on from where `autre`, the report of the part of the run just written after this one's
  // lines, stands: its line begun or not, and its last block's number.
  void reprendre(const Compte_Rendu& autre) {
    entamee_ = autre.entamee_;
    numero_ = autre.numero_;
  }

  // The trace of an amount, written in one place for every amount: «Code T -1,234.56 F = », then
  // «-188.21 €» and the line's end. A conversion that fails between the two leaves the line ended
  // after " = ".
  // Pieces copied straight into the file's buffer: composing the line first costs more.
  void trace_francs(std::string_view code, std::string_view francs) {
    morceau("Code ");
    morceau(code);
    morceau(" ");
    morceau(francs);
    morceau(" F = ");
  }
  void trace_euros(std::string_view euros) {
    morceau(euros);
    ligne(" \x80");  // " €" in Windows-1252
  }

  void entete(const Etat_Programme& p, const Etat_Execution& e);
  // « \r\n***** Transaction n° 12 traitée *****\r\n \r\n».
  void bloc_transaction(int32_t Numero_Transaction);
  void pied();

 private:
  // The digits of the last block's number, kept so that the next number, one more, is written by
  // carrying one in them rather than by dividing for each digit.
  struct Numero_Suivi {
    static constexpr size_t Fin = 16;
    int32_t valeur = -1;  // none kept while negative
    size_t debut = Fin;   // the digits are chiffres[debut, Fin); the room after them lets them be
                          // copied by one move of Fin bytes
    char chiffres[2 * Fin]{};
    // Whether `n` is the kept number plus one, its digits then made.
    bool suivant(int32_t n) {
      if (valeur < 0 || int64_t{n} != int64_t{valeur} + 1) return false;
      valeur = n;
      if (chiffres[Fin - 1] != '9')
        ++chiffres[Fin - 1];
      else
        reporter();
      return true;
    }
    // One carried from a last digit 9.
    void reporter();
    void retenir(int32_t n);
  };
  void bloc_general(int32_t Numero_Transaction);

  Fichier_Ecriture& fichier_;
  bool entamee_ = false;
  Numero_Suivi numero_;
};

}  // namespace orvalis
