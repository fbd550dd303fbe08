// Without libFuzzer: runs a fuzz target once on each file named, or on each file of each folder
// named (the committed seed corpus and the inputs of crashes found), so that every build's tests
// replay them.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> fichiers;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path p(argv[i]);
    if (std::filesystem::is_directory(p)) {
      for (const auto& entree : std::filesystem::directory_iterator(p))
        if (entree.is_regular_file()) fichiers.push_back(entree.path());
    } else {
      fichiers.push_back(p);
    }
  }
  std::sort(fichiers.begin(), fichiers.end());
  for (const auto& f : fichiers) {
    std::ifstream flux(f, std::ios::binary);
    if (!flux) {
      std::fprintf(stderr, "cannot read %s\n", f.string().c_str());
      return 1;
    }
    const std::vector<char> octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
  }
  std::printf("%zu inputs replayed\n", fichiers.size());
  return fichiers.empty() ? 1 : 0;
}
