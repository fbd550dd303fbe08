#pragma once
// The system's own files, each operation overridable: the base of the stand-ins that change one
// thing (a temporary folder of the test's own, a disk that fills).
#include <memory>
#include <string>

#include "Systeme_Essai.h"

namespace orvalis::test {

class Fichiers_Relais : public Systeme_Fichiers {
 public:
  std::unique_ptr<Fichier_Lecture> ouvrir_lecture(const std::string& c) override { return systeme.ouvrir_lecture(c); }
  std::unique_ptr<Fichier_Ecriture> ouvrir_ecriture(const std::string& c) override {
    return systeme.ouvrir_ecriture(c);
  }
  std::string existe(const std::string& c) override { return systeme.existe(c); }
  void supprimer(const std::string& c) override { systeme.supprimer(c); }
  bool supprimer_present(const std::string& c) override { return systeme.supprimer_present(c); }
  void renommer(const std::string& de, const std::string& vers) override { systeme.renommer(de, vers); }
  bool meme_fichier(const std::string& a, const std::string& b) override { return systeme.meme_fichier(a, b); }
  std::string joindre(const std::string& d, const std::string& n) const override { return systeme.joindre(d, n); }
  std::string dossier_temporaire() const override { return systeme.dossier_temporaire(); }

  Fichiers_Systeme systeme;
};

// The system's files with a temporary folder of the test's own.
class Fichiers_Temporaire_Fixe final : public Fichiers_Relais {
 public:
  explicit Fichiers_Temporaire_Fixe(std::string temporaire) : temporaire_(std::move(temporaire)) {}
  std::string dossier_temporaire() const override { return temporaire_; }

 private:
  std::string temporaire_;
};

}  // namespace orvalis::test
