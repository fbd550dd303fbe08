/*
 * Supplies the text of a fault from its number, through a table converted once and then copied
 * from, or takes a description given by the caller. Both constructors leave the path and help
 * reference empty; sur_chemin can add the path afterwards.
 */
#include "base/Faute.h"

#include <array>

#include "base/Windows1252.h"

namespace orvalis {

namespace {

const char* description_utf8(int32_t numero) {
  switch (numero) {
    case Argument_incorrect: return "Argument ou appel de procédure incorrect";
    case Depassement_capacite: return "Dépassement de capacité";
    case Memoire_insuffisante: return "Mémoire insuffisante";
    case Type_incompatible: return "Type incompatible";
    case Fichier_introuvable: return "Fichier introuvable";
    case Erreur_entree_sortie: return "Erreur d'entrée/sortie de périphérique";
    case Disque_plein: return "Disque plein";
    case Peripherique_indisponible: return "Périphérique non disponible";
    case Permission_refusee: return "Permission refusée";
    case Erreur_acces_chemin: return "Erreur d'accès au chemin/fichier";
    case Chemin_introuvable: return "Chemin d'accès introuvable";
    default: return nullptr;
  }
}

}  // namespace

// The descriptions turned into Windows-1252 once: a forced run throws a fault for each amount.
std::string description_faute(int32_t numero) {
  // The table is filled at the first call, and the language makes that initialisation happen once
  // even with several threads.
  static const std::array<std::string, 128> connues = [] {
    std::array<std::string, 128> t;
    for (int32_t n = 0; n < 128; ++n) {
      const char* d = description_utf8(n);
      t[static_cast<size_t>(n)] = en_1252(d != nullptr ? d : "Erreur définie par l'application ou par l'objet");
    }
    return t;
  }();
  if (numero >= 0 && numero < 128) return connues[static_cast<size_t>(numero)];
  // Slot 0 has no case in the switch, so it holds the general text, which also serves negative
  // numbers and those from 128 on.
  return connues[0];
}

Faute::Faute(int32_t numero, bool de_fichier)
    : numero_(numero), description_(description_faute(numero)), de_fichier_(de_fichier) {}

// The description is stored without conversion, so the caller passes it already in Windows-1252.
Faute::Faute(int32_t numero, std::string description, bool de_fichier)
    : numero_(numero), description_(std::move(description)), de_fichier_(de_fichier) {}

}  // namespace orvalis
