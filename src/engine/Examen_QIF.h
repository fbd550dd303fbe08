#pragma once
// Whether the file chosen is a QIF file at all, told from its lines as they are read: a NUL byte
// never stands in a QIF file (a picture, a file of zeros), and a QIF file begins with a "!" header
// or holds at least one "^" that ends a record. A file without any line, or with empty lines only,
// is taken: it converts into an empty file.
#include <cstring>
#include <string_view>

namespace orvalis {

class Examen_QIF {
 public:
  // The next line of the file; false once a NUL byte was met, so that the reading can stop there.
  // Inline: every line of a run passes here.
  bool ligne(std::string_view ligne) {
    if (ligne.empty()) return true;
    if (std::memchr(ligne.data(), '\0', ligne.size()) != nullptr) {
      nul_ = true;
      return false;
    }
    if (debut_ == Debut::Aucun) debut_ = ligne[0] == '!' ? Debut::Entete : Debut::Autre;
    if (ligne[0] == '^') fin_enregistrement_ = true;
    return true;
  }

  bool est_qif() const { return !nul_ && (debut_ != Debut::Autre || fin_enregistrement_); }

 private:
  enum class Debut { Aucun, Entete, Autre };  // the first line that is not empty
  Debut debut_ = Debut::Aucun;
  bool fin_enregistrement_ = false;
  bool nul_ = false;
};

}  // namespace orvalis
