#pragma once
// Whether the file chosen is a QIF file at all, told from its bytes and its lines as they are read: a
// NUL byte never stands in a QIF file (a picture, a file of zeros), and a QIF file begins with a "!"
// header or holds at least one "^" that ends a record. A file without any line, or with empty lines
// only, is taken: it converts into an empty file.
#include <cstddef>
#include <string_view>

namespace orvalis {

class Examen_QIF {
 public:
  // The next line of the file, for a reading line by line.
  void ligne(std::string_view ligne) {
    if (ligne.empty()) return;
    premier_octet(ligne[0]);
    if (ligne[0] == '^') fin_enregistrement();
  }

  // For a reading in blocks, which looks at the lines' first bytes in its own way: the bytes as
  // they are read, in order. Only line ends stand before the first line that is not empty, which
  // starts at the first other byte.
  void octets(const char* p, size_t n) {
    for (size_t i = 0; i < n && debut_ == Debut::Aucun; ++i)
      if (p[i] != '\r' && p[i] != '\n') premier_octet(p[i]);
  }
  // A line that begins with "^".
  void fin_enregistrement() { fin_enregistrement_ = true; }
  // A NUL byte was met: the reading stops there.
  void octet_nul() { nul_ = true; }

  bool est_qif() const { return !nul_ && (debut_ != Debut::Autre || fin_enregistrement_); }
  // Record ends tell nothing more to a file that begins with a header.
  bool commence_par_entete() const { return debut_ == Debut::Entete; }

 private:
  // The first byte of the first line that is not empty.
  void premier_octet(char c) {
    if (debut_ == Debut::Aucun) debut_ = c == '!' ? Debut::Entete : Debut::Autre;
  }

  enum class Debut { Aucun, Entete, Autre };  // the first line that is not empty
  Debut debut_ = Debut::Aucun;
  bool fin_enregistrement_ = false;
  bool nul_ = false;
};

}  // namespace orvalis
