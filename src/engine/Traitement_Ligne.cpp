/*
 * Sends a header line to the list, investment or bank handling, by its kind and the section state
 * held in the context.
 */
#include "engine/Traitement_Ligne.h"

#include "engine/Creation_Nouvel_Enregistrement.h"
#include "engine/Sections.h"

namespace orvalis {

[[gnu::noinline]] void Traiter_entete(Contexte& c) {
  Etat_Execution& e = c.execution;
  const Genre_Entete genre = Genre_entete(e.Enr);
  e.Memorisees = Entete_memorisees(e.Enr);
  if (genre == Genre_Entete::Liste) {
    Entete_Liste(c);
    return;
  }
  // With Section_Liste set, a header that opens no list goes to the bank handling whatever
  // Section_Bourse holds.
  if (e.Section_Liste) {
    e.Section_Liste = false;
    e.Liste = Genre_Liste::Aucune;
    Traitement_Ligne_Bancaire(c);
    return;
  }
  const bool autre_section =
      genre == Genre_Entete::Transactions || (genre == Genre_Entete::Bourse && Paire_en_francs(e.Choix));
  if (e.Section_Bourse != 0 && !autre_section) {
    Traitement_Compte_Bourse(c);
    return;
  }
  Traitement_Ligne_Bancaire(c);
}

}  // namespace orvalis
