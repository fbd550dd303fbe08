/*
 * Builds a fault from its number, with either the standard words for that number or a description
 * given by the caller.
 */
#include "errors/Faute.h"

#include "platform/Windows1252.h"

namespace orvalis {

std::string description_faute(int32_t numero) {
  switch (numero) {
    case Argument_incorrect: return T("Argument ou appel de procédure incorrect");
    case Depassement_capacite: return T("Dépassement de capacité");
    case Memoire_insuffisante: return T("Mémoire insuffisante");
    case Type_incompatible: return T("Type incompatible");
    case Fichier_introuvable: return T("Fichier introuvable");
    case Erreur_entree_sortie: return T("Erreur d'entrée/sortie de périphérique");
    case Disque_plein: return T("Disque plein");
    case Peripherique_indisponible: return T("Périphérique non disponible");
    case Permission_refusee: return T("Permission refusée");
    case Erreur_acces_chemin: return T("Erreur d'accès au chemin/fichier");
    case Chemin_introuvable: return T("Chemin d'accès introuvable");
    // A number without a case above gets this general text, so the lookup always returns a
    // description.
    default: return T("Erreur définie par l'application ou par l'objet");
  }
}

// The words are looked up from the parameter, not from `numero_`, so the members' declaration
// order does not matter.
Faute::Faute(int32_t numero, bool de_fichier)
    : numero_(numero), description_(description_faute(numero)), de_fichier_(de_fichier) {}

// The description is taken by value, then moved into place; nothing compares it with the number's
// standard words.
Faute::Faute(int32_t numero, std::string description, bool de_fichier)
    : numero_(numero), description_(std::move(description)), de_fichier_(de_fichier) {}

}  // namespace orvalis
