#pragma once
// What the fuzz targets share: a check that stops the process (libFuzzer keeps the input that
// made it fail), a folder of their own under the temporary folder, and a main window, a clock
// and a launcher that need no one.
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/support/Doublures_Muettes.h"

namespace orvalis::fuzz {

// Prints what does not hold and aborts.
void exiger(bool condition, std::string_view ce_qui_doit_tenir);

// A folder created at the first call and removed when the process ends.
const std::string& dossier_travail();

std::string lire(const std::string& chemin);
void ecrire(const std::string& chemin, std::string_view octets);
bool existe(const std::string& chemin);
void effacer(const std::string& chemin);

// Lines as the run reads them: each ends at CR, CR LF or a lone LF; a last line may lack its end.
int64_t nombre_lignes(std::string_view octets);

using test::Fenetre_Muette;
using test::Horloge_Arretee;
using test::Lanceur_Inerte;

}  // namespace orvalis::fuzz
