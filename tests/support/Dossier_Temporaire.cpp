#include "support/Dossier_Temporaire.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orvalis::test {

Dossier_Temporaire::Dossier_Temporaire() {
  std::string modele = (std::filesystem::temp_directory_path() / "orvalis-test-XXXXXX").string();
  if (::mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp");
  chemin_ = modele;
}

Dossier_Temporaire::~Dossier_Temporaire() {
  std::error_code e;
  std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, e);
  for (const auto& entree : std::filesystem::recursive_directory_iterator(chemin_, e))
    std::filesystem::permissions(entree.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, e);
  std::filesystem::remove_all(chemin_, e);
}

std::string lire_fichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + chemin);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void ecrire_fichier(const std::string& chemin, std::string_view octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  if (!f) throw std::runtime_error("cannot write " + chemin);
}

bool fichier_existe(const std::string& chemin) { return std::filesystem::exists(chemin); }

std::string crlf(std::initializer_list<std::string_view> lignes) {
  std::string r;
  for (const auto l : lignes) {
    r += l;
    r += "\r\n";
  }
  return r;
}

}  // namespace orvalis::test
