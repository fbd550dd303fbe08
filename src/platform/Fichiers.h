#pragma once
// Files as the logic uses them. Paths are Windows-1252 texts; an implementation turns them into the
// system's names. Every failure raises a Faute marked as a file fault, with the platform's number.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Copie_Courte.h"

namespace orvalis {

// The buffer and the line ends are handled here; an implementation only hands over the file's bytes.
class Fichier_Lecture {
 public:
  virtual ~Fichier_Lecture() = default;
  // The next line without its end (CR, CR LF or a lone LF), valid until the next call; false once
  // every line has been read.
  bool lire_ligne(std::string_view& ligne);
  bool lire_ligne(std::string& ligne) {
    std::string_view vue;
    const bool lue = lire_ligne(vue);
    ligne.assign(vue);
    return lue;
  }
  // Up to n of the file's next bytes, 0 at its end, for a reader that finds the lines itself in large
  // blocks (never after lire_ligne).
  size_t lire_bloc(char* octets, size_t n) { return puiser(octets, n); }
  virtual void fermer() = 0;
  // The file's size in bytes when it was opened, 0 when unknown: room can be made at once.
  virtual uint64_t taille() const = 0;

 protected:
  // The line buffer is made by the first line read: a file read in blocks or whole needs none.
  Fichier_Lecture() = default;
  // Up to n of the file's next bytes; 0 at its end. A failure is a file fault.
  virtual size_t puiser(char* octets, size_t n) = 0;

 private:
  // Keeps the unfinished line at the start of the buffer, which grows for a line longer than
  // itself, and reads after it; false at the end of the file.
  bool remplir();

  std::vector<char> tampon_;
  size_t debut_ = 0, fin_ = 0;
  bool apres_cr_ = false;  // a CR ended the last line: an LF right after it belongs to that end
  bool epuise_ = false;
};

// Pieces are gathered in a buffer here and handed to the implementation in large blocks.
class Fichier_Ecriture {
 public:
  virtual ~Fichier_Ecriture() = default;
  // The buffer's size: the longest text that place() can make room for.
  static constexpr size_t Taille_Tampon = size_t{1} << 16;

  // A piece of a line: the next text written continues it.
  void ecrire(std::string_view morceau) {
    if (morceau.size() <= Taille_Tampon - rempli_) {
      copier_court(tampon_.get() + rempli_, morceau.data(), morceau.size());
      rempli_ += morceau.size();
    } else {
      ecrire_long(morceau);
    }
  }
  // The text, then CR LF: one test of the room for both.
  void ecrire_ligne(std::string_view texte) {
    if (texte.size() + 2 <= Taille_Tampon - rempli_) {
      char* vers = tampon_.get() + rempli_;
      copier_court(vers, texte.data(), texte.size());
      vers[texte.size()] = '\r';
      vers[texte.size() + 1] = '\n';
      rempli_ += texte.size() + 2;
    } else {
      ecrire_ligne_longue(texte);
    }
  }
  // Room for `n` bytes (at most Taille_Tampon) at the end of what is written, so that a short line
  // is composed straight in the buffer; the bytes count once avancer() takes them.
  char* place(size_t n) {
    if (n > Taille_Tampon - rempli_) vider();
    return tampon_.get() + rempli_;
  }
  void avancer(size_t n) { rempli_ += n; }
  // Bytes gathered elsewhere, handed to the system as they are after what the buffer holds.
  void ecrire_tel_quel(std::string_view octets) {
    vider();
    deverser(octets.data(), octets.size());
    remis_ += octets.size();
  }
  // The bytes handed to the system so far, which a reader of the file can already read; and all
  // those written, the buffer's included.
  uint64_t remis() const { return remis_; }
  uint64_t ecrits() const { return remis_ + rempli_; }
  // Everything written is in the file once this returns.
  virtual void fermer() = 0;
  // Everything written is on the disk once this returns, so that a file that replaces another one
  // survives a power cut.
  virtual void synchroniser() = 0;

 protected:
  Fichier_Ecriture() : tampon_(std::make_unique_for_overwrite<char[]>(Taille_Tampon)) {}
  // The buffer given by the implementation (Taille_Tampon bytes), which may take it back in exchange
  // for another one, its bytes with it.
  explicit Fichier_Ecriture(std::unique_ptr<char[]> tampon) : tampon_(std::move(tampon)) {}
  const char* tampon() const { return tampon_.get(); }
  std::unique_ptr<char[]> echanger_tampon(std::unique_ptr<char[]> autre) {
    std::swap(tampon_, autre);
    return autre;
  }
  // Hands bytes to the system; a failure is a file fault.
  virtual void deverser(const char* octets, size_t n) = 0;
  // Hands over what the buffer holds.
  void vider() {
    const size_t n = rempli_;
    rempli_ = 0;
    deverser(tampon_.get(), n);
    remis_ += n;
  }

 private:
  // Out of line, so that the short pieces' path saves no registers for them.
  void ecrire_long(std::string_view morceau);
  void ecrire_ligne_longue(std::string_view texte);

  std::unique_ptr<char[]> tampon_;
  size_t rempli_ = 0;
  uint64_t remis_ = 0;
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
  // The same, but false without a fault when nothing is at that path (where supprimer's fault is
  // Fichier_introuvable): a run clears the names it writes under at every start, and a fault
  // raised costs a hundred times the call.
  virtual bool supprimer_present(const std::string& chemin);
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
