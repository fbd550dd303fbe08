/*
 * Creates a uniquely named folder for a test and removes it at the end, with helpers that read,
 * write and list files as raw bytes. Paths are held as UTF-8 and converted at each call into the
 * file system. The helpers that read and write throw on failure, so a test stops there.
 */
#include "support/Dossier_Temporaire.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/Chemins_Utf8.h"

namespace orvalis::test {

namespace fs = std::filesystem;

Dossier_Temporaire::Dossier_Temporaire() {
  std::random_device alea;
  const fs::path base = fs::temp_directory_path();
  // An error counts as a failed try like a name already taken, so a folder that cannot be written
  // ends in the exception after 100 names.
  for (int essai = 0; essai < 100; ++essai) {
    const fs::path dossier = base / ("orvalis-test-" + std::to_string(alea()));
    std::error_code e;
    // create_directory reports false for a folder already there: another test's.
    if (fs::create_directory(dossier, e)) {
      chemin_ = texte_utf8(dossier);
      return;
    }
  }
  throw std::runtime_error("no temporary folder");
}

Dossier_Temporaire::~Dossier_Temporaire() {
  std::error_code e;
  const fs::path dossier = chemin_utf8(chemin_);
  // A test may have taken away the right to write here, and on POSIX nothing can be removed from
  // such a folder. The folder itself comes first, then what it holds.
  fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::add, e);
  for (const auto& entree : fs::recursive_directory_iterator(dossier, e))
    fs::permissions(entree.path(), fs::perms::owner_all, fs::perm_options::add, e);
  fs::remove_all(dossier, e);
}

std::string lire_fichier(const std::string& chemin) {
  std::ifstream f(chemin_utf8(chemin), std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + chemin);
  std::ostringstream s;
  // An empty file marks the text stream as failed, but the result is still the empty string.
  s << f.rdbuf();
  return s.str();
}

void ecrire_fichier(const std::string& chemin, std::string_view octets) {
  std::ofstream f(chemin_utf8(chemin), std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  if (!f) throw std::runtime_error("cannot write " + chemin);
}

bool fichier_existe(const std::string& chemin) {
  return fs::exists(chemin_utf8(chemin));
}

std::map<std::string, std::string> contenu_dossier(const std::string& dossier) {
  // The map sorts by path, so two snapshots compare equal whatever order the system lists the
  // files in.
  std::map<std::string, std::string> r;
  for (const auto& f : fs::recursive_directory_iterator(chemin_utf8(dossier)))
    if (f.is_regular_file()) r[texte_utf8(f.path())] = lire_fichier(texte_utf8(f.path()));
  return r;
}

std::string crlf(std::initializer_list<std::string_view> lignes) {
  std::string r;
  for (const auto l : lignes) {
    r += l;
    r += "\r\n";
  }
  return r;
}

}  // namespace orvalis::test
