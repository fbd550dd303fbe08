#include "errors/Message_Faute.h"

#include <atomic>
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
  if (!chemin_nomme(faute).empty()) (texte += " : ") += faute.chemin();
}

// Room for the whole message at once.
std::string message_pour(const Faute& faute, size_t autres) {
  std::string texte;
  texte.reserve(96 + autres + faute.description().size() + faute.chemin().size());
  return texte;
}

// A procedure's message up to the input line: the fault, the procedure, and the words that
// announce the line when there is one.
void ajouter_avant_ligne(std::string& texte, const Faute& faute, std::string_view Nom_procédure, bool avec_ligne) {
  static const std::string provoquee = en_1252(" a été provoquée par la procédure ");
  ajouter_debut(texte, faute.numero());
  (texte += provoquee) += Nom_procédure;
  if (avec_ligne) texte += " sur l 'enregistrement :\r-> ";
}

// A procedure's message after the input line: its cause, on a line of its own.
void ajouter_apres_ligne(std::string& texte, const Faute& faute) {
  texte += '\r';
  ajouter_cause(texte, faute);
}

}  // namespace

std::string Message_faute_procedure(const Faute& faute, std::string_view Nom_procédure, const std::string_view* Enr) {
  std::string texte = message_pour(faute, Nom_procédure.size() + (Enr != nullptr ? Enr->size() : 0));
  ajouter_avant_ligne(texte, faute, Nom_procédure, Enr != nullptr);
  if (Enr != nullptr) texte += *Enr;
  ajouter_apres_ligne(texte, faute);
  return texte;
}

void Composition_Message_Faute::former_cadre(const Faute& faute, std::string_view Nom_procédure, bool avec_ligne) {
  avant_.clear();
  ajouter_avant_ligne(avant_, faute, Nom_procédure, avec_ligne);
  apres_.clear();
  ajouter_apres_ligne(apres_, faute);
  numero_ = faute.numero();
  description_ = faute.description();
  chemin_ = chemin_nomme(faute);
  nom_ = Nom_procédure;
  avec_ligne_ = avec_ligne;
  forme_ = true;
  // A number no other frame had, whichever composition made it and on whichever thread.
  static std::atomic<uint64_t> cadres{0};
  cadre_ = cadres.fetch_add(1, std::memory_order_relaxed) + 1;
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
