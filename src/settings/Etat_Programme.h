#pragma once
// The state of the program, from start-up to exit, under the names the procedures use.
#include <cstdint>
#include <string>
#include <string_view>

#include "errors/Rapport_Fautes.h"
#include "platform/Interface_Utilisateur.h"
#include "platform/Regional.h"
#include "settings/Versions.h"

namespace orvalis {

// Lives from start-up to exit.
struct Etat_Programme {
  // Settings values.
  std::string DEST, CRCR, CRHD, DECR, MELU;
  // Version choice, with the start-up values of the main window.
  std::string Version_Source{Source_Initiale.code};
  std::string Version_Cible{Cible_Initiale.code};
  std::string Texte_Version_Source{Source_Initiale.texte};
  std::string Texte_Version_Cible{Cible_Initiale.texte};
  // Regional values found at start-up, and the number settings the conversions follow.
  std::string Symbole_décimal = ",";
  int32_t Valeur_Ascii_espace = 160;
  Reglages_Numeriques Réglages;
  // Fault and message state.
  std::string_view Procédure_Courante;  // a static name
  std::string Texte_Message;            // written by Message_programme and Message_faute_programme alone
  // The frame of the fault message Texte_Message holds (Message_Faute_Compose::cadre), 0 for any
  // other text: the next message of that frame writes its line alone there.
  uint64_t Cadre_Texte_Message = 0;
  int32_t Style_Message = 0;
  std::string Reponse_Message;
  // The settings folder and file, found at start-up; Ini_cassé is "O" once the start-up repaired the file.
  std::string Dossier_Windows, Fichier_ini, Ini_cassé;
  // Shown in the configuration warning and in the contact window.
  std::string Adresse_Contact = "contact@orvalis.example";
};

// Shows a message box and keeps its text, style and answer as the last message's.
int32_t Message_programme(Etat_Programme& p, Boite_Message& boite, const std::string& texte, int32_t style,
                          const std::string& titre, const Reference_Aide& aide = {});

// The same for the message of a fault that the handler tells (style 0, titled "Erreur"), which
// the box may hold with the next ones.
int32_t Message_faute_programme(Etat_Programme& p, Boite_Message& boite, const std::string& texte,
                                const Reference_Aide& aide);

// The same for a fault message handed as its frame and its line: Texte_Message receives the line
// alone when it holds that frame's last message.
int32_t Message_faute_programme(Etat_Programme& p, Boite_Message& boite, const Message_Faute_Compose& m,
                                const Reference_Aide& aide);

// The fault reporting of the start-up: no input line, the messages in the box given, each shown at
// once (the start-up's caller may write past the box as soon as it ends).
class Rapport_Programme final : public Rapport_Fautes {
 public:
  Rapport_Programme(Etat_Programme& p, Boite_Message& boite) : p_(p), boite_(boite) {}
  std::string_view& Procédure_Courante() override { return p_.Procédure_Courante; }
  const std::string_view* Enregistrement() const override { return nullptr; }
  int32_t message(const std::string& texte, int32_t style, const std::string& titre,
                  const Reference_Aide& aide) override {
    return Message_programme(p_, boite_, texte, style, titre, aide);
  }

 private:
  Etat_Programme& p_;
  Boite_Message& boite_;
};

}  // namespace orvalis
