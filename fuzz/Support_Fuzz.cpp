/*
 * Gives the fuzz targets their file helpers, line count and failure check. The first call to
 * dossier_travail creates a randomly named folder, which later calls share and the targets build
 * their paths in. A failed read, write or folder creation goes through exiger and ends the
 * process, while existence tests and deletions ignore errors.
 */
#include "fuzz/Support_Fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace orvalis::fuzz {

void exiger(bool condition, std::string_view ce_qui_doit_tenir) {
  if (condition) return;
  std::fprintf(stderr, "does not hold: %.*s\n", static_cast<int>(ce_qui_doit_tenir.size()), ce_qui_doit_tenir.data());
  std::abort();
}

namespace {

class Dossier {
 public:
  Dossier() {
    // /dev/shm when there is one: many runs a second write there without touching a disk.
    std::error_code e;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", e)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::random_device alea;
    for (int essai = 0; essai < 100 && chemin.empty(); ++essai) {
      const std::filesystem::path dossier = base / ("orvalis-fuzz-" + std::to_string(alea()));
      // create_directory returns false when the folder already exists, so chemin stays empty and
      // the loop draws another number.
      if (std::filesystem::create_directory(dossier, e)) chemin = dossier.string();
    }
    exiger(!chemin.empty(), "a temporary folder can be created");
  }
  ~Dossier() {
    std::error_code e;
    std::filesystem::remove_all(chemin, e);
  }
  std::string chemin;
};

}  // namespace

const std::string& dossier_travail() {
  static const Dossier dossier;
  return dossier.chemin;
}

std::string lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  exiger(static_cast<bool>(f), "the file can be read back");
  std::ostringstream s;
  // An empty file sets failbit on s, not on f, and str() then returns an empty text.
  s << f.rdbuf();
  return s.str();
}

void ecrire(const std::string& chemin, std::string_view octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  exiger(static_cast<bool>(f), "the input file can be written");
}

bool existe(const std::string& chemin) {
  std::error_code e;
  return std::filesystem::exists(chemin, e);
}

void effacer(const std::string& chemin) {
  // The error code keeps the removal of a missing file from throwing.
  std::error_code e;
  std::filesystem::remove(chemin, e);
}

int64_t nombre_lignes(std::string_view octets) {
  int64_t n = 0;
  for (size_t i = 0; i < octets.size(); ++i) {
    if (octets[i] == '\r') {
      ++n;
      if (i + 1 < octets.size() && octets[i + 1] == '\n') ++i;
    } else if (octets[i] == '\n') {
      ++n;
    }
  }
  // Counts a last line without an end: "a\r\nb" gives 1 in the loop and 2 here, while an empty
  // text stays at 0.
  if (!octets.empty() && octets.back() != '\r' && octets.back() != '\n') ++n;
  return n;
}

}  // namespace orvalis::fuzz
