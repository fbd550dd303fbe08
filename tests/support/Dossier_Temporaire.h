#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
// Paths are UTF-8 texts (for the folder itself, plain ASCII on the systems tested, so also the
// program's Windows-1252 text); names are joined with the system's own separator.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace orvalis::test {

// The separator that joins a folder and a name on this system.
inline constexpr char Separateur = static_cast<char>(std::filesystem::path::preferred_separator);

class Dossier_Temporaire {
 public:
  Dossier_Temporaire();
  ~Dossier_Temporaire();
  Dossier_Temporaire(const Dossier_Temporaire&) = delete;
  Dossier_Temporaire& operator=(const Dossier_Temporaire&) = delete;

  const std::string& chemin() const { return chemin_; }
  std::string operator/(std::string_view nom) const { return chemin_ + Separateur + std::string(nom); }

 private:
  std::string chemin_;
};

// Files named by UTF-8 paths.
std::string lire_fichier(const std::string& chemin);
void ecrire_fichier(const std::string& chemin, std::string_view octets);
bool fichier_existe(const std::string& chemin);
// Every file under a folder, by its UTF-8 path, with its bytes: what a run must leave as it was.
std::map<std::string, std::string> contenu_dossier(const std::string& dossier);

// Lines joined with CR LF, each line ended.
std::string crlf(std::initializer_list<std::string_view> lignes);

}  // namespace orvalis::test
