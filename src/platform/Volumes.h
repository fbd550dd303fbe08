#pragma once
// The volumes of the machine as the drive lists show them.
#include <memory>
#include <string>
#include <vector>

namespace orvalis {

struct Volume {
  std::string texte;   // as the drive list shows it (Windows-1252)
  std::string racine;  // its top folder (Windows-1252)
  std::string nom;     // how a message names it: "Unité " + nom + " non disponible !"
};

class Volumes {
 public:
  virtual ~Volumes() = default;
  // The volumes, the system's own first.
  virtual std::vector<Volume> lister() = 0;
  // Raises fault 68 when the volume's top folder cannot be read (no medium, a device gone).
  virtual void ouvrir(const Volume& volume) = 0;
};

// The volumes of the machine the program runs on.
std::unique_ptr<Volumes> Volumes_de_la_machine();

}  // namespace orvalis
