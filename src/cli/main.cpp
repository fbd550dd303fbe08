/*
 * Gathers the system, the current folder and the two standard outputs for the conversion, whose
 * result becomes the exit status.
 */
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli/Conversion_Ligne_Commande.h"
#include "platform/Systeme.h"

namespace {

void ecrire(int fd, std::string_view texte) {
  // write may take only part of the text, so the rest is offered again; an error or a zero count
  // drops it silently.
  while (!texte.empty()) {
    const ssize_t n = ::write(fd, texte.data(), texte.size());
    if (n <= 0) return;
    texte.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::unique_ptr<orvalis::Systeme> systeme = orvalis::Systeme_du_programme();
  std::error_code erreur;
  std::string courant = std::filesystem::current_path(erreur).string();
  // The folder must stay absolute, since relative paths are joined to it.
  if (erreur) courant = "/";
  orvalis::Environnement_Ligne_Commande env{*systeme, courant, ::isatty(2) == 1,
                                            [](std::string_view t) { ecrire(1, t); },
                                            [](std::string_view t) { ecrire(2, t); }};
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return orvalis::Conversion_ligne_commande(arguments, env);
}
