#pragma once
// The shared state of the program and of a conversion run, under the names the procedures use.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Tableau_Lignes.h"
#include "engine/Versions.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/Interface_Utilisateur.h"
#include "platform/Lanceur.h"
#include "platform/Regional.h"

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
  std::string Procédure_Courante;
  std::string Texte_Message;
  int32_t Style_Message = 0;
  std::string Reponse_Message;
  // The settings folder and file, found at start-up; Ini_cassé is "O" once the start-up repaired the file.
  std::string Dossier_Windows, Fichier_ini, Ini_cassé;
  // Shown in the configuration warning and in the contact window.
  std::string Adresse_Contact = "contact@orvalis.example";
};

// Owned by the run; keeps its last values until the next run overwrites them.
struct Etat_Execution {
  std::string Choix;
  std::string Fichier_Source, Nouveau_Fichier, Fichier_CR;
  std::string Date_CR, Heure_CR, Date_Jour;
  Tableau_Lignes Table_Lignes;  // line n is Table_Lignes[n - 1]
  int32_t Nombre_Lignes = 0;
  int32_t Indice_Ligne = 0;
  int32_t Numero_Transaction = 0;
  std::string Enr;
  int32_t Longueur_Ligne = 0;
  std::string Code;
  int32_t Section_Bourse = 0;
  bool Section_Liste = false;  // inside a list ("!Account", "!Type:Cat", ...): lines are copied
  std::array<int32_t, 9> Seuils{};  // Seuil_10 ... Seuil_90
  std::string Montant, Nouveau_Montant, Nouveau_Enr, Enr_Date;
  // Investment records: kept from one record to the next.
  std::string Action_Bourse, Montant_Lu, Cours, Montant_Titres;
  // Messages of the conversion procedures' fault handler during this run.
  int32_t Fautes_Signalées = 0;
};

// The services a run talks to.
struct Services {
  Systeme_Fichiers& fichiers;
  Horloge& horloge;
  Lanceur& lanceur;
  Fenetre_Conversion& fenetre;
};

class Compte_Rendu;

// What every conversion procedure receives besides its own parameters.
struct Contexte {
  Etat_Programme& programme;
  Etat_Execution& execution;
  Services& services;
  Fichier_Ecriture* nouveau = nullptr;  // the new QIF file, open during the writing phase
  Compte_Rendu* compte_rendu = nullptr;  // the execution report, open during the writing phase
};

}  // namespace orvalis
