#pragma once
// One input line handed to the procedure of the section in hand. The run's loop and a part of the
// run converted on another thread (engine/Conversion_Parallele.h) go through the same dispatch.
#include "engine/Compte_Bourse.h"
#include "engine/Etat.h"
#include "engine/Lignes_Bancaires.h"
#include "engine/Listes.h"

namespace orvalis {

// A "!" line: a list's header opens the list; any other ends a list. Another account's header
// ends an investment section; with securities in francs an investment header too is written by
// the bank dispatch, which starts the section again.
void Traiter_entete(Contexte& c);

// Only a header is looked at for its kind: the other lines go straight to the procedure of the
// section in hand (which the end of an account's block in a list may change). An investment record
// takes the lines after its first one itself, leaving the index on its last.
inline void Traiter_ligne(Contexte& c, char code) {
  const Etat_Execution& e = c.execution;
  if (code == '!')
    Traiter_entete(c);
  else if (e.Section_Liste)
    Traitement_Ligne_Liste(c);
  else if (e.Section_Bourse != 0)
    Traitement_Compte_Bourse(c);
  else
    Traitement_Ligne_Bancaire(c);
}

}  // namespace orvalis
