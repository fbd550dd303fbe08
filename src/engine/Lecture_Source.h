#pragma once
// The input read once for the whole run: its bytes straight into the table of lines in blocks as
// large as the file, the line ends found sixteen bytes at a time (CR, CR LF or a lone LF, as
// Fichier_Lecture::lire_ligne finds them), and the lines whose first byte may be a code handed on,
// a few thousand lines at a time, to the checks made before anything is asked: is it a QIF file, in
// which form are its amounts written. The lines after the kept ones are only counted and examined,
// in a buffer that stays the size of a block.
#include <cstddef>
#include <cstdint>

#include "engine/Examen_QIF.h"
#include "engine/Forme_Source.h"
#include "engine/Octets_Bruts.h"
#include "engine/Tableau_Lignes.h"
#include "platform/Fichiers.h"

namespace orvalis {

struct Source_Lue {
  int64_t lignes = 0;  // every line of the file, up to a NUL byte, kept or not
  Examen_QIF examen;
  Formes_Relevees formes;  // of the kept lines
};

// The first `maximum` lines are kept in `table`, which is emptied first.
Source_Lue Lire_source(Fichier_Lecture& source, Tableau_Lignes& table, size_t maximum);

// Every byte of a file, read in blocks as large as the file into room that is not filled first.
Octets_Bruts Lire_fichier_entier(Fichier_Lecture& fichier);

}  // namespace orvalis
