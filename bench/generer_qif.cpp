// orvalis-generer-qif LIGNES [us|q4] [GRAINE] > FICHIER: a realistic QIF file in francs of exactly
// LIGNES lines, its amounts in the US form (Quicken 98/2000) or the Quicken 4/6 form.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "bench/Generateur_QIF.h"

namespace {

template <typename T>
bool nombre(std::string_view texte, T& valeur) {
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return erreur == std::errc() && fin == texte.data() + texte.size();
}

}  // namespace

int main(int argc, char** argv) {
  orvalis::banc::Options_Generation o;
  const bool bon = (argc >= 2 && argc <= 4) && nombre(argv[1], o.lignes) && o.lignes >= 0 &&
                   (argc < 3 || std::string_view(argv[2]) == "us" || std::string_view(argv[2]) == "q4") &&
                   (argc < 4 || nombre(argv[3], o.graine));
  if (!bon) {
    std::fputs("Usage : orvalis-generer-qif LIGNES [us|q4] [GRAINE] > FICHIER\n", stderr);
    return 2;
  }
  if (argc >= 3 && std::string_view(argv[2]) == "q4") o.forme = orvalis::banc::Forme_Montants::Quicken_4_6;
  const std::string fichier = orvalis::banc::Generer_QIF(o);
  std::string_view reste = fichier;
  while (!reste.empty()) {
    const ssize_t n = ::write(1, reste.data(), reste.size());
    if (n <= 0) return 1;
    reste.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}
