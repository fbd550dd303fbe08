#pragma once
// The input's lines, kept end to end in one text: one allocation for the whole file instead of one
// per line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

class Tableau_Lignes {
 public:
  Tableau_Lignes() = default;
  // Implicit, so that a table can be set from a list of lines.
  Tableau_Lignes(const std::vector<std::string>& lignes) {  // NOLINT(google-explicit-constructor)
    for (const std::string& l : lignes) ajouter(l);
  }

  void clear() {
    texte_.clear();
    fins_.clear();
  }
  void reserve(size_t lignes, size_t octets) {
    fins_.reserve(lignes);
    texte_.reserve(octets);
  }
  void ajouter(std::string_view ligne) {
    texte_.append(ligne);
    fins_.push_back(texte_.size());
  }
  size_t size() const { return fins_.size(); }
  bool empty() const { return fins_.empty(); }
  // Line i + 1 of the file.
  std::string_view operator[](size_t i) const {
    const size_t debut = i == 0 ? 0 : fins_[i - 1];
    return std::string_view(texte_).substr(debut, fins_[i] - debut);
  }

 private:
  std::string texte_;
  std::vector<size_t> fins_;
};

}  // namespace orvalis
