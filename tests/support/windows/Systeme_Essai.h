#pragma once
// The system's own file layer and a settings folder inside a test's folder, on Windows.
#include <filesystem>
#include <string>

#include "platform/Chemins_Utf8.h"
#include "platform/Dossier_Parametres.h"
#include "platform/windows/Fichiers_Windows.h"

namespace orvalis::test {

using Fichiers_Systeme = Fichiers_Windows;

// <dossier>\orvalis in place of the Windows directory, which always exists: made here when it can be.
class Dossier_Parametres_Sous final : public Dossier_Parametres {
 public:
  explicit Dossier_Parametres_Sous(const std::string& dossier) : chemin_(dossier + "\\orvalis") {}
  std::string chemin() override {
    std::error_code e;
    std::filesystem::create_directories(chemin_utf8(chemin_), e);
    return chemin_;
  }

 private:
  std::string chemin_;
};

// A folder's read-only mark does not keep files from being made in it on Windows; a file held
// open by another program is what stops a write there (test_fichiers_tenus_windows.cpp).
inline bool interdire_ecriture(const std::string&) {
  return false;
}
constexpr const char* Ecriture_Non_Interdite = "a read-only folder does not stop writing on Windows";

// Windows keeps its named pipes out of the folders, and a symbolic link needs a privilege that a
// user does not have: the cases of a pipe or a link in a file's place are POSIX's.
inline bool creer_tube(const std::string&) {
  return false;
}
constexpr bool Tubes_Et_Liens_Symboliques = false;

}  // namespace orvalis::test
