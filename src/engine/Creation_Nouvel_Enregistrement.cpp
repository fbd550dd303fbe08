#include "engine/Creation_Nouvel_Enregistrement.h"

#include <string_view>

#include "amounts/Ajustements_Cible.h"
#include "amounts/Conversion_Euro.h"
#include "amounts/Formes_Nombres.h"
#include "amounts/Reecritures.h"
#include "engine/Compte_Rendu.h"
#include "errors/Gestionnaire.h"
#include "platform/Windows1252.h"

namespace orvalis {

// Texts compared with literals of known length, without a call.
using namespace std::string_view_literals;

void Création_Nouvel_Enregistrement(Contexte& c, std::string& Enr, std::string& Version_Source, std::string& Choix,
                                    std::string& Code, std::string& Nouveau_Montant, std::string& Nouveau_Enr,
                                    std::string& Symbole_décimal) {
  static const std::string euro = T(" €");
  Compte_Rendu& cr = *c.compte_rendu;
  Fichier_Ecriture& nouveau = *c.nouveau;
  static const std::string nom = T("Création_Nouvel_Enregistrement");
  Sous_gestionnaire(c, nom, [&] {
    std::string& Montant = c.execution.Montant;
    if (Enr.size() > 1) {
      Montant.assign(Enr, 1);
    } else {
      Montant.clear();
    }
    cr.morceau("Code ");
    cr.morceau(Code);
    cr.morceau(" ");
    cr.morceau(Montant);
    cr.morceau(" F = ");
    const bool source_q4 = Version_Source == "Q4_ou_6"sv;
    if (source_q4) {
      Suppression_Point(Montant);
      Virgule_devient_Point(Montant);
    } else {
      Format_US_Vers_Europe(c, Montant);
    }
    Conversion_Euro(c, Montant, Nouveau_Montant, Code, Symbole_décimal);
    const Reglages_Numeriques& r = c.programme.Réglages;
    if (source_q4 && Choix != "a_plus_e"sv) {
      Nouveau_Montant = Format_motif(Nouveau_Montant, Motif_Sans_Groupes, r);
      Format_Vers_Q4(c, Nouveau_Montant);
    } else {
      Nouveau_Montant = Format_motif(Nouveau_Montant, Motif_Europeen, r);
      Format_Europe_Vers_US(c, Nouveau_Montant, c.programme.Valeur_Ascii_espace);
    }
    Nouveau_Enr.assign(Code).append(Nouveau_Montant);
    if (Choix == "a_plus_e"sv && Code == "T"sv) {
      nouveau.ecrire("U");
      nouveau.ecrire_ligne(Nouveau_Montant);
      nouveau.ecrire_ligne(Nouveau_Enr);
    } else if (!(Choix == "a_plus_e"sv && Code == "U"sv)) {
      nouveau.ecrire_ligne(Nouveau_Enr);
    }
    cr.morceau(Nouveau_Montant);
    cr.ligne(euro);
  });
  cr.terminer_ligne_entamee();
}

void Format_Cours_Valeur_Pour_Nouvel_Enregistrement(Contexte& c, std::string& Montant_Transaction_Bourse) {
  static const std::string nom = T("Format_Cours_Valeur_Pour_Nouvel_Enregistrement");
  Sous_gestionnaire(c, nom, [&] {
    std::string& t = Montant_Transaction_Bourse;
    t = Forme_signee(t, c.programme.Réglages);
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    const auto point = t.find('.');
    if (point == 4) t.insert(1, 1, ' ');
    const auto p = t.find('.');
    if (p == std::string::npos) return;
    t[p] = ',';
    if (t.size() - p - 1 == 1) t += '0';
  });
}

}  // namespace orvalis
