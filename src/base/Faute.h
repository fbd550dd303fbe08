#pragma once
// A run-time fault: the platform's error number, its French description (Windows-1252) and a
// help reference. Faults of the file operations are marked: no conversion procedure clears them,
// so that a file that cannot be written stops the run in the driver instead of failing line by line;
// they carry the path concerned, so that the message can say which file or folder is at fault.
#include <cstdint>
#include <exception>
#include <string>

namespace orvalis {

enum Numero_Faute : int32_t {
  Argument_incorrect = 5,
  Depassement_capacite = 6,
  Memoire_insuffisante = 7,
  Type_incompatible = 13,
  Fichier_introuvable = 53,
  Erreur_entree_sortie = 57,
  Disque_plein = 61,
  Peripherique_indisponible = 68,
  Permission_refusee = 70,
  Erreur_acces_chemin = 75,
  Chemin_introuvable = 76,
};

struct Reference_Aide {
  std::string fichier;  // empty: no help topic
  int32_t contexte = 0;
};

class Faute : public std::exception {
 public:
  explicit Faute(int32_t numero, bool de_fichier = false);
  Faute(int32_t numero, std::string description, bool de_fichier);

  int32_t numero() const { return numero_; }
  const std::string& description() const { return description_; }
  const Reference_Aide& aide() const { return aide_; }
  bool de_fichier() const { return de_fichier_; }
  // The path of a file fault (Windows-1252, as the program names it); empty when none is known.
  const std::string& chemin() const { return chemin_; }
  Faute& sur_chemin(std::string chemin) {
    chemin_ = std::move(chemin);
    return *this;
  }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  int32_t numero_;
  std::string description_;
  Reference_Aide aide_;
  bool de_fichier_;
  std::string chemin_;
};

// A fault of a file operation on that path.
inline Faute Faute_fichier(int32_t numero, std::string chemin) {
  Faute faute(numero, true);
  faute.sur_chemin(std::move(chemin));
  return faute;
}

// The platform's own words for an error number ("Dépassement de capacité" for 6).
std::string description_faute(int32_t numero);

}  // namespace orvalis
