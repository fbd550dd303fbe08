#pragma once
// The fault protocol of a procedure with a handler: set its name, run its body, and on a fault tell
// the user through Traitement_des_erreurs under that same name and return normally. File faults are
// not cleared here: they stop the run in the driver.
#include <string>
#include <string_view>

#include "base/Faute.h"
#include "errors/Rapport_Fautes.h"
#include "errors/Traitement_des_erreurs.h"

namespace orvalis {

// A fault found without being raised, told as the handler tells one raised under `nom`: a file
// forced into the other form meets one at every amount, and raising one costs thousands of
// instructions.
inline void Signaler_sous_gestionnaire(Rapport_Fautes& r, std::string_view nom, const Faute& f) {
  r.Procédure_Courante() = nom;
  Traitement_des_erreurs(r, nom, f);
}

// The same for a fault of a number alone (the platform's words, no path), made once rather than at
// every call.
void Signaler_sous_gestionnaire(Rapport_Fautes& r, std::string_view nom, Numero_Faute numero);

// `nom` is the procedure's name as Windows-1252 text, held for the whole program (a static text):
// the name in hand is a view of it, not a copy made at every call.
template <class Corps>
void Sous_gestionnaire(Rapport_Fautes& r, std::string_view nom, Corps&& corps) {
  r.Procédure_Courante() = nom;
  try {
    corps();
  } catch (const Faute& f) {
    if (f.de_fichier()) throw;
    Traitement_des_erreurs(r, nom, f);
  }
}

}  // namespace orvalis
