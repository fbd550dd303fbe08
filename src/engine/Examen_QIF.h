#pragma once
// Whether the file chosen is a QIF file at all, told from its bytes and its lines as they are read: a
// NUL byte never stands in a QIF file (a picture, a file of zeros), and a QIF file begins with a "!"
// header or holds at least one "^" that ends a record. A file without any line, or with empty lines
// only, is taken: it converts into an empty file.
#include <string_view>

namespace orvalis {

class Examen_QIF {
 public:
  // The next line of the file. Inline: every line of a run passes here.
  void ligne(std::string_view ligne) {
    if (ligne.empty()) return;
    if (debut_ == Debut::Aucun) debut_ = ligne[0] == '!' ? Debut::Entete : Debut::Autre;
    if (ligne[0] == '^') fin_enregistrement_ = true;
  }
  // A NUL byte was met: the reading stops there.
  void octet_nul() { nul_ = true; }

  bool est_qif() const { return !nul_ && (debut_ != Debut::Autre || fin_enregistrement_); }

 private:
  enum class Debut { Aucun, Entete, Autre };  // the first line that is not empty
  Debut debut_ = Debut::Aucun;
  bool fin_enregistrement_ = false;
  bool nul_ = false;
};

}  // namespace orvalis
