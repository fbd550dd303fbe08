#pragma once
// The Quicken versions a file comes from and goes to, in one table: the code the run reads, the
// display text of the report and of the main window's question, the letter of the pair code, the
// caption and the control name of the option button that chooses it.
//
//   source "Q4_ou_6"                    "Q4 ou Q6"                            a   "Quicken 4 ou 6"
//   source "Q98_ou_2000_Titres_Francs"  "Q98 ou Q2000 avec Titres en Francs"  b   "Quicken 98 ou 2000 - Titres en
//   Francs" source "Q2000_Titres_Euros"         "Q2000 avec Titres en Euros"          c   "Quicken 2000 - Titres en
//   Euros" target "Q4_ou_6"                    "Q4 ou Q6"                            d   "Quicken 4 ou 6" target
//   "Q2000"                      "Q2000"                               e   "Quicken 2000"
//
// The pairs "b_plus_d" and "c_plus_d" are refused, each with its message.
#include <array>
#include <string>
#include <string_view>

namespace orvalis {

struct Version_Quicken {
  std::string_view code;
  std::string_view texte;    // display text, plain ASCII
  char lettre;               // of the pair code
  std::string_view libelle;  // the option button's caption, plain ASCII
  std::string_view bouton;   // the option button's control name
};

inline constexpr std::string_view Code_Q4_ou_6 = "Q4_ou_6";
inline constexpr std::string_view Code_Q98_ou_2000_Titres_Francs = "Q98_ou_2000_Titres_Francs";
inline constexpr std::string_view Code_Q2000_Titres_Euros = "Q2000_Titres_Euros";
inline constexpr std::string_view Code_Q2000 = "Q2000";

inline constexpr std::array<Version_Quicken, 3> Versions_Source = {{
    {Code_Q4_ou_6, "Q4 ou Q6", 'a', "Quicken 4 ou 6", "OptionSource_Q4_ou_6"},
    {Code_Q98_ou_2000_Titres_Francs, "Q98 ou Q2000 avec Titres en Francs", 'b', "Quicken 98 ou 2000 - Titres en Francs",
     "OptionSource_Q98_ou_Q2000_Titres_Francs"},
    {Code_Q2000_Titres_Euros, "Q2000 avec Titres en Euros", 'c', "Quicken 2000 - Titres en Euros",
     "OptionSource_Q2000_Titres_Euros"},
}};
inline constexpr std::array<Version_Quicken, 2> Versions_Cible = {{
    {Code_Q4_ou_6, "Q4 ou Q6", 'd', "Quicken 4 ou 6", "OptionCible_Q4_ou_6"},
    {Code_Q2000, "Q2000", 'e', "Quicken 2000", "OptionCible_Q2000"},
}};

// The start-up choice of the main window.
inline constexpr const Version_Quicken& Source_Initiale = Versions_Source[2];
inline constexpr const Version_Quicken& Cible_Initiale = Versions_Cible[1];

// The entry of a code, or null for a code outside the table.
const Version_Quicken* Version_source(std::string_view code);
const Version_Quicken* Version_cible(std::string_view code);

// "b_plus_e" for Q98_ou_2000_Titres_Francs to Q2000; empty when either code is outside the table.
std::string Code_paire(std::string_view Version_Source, std::string_view Version_Cible);

// The refusal message of a pair the run does not convert (Windows-1252, lines joined by a line
// feed), or an empty text for a pair it converts.
std::string Message_paire_refusee(std::string_view Choix);

// Sets each display text from its code; an unknown code leaves its text as it was.
void Gestion_Label_Source_Cible(std::string& Version_Source, std::string& Version_Cible,
                                std::string& Texte_Version_Source, std::string& Texte_Version_Cible);

}  // namespace orvalis
