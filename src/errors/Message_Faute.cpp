#include "errors/Message_Faute.h"

#include <charconv>

#include "base/Windows1252.h"

namespace orvalis {
namespace {

// "L’erreur n° " and the number with a space or a minus for its sign.
void ajouter_debut(std::string& texte, int32_t numero) {
  static const std::string erreur = en_1252("L’erreur n° ");
  char chiffres[16];
  const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, numero).ptr;
  texte += erreur;
  if (numero >= 0) texte += ' ';
  texte.append(chiffres, fin);
}

// "Cause : " and the description, then " : " and the path of a file fault.
void ajouter_cause(std::string& texte, const Faute& faute) {
  texte += "Cause : ";
  texte += faute.description();
  if (faute.de_fichier() && !faute.chemin().empty()) (texte += " : ") += faute.chemin();
}

// Room for the whole message at once: a run whose amounts are all refused composes one a line.
std::string message_pour(const Faute& faute, size_t autres) {
  std::string texte;
  texte.reserve(96 + autres + faute.description().size() + faute.chemin().size());
  return texte;
}

}  // namespace

std::string Message_faute_procedure(const Faute& faute, std::string_view Nom_procédure, const std::string_view* Enr) {
  static const std::string provoquee = en_1252(" a été provoquée par la procédure ");
  std::string texte = message_pour(faute, Nom_procédure.size() + (Enr != nullptr ? Enr->size() : 0));
  ajouter_debut(texte, faute.numero());
  (texte += provoquee) += Nom_procédure;
  if (Enr != nullptr) (texte += " sur l 'enregistrement :\r-> ") += *Enr;
  texte += '\r';
  ajouter_cause(texte, faute);
  return texte;
}

std::string Message_faute_execution(const Faute& faute) {
  static const std::string provoquee = en_1252(" a été provoquée. ");
  std::string texte = message_pour(faute, 0);
  ajouter_debut(texte, faute.numero());
  (texte += provoquee) += '\r';
  ajouter_cause(texte, faute);
  return texte;
}

}  // namespace orvalis
