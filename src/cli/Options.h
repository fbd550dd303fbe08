#pragma once
// The command line of orvalis-convert. Texts stay as typed (UTF-8); the conversion turns them into
// the program's Windows-1252 texts.
#include <optional>
#include <string>
#include <vector>

#include "settings/Versions.h"

namespace orvalis {

struct Options_Ligne_Commande {
  std::string source{Source_Initiale.code};
  std::string cible{Cible_Initiale.code};
  std::optional<std::string> dest, dossier_cr, compte_rendu, horodatage;
  bool remplacer = false;
  bool forcer = false;
  bool silencieux = false;
  bool aide = false;
  bool version = false;
  std::vector<std::string> fichiers;
};

struct Analyse_Options {
  Options_Ligne_Commande options;
  std::string erreur;  // empty when the command line is right
};

Analyse_Options analyser_options(const std::vector<std::string>& arguments);

std::string usage();

}  // namespace orvalis
