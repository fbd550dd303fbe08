#pragma once
// The state of a conversion run and what its procedures receive, under the names they use.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "amounts/Contexte_Montants.h"
#include "amounts/Montant_Direct.h"
#include "engine/Sections.h"
#include "engine/Tableau_Lignes.h"
#include "engine/Ventilation.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/Interface_Utilisateur.h"
#include "platform/Lanceur.h"
#include "platform/Systeme.h"
#include "settings/Etat_Programme.h"

namespace orvalis {

// Owned by the run; keeps its last values until the next run overwrites them.
struct Etat_Execution {
  std::string Choix;
  std::string Fichier_Source, Nouveau_Fichier, Fichier_CR;
  std::string Date_CR, Heure_CR, Date_Jour;
  // Line n is Table_Lignes[n - 1]. The second reading's thread reads it at every line while the
  // run writes the members below at every line: a cache line of its own, that neither takes from
  // the other.
  alignas(64) Tableau_Lignes Table_Lignes;
  // The lines a part of a run converted on another thread reads: those of the run's own state.
  const Tableau_Lignes* Lignes_Partagees = nullptr;
  const Tableau_Lignes& lignes() const { return Lignes_Partagees != nullptr ? *Lignes_Partagees : Table_Lignes; }
  alignas(64) int32_t Nombre_Lignes = 0;
  int32_t Indice_Ligne = 0;
  int32_t Numero_Transaction = 0;
  std::string_view Enr;  // the line in hand, a view of Table_Lignes
  std::string Code;
  int32_t Section_Bourse = 0;
  bool Section_Liste = false;               // inside a list ("!Account", "!Type:Cat", ...)
  Genre_Liste Liste = Genre_Liste::Aucune;  // which one
  bool AutoSwitch = false;                  // between "!Option:AutoSwitch" and "!Clear:AutoSwitch": a list of accounts
  std::string Type_Compte;                  // the T line of the last "!Account" block, after its code
  bool Memorisees = false;                  // inside "!Type:Memorized"
  Plan_Ventilation Ventilation;             // the splits of the bank record in hand
  std::array<int32_t, 9> Seuils{};          // Seuil_10 ... Seuil_90
  std::string Montant, Nouveau_Montant, Nouveau_Enr, Enr_Date;
  // Investment records: kept from one record to the next.
  std::string Action_Bourse, Cours;
  // Messages of the conversion procedures' fault handler during this run.
  int32_t Fautes_Signalées = 0;
  // Differences found by the second reading of the new file.
  int32_t Differences_Relecture = 0;
  // The parts of a large run that other threads converted, written as they made them.
  int32_t Parties_Paralleles = 0;
};

// The services a run talks to: those of the system, and the front end that started it.
struct Services {
  Systeme_Fichiers& fichiers;
  Horloge& horloge;
  Lanceur& lanceur;
  Interface_Execution& fenetre;
};

inline Services Services_de(Systeme& systeme, Interface_Execution& fenetre) {
  return {systeme.fichiers(), systeme.horloge(), systeme.lanceur(), fenetre};
}

class Compte_Rendu;

// What the direct path of the amount lines may do under a run's pair and regional settings, which
// do not change during it: found at its first amount line rather than at each.
struct Formes_Directes {
  bool connues = false;
  bool permises = false;  // the settings are ordinary: the direct path may take the run's amounts
  bool francs = false;    // the pair converts francs
  bool a_plus_e = false;  // a T line of Quicken 4/6 gives both amounts of a Quicken 2000 record
  Forme_Texte source = Forme_Texte::US, cible = Forme_Texte::US;
};

// Raised by a message of a part of the run converted on another thread: the run's own thread
// converts that part again, where its messages are shown in their order.
struct Morceau_Abandonne {};

// What every conversion procedure receives besides its own parameters. Its faults are shown in the
// run's window with the line in hand, and counted.
struct Contexte final : Contexte_Montants {
  Contexte(Etat_Programme& p, Etat_Execution& e, Services& s, Fichier_Ecriture* n = nullptr, Compte_Rendu* cr = nullptr)
      : Contexte_Montants(p.Réglages), programme(p), execution(e), services(s), nouveau(n), compte_rendu(cr) {}

  std::string_view& Procédure_Courante() override { return programme.Procédure_Courante; }
  const std::string_view* Enregistrement() const override { return &execution.Enr; }
  int32_t message(const std::string& texte, int32_t style, const std::string& titre,
                  const Reference_Aide& aide) override {
    if (sans_messages) throw Morceau_Abandonne{};
    return Message_programme(programme, services.fenetre, texte, style, titre, aide);
  }
  // A fault's message may wait in the console's buffer with the ones after it.
  int32_t message_faute(const std::string& texte, const Reference_Aide& aide) override {
    if (sans_messages) throw Morceau_Abandonne{};
    return Message_faute_programme(programme, services.fenetre, texte, aide);
  }
  int32_t message_faute_compose(const Message_Faute_Compose& m, const Reference_Aide& aide) override {
    if (sans_messages) throw Morceau_Abandonne{};
    return Message_faute_programme(programme, services.fenetre, m, aide);
  }
  void faute_signalée() override {
    if (sans_messages) throw Morceau_Abandonne{};
    ++execution.Fautes_Signalées;
  }

  Etat_Programme& programme;
  Etat_Execution& execution;
  Services& services;
  Fichier_Ecriture* nouveau;   // the new QIF file, open during the writing phase
  Compte_Rendu* compte_rendu;  // the execution report, open during the writing phase
  Formes_Directes formes_directes;
  Montant_Retenu montant_retenu;  // the last amount line's, for the direct path
  bool sans_messages = false;     // a part converted on another thread: a message abandons it
};

}  // namespace orvalis
