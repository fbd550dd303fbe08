#pragma once
// Files as the logic uses them. Paths are Windows-1252 texts; an implementation turns them into the
// system's names. Every failure raises a Faute marked as a file fault, with the platform's number.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvalis {

class Fichier_Lecture {
 public:
  virtual ~Fichier_Lecture() = default;
  // The next line without its end (CR, CR LF or a lone LF); false once every line has been read.
  virtual bool lire_ligne(std::string& ligne) = 0;
  virtual void fermer() = 0;
};

class Fichier_Ecriture {
 public:
  virtual ~Fichier_Ecriture() = default;
  // A piece of a line: the next text written continues it.
  virtual void ecrire(std::string_view morceau) = 0;
  // The text, then CR LF.
  void ecrire_ligne(std::string_view texte) {
    ecrire(texte);
    ecrire("\r\n");
  }
  // Everything written is in the file once this returns.
  virtual void fermer() = 0;
};

class Systeme_Fichiers {
 public:
  virtual ~Systeme_Fichiers() = default;
  virtual std::unique_ptr<Fichier_Lecture> ouvrir_lecture(const std::string& chemin) = 0;
  // Created, or emptied when it exists.
  virtual std::unique_ptr<Fichier_Ecriture> ouvrir_ecriture(const std::string& chemin) = 0;
  // The bare name of a normal file at that path, or an empty text.
  virtual std::string existe(const std::string& chemin) = 0;
  virtual void supprimer(const std::string& chemin) = 0;
  // Replaces the destination in one step when it exists.
  virtual void renommer(const std::string& de, const std::string& vers) = 0;
  // True when both paths name the same existing file (a link included).
  virtual bool meme_fichier(const std::string& a, const std::string& b) = 0;
  // The folder, the separator unless the folder already ends with it, and the name.
  virtual std::string joindre(const std::string& dossier, const std::string& nom) const = 0;
  // The folder that the settings name by default for the new file and the report.
  virtual std::string dossier_temporaire() const = 0;
};

}  // namespace orvalis
