#pragma once
// The input's lines in one text, the file's bytes as they were read, line ends included: one
// allocation for the whole file instead of one per line, and no copy of a line. Each line is kept as
// where it starts and ends in that text, which holds at most 4 GiB (Octets_Maximum).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Octets_Bruts.h"

namespace orvalis {

class Tableau_Lignes {
 public:
  static constexpr size_t Octets_Maximum = UINT32_MAX;
  // Where a line starts and ends in the bytes, its end excluded.
  struct Etendue {
    uint32_t debut, fin;
  };

  Tableau_Lignes() = default;
  // Implicit, so that a table can be set from a list of lines.
  Tableau_Lignes(const std::vector<std::string>& lignes) {  // NOLINT(google-explicit-constructor)
    for (const std::string& l : lignes) ajouter(l);
  }

  Tableau_Lignes(const Tableau_Lignes&) = default;
  Tableau_Lignes& operator=(const Tableau_Lignes&) = default;
  // A table moved from is empty, its next line starting the text again.
  Tableau_Lignes(Tableau_Lignes&& autre) noexcept
      : texte_(std::move(autre.texte_)),
        lignes_(std::move(autre.lignes_)),
        suivante_(std::exchange(autre.suivante_, 0)) {
    autre.clear();
  }
  Tableau_Lignes& operator=(Tableau_Lignes&& autre) noexcept {
    texte_ = std::move(autre.texte_);
    lignes_ = std::move(autre.lignes_);
    suivante_ = std::exchange(autre.suivante_, 0);
    autre.clear();
    return *this;
  }
  ~Tableau_Lignes() = default;

  void clear() {
    texte_.clear();
    lignes_.clear();
    suivante_ = 0;
  }
  // Room for `lignes` lines of `octets` bytes in all. When both must grow and fill a large zone
  // together, they share one: the places then lie in the large page that holds the bytes.
  void reserve(size_t lignes, size_t octets) {
    const size_t places = lignes * sizeof(Etendue);
    if (texte_.capacity() < octets && lignes_.capacity() < lignes && octets + places >= Zone_Minimum) {
      const std::shared_ptr<Zone_Commune> zone = Zone_Commune::faire(octets, places);
      Octets_Bruts texte{Allocateur_Sans_Remplissage<char>(zone, 0)};
      Places places_neuves{Allocateur_Sans_Remplissage<Etendue>(zone, 1)};
      texte.reserve(octets);
      places_neuves.reserve(lignes);
      texte.assign(texte_.begin(), texte_.end());
      places_neuves.assign(lignes_.begin(), lignes_.end());
      texte_ = std::move(texte);
      lignes_ = std::move(places_neuves);
      return;
    }
    lignes_.reserve(lignes);
    texte_.reserve(octets);
  }
  // A line after the others, with an LF of its own.
  void ajouter(std::string_view ligne) {
    texte_.insert(texte_.end(), ligne.begin(), ligne.end());
    terminer_ligne(texte_.size(), false);
    texte_.push_back('\n');
  }
  // The bytes themselves, for a reading that puts the file there and then says where its lines end.
  Octets_Bruts& octets() { return texte_; }
  // The next line ends at `fin` of the bytes (below Octets_Maximum), by CR LF when `crlf`, else by
  // one byte or the text's end.
  void terminer_ligne(size_t fin, bool crlf) {
    lignes_.push_back({suivante_, static_cast<uint32_t>(fin)});
    suivante_ = static_cast<uint32_t>(fin + 1 + static_cast<size_t>(crlf));
  }
  // Lines after the others, whose places a reader found in the bytes itself, the one after them to
  // start at `suivante`.
  void ajouter_lignes(const Etendue* debut, const Etendue* fin, size_t suivante) {
    lignes_.insert(lignes_.end(), debut, fin);
    suivante_ = static_cast<uint32_t>(suivante);
  }
  // Where a line after the last one would start.
  size_t fin_des_lignes() const { return suivante_; }

  size_t size() const { return lignes_.size(); }
  bool empty() const { return lignes_.empty(); }
  // Line i + 1 of the file.
  std::string_view operator[](size_t i) const {
    const Etendue e = lignes_[i];
    return {texte_.data() + e.debut, e.fin - e.debut};
  }

 private:
  using Places = std::vector<Etendue, Allocateur_Sans_Remplissage<Etendue>>;

  Octets_Bruts texte_;
  Places lignes_;
  uint32_t suivante_ = 0;
};

}  // namespace orvalis
