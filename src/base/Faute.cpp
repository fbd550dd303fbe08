#include "base/Faute.h"

#include "base/Windows1252.h"

namespace orvalis {

std::string description_faute(int32_t numero) {
  switch (numero) {
    case Argument_incorrect: return en_1252("Argument ou appel de procédure incorrect");
    case Depassement_capacite: return en_1252("Dépassement de capacité");
    case Memoire_insuffisante: return en_1252("Mémoire insuffisante");
    case Type_incompatible: return en_1252("Type incompatible");
    case Fichier_introuvable: return en_1252("Fichier introuvable");
    case Erreur_entree_sortie: return en_1252("Erreur d'entrée/sortie de périphérique");
    case Disque_plein: return en_1252("Disque plein");
    case Peripherique_indisponible: return en_1252("Périphérique non disponible");
    case Permission_refusee: return en_1252("Permission refusée");
    case Erreur_acces_chemin: return en_1252("Erreur d'accès au chemin/fichier");
    case Chemin_introuvable: return en_1252("Chemin d'accès introuvable");
    default: return en_1252("Erreur définie par l'application ou par l'objet");
  }
}

Faute::Faute(int32_t numero, bool de_fichier)
    : numero_(numero), description_(description_faute(numero)), de_fichier_(de_fichier) {}

Faute::Faute(int32_t numero, std::string description, bool de_fichier)
    : numero_(numero), description_(std::move(description)), de_fichier_(de_fichier) {}

}  // namespace orvalis
