// The direct path of an amount against the general one on any text: the first byte chooses the
// pair, the regional settings and the cents added, the rest is the amount as read. Whenever the
// direct path takes the text, it writes what the general path writes, and the same euro value;
// whenever the plain reading refuses it by its shape, the general reading refuses it too.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Systeme_Essai.h"
#include "amounts/Formes_Nombres.h"
#include "amounts/Montant_Direct.h"
#include "engine/Creation_Nouvel_Enregistrement.h"
#include "engine/Etat.h"
#include "fuzz/Support_Fuzz.h"

namespace {

struct Paire {
  const char* choix;
  const char* source;
};
constexpr std::array<Paire, 4> paires = {{{"a_plus_d", "Q4_ou_6"},
                                          {"a_plus_e", "Q4_ou_6"},
                                          {"b_plus_e", "Q98_ou_2000_Titres_Francs"},
                                          {"c_plus_e", "Q2000_Titres_Euros"}}};

const std::array<orvalis::Reglages_Numeriques, 8> reglages = {
    {{',', " "}, {',', "\xA0"}, {',', "'"}, {'.', ","}, {',', ""}, {',', "."}, {';', "'"}, {',', "9"}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace orvalis;
  using fuzz::exiger;
  if (taille == 0) return 0;
  const uint8_t choix = donnees[0];
  const Paire& paire = paires[choix % 4];
  const Reglages_Numeriques& r = reglages[(choix / 4) % 8];
  const int64_t ajustement = choix / 32 - 3;  // -3 to 4 cents
  const std::string_view montant(reinterpret_cast<const char*>(donnees) + 1, taille - 1);

  test::Fichiers_Systeme fichiers;
  fuzz::Horloge_Arretee horloge;
  fuzz::Lanceur_Inerte lanceur;
  fuzz::Fenetre_Muette fenetre;
  Services services{fichiers, horloge, lanceur, fenetre};
  Etat_Programme p;
  p.Réglages = r;
  p.Valeur_Ascii_espace = static_cast<unsigned char>(Format_motif(9999.99, "##,##0.00", r)[1]);
  p.Version_Source = paire.source;
  Etat_Execution e;
  e.Choix = paire.choix;
  Contexte c(p, e, services);

  // A text that the plain reading tells to be no number of the form, the general reading finds none
  // in either.
  for (const Forme_Texte forme : {Forme_Texte::US, Forme_Texte::Quicken_4_6}) {
    Montant_Converti converti;
    if (Convertir_montant(montant, forme, converti) == Lecture_Directe::Hors_forme)
      exiger(!Montant_lisible(montant, forme == Forme_Texte::US ? "Q98_ou_2000_Titres_Francs" : "Q4_ou_6"),
             "a text told no number of the form by its shape is none for the general reading");
  }

  std::string direct = "avant";
  Fixe4 valeur_directe;
  if (!Montant_Euro_direct(c, montant, ajustement, direct, &valeur_directe)) {
    exiger(direct == "avant", "a text the direct path refuses is left to the general path untouched");
    return 0;
  }
  std::string texte(montant), general;
  Fixe4 valeur_generale;
  Montant_Euro_general(c, texte, general, ajustement, &valeur_generale);
  exiger(direct == general, "the direct path writes the general path's text");
  exiger(valeur_directe.dix_milliemes == valeur_generale.dix_milliemes, "and the same euro value");
  exiger(e.Fautes_Signalées == 0, "an amount the direct path takes raises no fault on the general path");
  return 0;
}
