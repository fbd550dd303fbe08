#pragma once
// The texts of fault messages (Windows-1252), built here only. The number stands after one space
// for its sign, so two spaces follow "n°":
//
//   procedure, line  «L’erreur n°  6 a été provoquée par la procédure Conversion_Euro sur l 'enregistrement :»
//                    CR «-> I14086,57» CR «Cause : Dépassement de capacité»
//   procedure alone  «L’erreur n°  13 a été provoquée par la procédure Vérification_symbole_décimal»
//                    CR «Cause : Type incompatible»
//   a run's failure  «L’erreur n°  53 a été provoquée. » CR «Cause : Fichier introuvable : C:\TEMP\Cpte01.QIF»
// A file fault names its path after the description; any other fault ends with the description.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Copie_Courte.h"
#include "base/Faute.h"
#include "platform/Interface_Utilisateur.h"

namespace orvalis {

// `Enr` null: the short form of the start-up checks, which have no input line.
std::string Message_faute_procedure(const Faute& faute, std::string_view Nom_procédure, const std::string_view* Enr);
// The path a fault's message names: a file fault's, when known.
inline std::string_view chemin_nomme(const Faute& faute) {
  return faute.de_fichier() ? std::string_view(faute.chemin()) : std::string_view();
}

// Message_faute_procedure's text as its frame kept from one fault to the next and the input line:
// the faults of a forced run differ by their line alone.
class Composition_Message_Faute {
 public:
  // The message; its frame is valid until the next call. Inlined where the handler tells a fault:
  // a forced run's faults take the kept frame, found with a few comparisons.
  [[gnu::always_inline]] Message_Faute_Compose composer(const Faute& faute, std::string_view Nom_procédure,
                                                        const std::string_view* Enr) {
    const bool avec_ligne = Enr != nullptr;
    if (!meme_cadre(faute, Nom_procédure, avec_ligne)) former_cadre(faute, Nom_procédure, avec_ligne);
    return {avant_, avec_ligne ? *Enr : std::string_view(), apres_, cadre_};
  }

 private:
  [[gnu::always_inline]] bool meme_cadre(const Faute& faute, std::string_view Nom_procédure, bool avec_ligne) const {
    return forme_ && numero_ == faute.numero() && avec_ligne_ == avec_ligne && egaux(nom_, Nom_procédure) &&
           egaux(description_, faute.description()) && egaux(chemin_, chemin_nomme(faute));
  }
  [[gnu::noinline]] void former_cadre(const Faute& faute, std::string_view Nom_procédure, bool avec_ligne);

  // A procedure's name and a fault's description are a few dozen bytes: compared without a call.
  static bool egaux(std::string_view a, std::string_view b) {
    return a.size() == b.size() && egal_court(a.data(), b.data(), a.size());
  }

  // What the frame was made for: the fault's number, description and path named, the procedure,
  // whether a line is named; then the frame, the texts before and after the line, and its number.
  bool forme_ = false;
  int32_t numero_ = 0;
  std::string description_, chemin_, nom_;
  bool avec_ligne_ = false;
  std::string avant_, apres_;
  uint64_t cadre_ = 0;
};

std::string Message_faute_execution(const Faute& faute);

}  // namespace orvalis
