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

#include "base/Faute.h"
#include "platform/Interface_Utilisateur.h"

namespace orvalis {

// `Enr` null: the short form of the start-up checks, which have no input line.
std::string Message_faute_procedure(const Faute& faute, std::string_view Nom_procédure, const std::string_view* Enr);
// Message_faute_procedure's text as its frame kept from one fault to the next and the input line:
// the faults of a forced run differ by their line alone.
class Composition_Message_Faute {
 public:
  // The message; its frame is valid until the next call.
  Message_Faute_Compose composer(const Faute& faute, std::string_view Nom_procédure, const std::string_view* Enr);

 private:
  bool meme_cadre(const Faute& faute, std::string_view Nom_procédure, bool avec_ligne) const;
  [[gnu::noinline]] void former_cadre(const Faute& faute, std::string_view Nom_procédure, bool avec_ligne);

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
