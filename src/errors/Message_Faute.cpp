#include "errors/Message_Faute.h"

#include <charconv>

#include "base/Windows1252.h"

namespace orvalis {
namespace {

// "L’erreur n° " and the number with a space or a minus for its sign.
std::string debut(int32_t numero) {
  static const std::string erreur = en_1252("L’erreur n° ");
  char chiffres[16];
  const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, numero).ptr;
  std::string texte = erreur;
  if (numero >= 0) texte += ' ';
  return texte.append(chiffres, fin);
}

// "Cause : " and the description, then " : " and the path of a file fault.
std::string cause(const Faute& faute) {
  std::string texte = "Cause : " + faute.description();
  if (faute.de_fichier() && !faute.chemin().empty()) texte += " : " + faute.chemin();
  return texte;
}

}  // namespace

std::string Message_faute_procedure(const Faute& faute, const std::string& Nom_procédure, const std::string_view* Enr) {
  static const std::string provoquee = en_1252(" a été provoquée par la procédure ");
  std::string texte = debut(faute.numero()) + provoquee + Nom_procédure;
  if (Enr != nullptr) (texte += " sur l 'enregistrement :" + std::string(1, '\r') + "-> ") += *Enr;
  return texte + '\r' + cause(faute);
}

std::string Message_faute_execution(const Faute& faute) {
  static const std::string provoquee = en_1252(" a été provoquée. ");
  return debut(faute.numero()) + provoquee + '\r' + cause(faute);
}

}  // namespace orvalis
