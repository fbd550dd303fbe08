#include "errors/Message_Faute.h"

#include <atomic>
#include <charconv>
#include <cstring>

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

// The path a fault's message names: a file fault's, when known.
std::string_view chemin_nomme(const Faute& faute) {
  return faute.de_fichier() ? std::string_view(faute.chemin()) : std::string_view();
}

// "Cause : " and the description, then " : " and the path of a file fault.
void ajouter_cause(std::string& texte, const Faute& faute) {
  texte += "Cause : ";
  texte += faute.description();
  if (!chemin_nomme(faute).empty()) (texte += " : ") += faute.chemin();
}

uint64_t mot(const char* p) {
  uint64_t w = 0;
  std::memcpy(&w, p, 8);
  return w;
}

// A procedure's name and a fault's description are a few dozen bytes: compared a word at a time
// without a call, the last word overlapping the one before.
[[gnu::always_inline]] inline bool egaux(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char *x = a.data(), *y = b.data();
  if (n < 8 || n > 32) return n == 0 || std::memcmp(x, y, n) == 0;
  uint64_t differences = (mot(x) ^ mot(y)) | (mot(x + n - 8) ^ mot(y + n - 8));
  if (n > 16) differences |= (mot(x + 8) ^ mot(y + 8)) | (mot(x + n - 16) ^ mot(y + n - 16));
  return differences == 0;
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

[[gnu::always_inline]] inline bool Composition_Message_Faute::meme_cadre(const Faute& faute,
                                                                         std::string_view Nom_procédure,
                                                                         bool avec_ligne) const {
  return forme_ && numero_ == faute.numero() && avec_ligne_ == avec_ligne && egaux(nom_, Nom_procédure) &&
         egaux(description_, faute.description()) && egaux(chemin_, chemin_nomme(faute));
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

Message_Faute_Compose Composition_Message_Faute::composer(const Faute& faute, std::string_view Nom_procédure,
                                                          const std::string_view* Enr) {
  const bool avec_ligne = Enr != nullptr;
  if (!meme_cadre(faute, Nom_procédure, avec_ligne)) former_cadre(faute, Nom_procédure, avec_ligne);
  return {avant_, avec_ligne ? *Enr : std::string_view(), apres_, cadre_};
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
