#pragma once
// orvalis-convert: each file named on the command line is one conversion run, exactly what the main
// window's OK does with that file selected. Exit status: 0 every run ended normally without a fault
// message; 3 every run ended normally but some lines could not be converted, or the second reading
// of a new file found differences; 1 at least one run did not end normally; 2 the command line is wrong.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Systeme.h"

namespace orvalis {

// What the command line's main gives besides the system: the process's current folder and its
// standard outputs.
struct Environnement_Ligne_Commande {
  Systeme& systeme;
  std::string dossier_courant;  // UTF-8, absolute
  bool erreur_est_terminal = false;
  std::function<void(std::string_view)> sortie_standard, sortie_erreur;
};

enum Code_Sortie : int {
  Sortie_Reussie = 0,
  Sortie_Echec = 1,
  Sortie_Ligne_Commande = 2,
  Sortie_Fautes_Signalees = 3,
};

int Conversion_ligne_commande(const std::vector<std::string>& arguments, Environnement_Ligne_Commande& env);

}  // namespace orvalis
