#pragma once
#include "base/Faute.h"
#include "platform/Fichiers.h"

namespace orvalis {

// Files on a POSIX system: Windows-1252 paths become UTF-8 names, errno becomes the fault numbers.
class Fichiers_Posix final : public Systeme_Fichiers {
 public:
  std::unique_ptr<Fichier_Lecture> ouvrir_lecture(const std::string& chemin) override;
  std::unique_ptr<Fichier_Ecriture> ouvrir_ecriture(const std::string& chemin) override;
  std::string existe(const std::string& chemin) override;
  void supprimer(const std::string& chemin) override;
  bool supprimer_present(const std::string& chemin) override;
  void renommer(const std::string& de, const std::string& vers) override;
  bool meme_fichier(const std::string& a, const std::string& b) override;
  std::string joindre(const std::string& dossier, const std::string& nom) const override;
  std::string dossier_temporaire() const override;
};

// The fault number for an errno met on a path (ENOENT is 76 when the folder is missing, else 53),
// and the fault that names that path (Windows-1252, as the program names it).
int32_t numero_systeme(int erreur, const std::string& chemin);
Faute faute_systeme(int erreur, const std::string& chemin);

}  // namespace orvalis
