#pragma once
#include "platform/Fichiers.h"

namespace orvalis {

// Files on Windows: Windows-1252 paths become UTF-16 names, Win32 errors become the fault numbers.
// Files are opened without locking anyone out; a file that another program holds without sharing
// is a permission fault (70).
class Fichiers_Windows final : public Systeme_Fichiers {
 public:
  std::unique_ptr<Fichier_Lecture> ouvrir_lecture(const std::string& chemin) override;
  std::unique_ptr<Fichier_Ecriture> ouvrir_ecriture(const std::string& chemin) override;
  std::string existe(const std::string& chemin) override;
  void supprimer(const std::string& chemin) override;
  bool supprimer_present(const std::string& chemin) override;
  // MoveFileEx, replacing the destination, done on the disk before it returns.
  void renommer(const std::string& de, const std::string& vers) override;
  bool meme_fichier(const std::string& a, const std::string& b) override;
  std::string joindre(const std::string& dossier, const std::string& nom) const override;
  // C:\WINDOWS\TEMP, the folder that the settings name by default.
  std::string dossier_temporaire() const override;
};

}  // namespace orvalis
