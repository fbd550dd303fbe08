#include "engine/Compte_Bourse.h"

#include <array>
#include <cmath>
#include <string_view>

#include "amounts/Ajustements_Cible.h"
#include "amounts/Conversion_Euro.h"
#include "amounts/Formes_Nombres.h"
#include "amounts/Reecritures.h"
#include "engine/Compte_Rendu.h"
#include "engine/Creation_Nouvel_Enregistrement.h"
#include "engine/Sections.h"
#include "errors/Gestionnaire.h"
#include "platform/Windows1252.h"

namespace orvalis {

// Texts compared with literals of known length, without a call.
using namespace std::string_view_literals;
namespace {

// Slots in the order the record is written.
constexpr std::string_view ordre_ecriture = "DNYIQCUTPMOL$";

struct Enregistrement_Bourse {
  std::array<std::string, ordre_ecriture.size()> lignes;
  std::string& operator[](char code) { return lignes[ordre_ecriture.find(code)]; }
};

std::string apres_code(const std::string& ligne) { return ligne.size() > 1 ? ligne.substr(1) : std::string(); }

std::string code_de(const std::string& ligne) { return ligne.empty() ? std::string(" ") : std::string(1, majuscule(ligne[0])); }

// The commission is in the amount of every buying action (added) and of every sale (deducted):
// +1, -1, or 0 for the others (Div, XIn, ShrsOut, ...). Some programs pad the action with spaces
// ("NSellX   "): they are not part of its name.
int sens_commission(std::string_view action) {
  while (!action.empty() && action.back() == ' ') action.remove_suffix(1);
  if (action == "Buy"sv || action == "BuyX"sv || action == "ShrsIn"sv || action.starts_with("Reinv"sv)) return 1;
  if (action == "Sell"sv || action == "SellX"sv) return -1;
  return 0;
}

bool termine_la_section(std::string_view ligne) {
  if (ligne.empty() || ligne[0] != '!') return false;
  const Genre_Entete g = Genre_entete(ligne);
  return g == Genre_Entete::Liste || g == Genre_Entete::Transactions;
}

class Parcours_Enregistrement {
 public:
  Parcours_Enregistrement(Contexte& c, std::string& Enr, std::string& Version_Source, std::string& Choix, std::string& Code,
       std::string& Symbole_décimal)
      : c_(c), e_(c.execution), p_(c.programme), cr_(*c.compte_rendu), nouveau_(*c.nouveau), Enr_(Enr),
        Version_Source_(Version_Source), Choix_(Choix), Code_(Code), Symbole_décimal_(Symbole_décimal) {}

  void parcourir() {
    const bool titres_euros = Choix_ == "c_plus_e"sv;
    for (;;) {
      Enr_ = e_.Table_Lignes[static_cast<size_t>(e_.Indice_Ligne - 1)];
      Code_ = code_de(Enr_);
      if (Code_[0] == '^') {
        titres_euros ? finir_euros() : finir_francs();
        return;
      }
      titres_euros ? ligne_euros() : ligne_francs();
      if (e_.Indice_Ligne == e_.Nombre_Lignes) return;
      if (termine_la_section(e_.Table_Lignes[static_cast<size_t>(e_.Indice_Ligne)])) return;
      ++e_.Indice_Ligne;
    }
  }

 private:
  void ligne_euros() {
    switch (Code_[0]) {
      case 'D': case 'N': case 'Y': case 'I': case 'Q': case 'C': case 'P': case 'L': case 'M':
        nouveau_.ecrire_ligne(Enr_);
        break;
      case 'U': case 'T':
        e_.Montant_Titres = apres_code(Enr_);
        nouveau_.ecrire_ligne(Enr_);
        break;
      case 'O': {
        std::string& Montant = e_.Montant;
        Montant = apres_code(Enr_);
        trace_francs(Montant);
        Format_US_Vers_Europe(c_, Montant);
        Conversion_Euro(c_, Montant, e_.Nouveau_Montant, Code_, Symbole_décimal_);
        Format_Europe_Vers_US(c_, e_.Nouveau_Montant, p_.Valeur_Ascii_espace);
        e_.Nouveau_Enr = "O" + e_.Nouveau_Montant;
        nouveau_.ecrire_ligne(e_.Nouveau_Enr);
        trace_euros(e_.Nouveau_Montant);
        break;
      }
      case '$':
        e_.Nouveau_Enr = "$" + e_.Montant_Titres;
        e_.Montant_Lu = apres_code(Enr_);
        cr_.morceau(e_.Montant_Lu);
        cr_.morceau(" F = ");
        trace_euros(e_.Montant_Titres);
        nouveau_.ecrire_ligne(e_.Nouveau_Enr);
        break;
      default:
        break;
    }
  }

  void ligne_francs() {
    switch (Code_[0]) {
      case 'D':
        e_.Enr_Date = Enr_;
        if (Choix_ == "a_plus_d"sv) Correction_Date_pour_Q6(e_.Enr_Date);
        slots_['D'] = e_.Enr_Date;
        break;
      case 'N':
        slots_['N'] = Enr_;
        e_.Action_Bourse = apres_code(Enr_);
        break;
      case 'Y': case 'C': case 'P': case 'L': case 'M':
        slots_[Code_[0]] = Enr_;
        break;
      case 'I':
        cours();
        break;
      case 'Q':
        slots_['Q'] = Enr_;
        e_.Montant = apres_code(Enr_);
        sans_groupes(e_.Montant);
        Virgule_devient_Point(e_.Montant);
        Quantité_ = e_.Montant;
        break;
      case 'U': case 'T': case '$':
        slots_[Code_[0]] = Enr_;
        e_.Montant_Lu = apres_code(Enr_);
        break;
      case 'O':
        commission();
        break;
      default:
        break;
    }
  }

  void cours() {
    std::string& Cours = e_.Cours;
    Cours = apres_code(Enr_);
    trace_francs(Cours);
    sans_groupes(Cours);
    Format_Cours_Valeur_Pour_Conversion(c_, Cours);
    e_.Montant = Cours;
    Conversion_Euro(c_, e_.Montant, e_.Nouveau_Montant, Code_, Symbole_décimal_);
    Cours_Euro_ = Lecture_regionale_fixe(e_.Nouveau_Montant, p_.Réglages);
    Cours = e_.Nouveau_Montant;
    Format_Cours_Valeur_Pour_Nouvel_Enregistrement(c_, Cours);
    slots_['I'] = "I" + Cours;
    trace_euros(Cours);
  }

  void commission() {
    std::string& Montant = e_.Montant;
    Montant = apres_code(Enr_);
    trace_francs(Montant);
    preparer(Montant);
    Conversion_Euro(c_, Montant, e_.Nouveau_Montant, Code_, Symbole_décimal_);
    Commission_Euro_ = Lecture_regionale_fixe(e_.Nouveau_Montant, p_.Réglages);
    mettre_en_forme(e_.Nouveau_Montant);
    trace_euros(e_.Nouveau_Montant);
    slots_['O'] = "O" + e_.Nouveau_Montant;
  }

  // Quantities and prices grouped by threes (Q7,500 for 7 500 shares) are written in the amounts'
  // form of the source: their separators go before they are read.
  void sans_groupes(std::string& texte) {
    if (Version_Source_ == "Q4_ou_6"sv)
      Suppression_Groupes_Milliers(texte, '.', ',');
    else
      Suppression_Groupes_Milliers(texte, ',', '.');
  }

  // A franc amount as read, brought to the point-decimal form.
  void preparer(std::string& Montant) {
    if (Version_Source_ == "Q4_ou_6"sv) {
      Suppression_Point(Montant);
      Virgule_devient_Point(Montant);
    } else {
      Format_US_Vers_Europe(c_, Montant);
    }
  }

  // A euro amount in the form of the target.
  void mettre_en_forme(std::string& Nouveau_Montant) {
    if (Choix_ == "a_plus_d"sv) {
      Nouveau_Montant = Format_motif(Nouveau_Montant, Motif_Sans_Groupes, p_.Réglages);
      Format_Vers_Q4(c_, Nouveau_Montant);
    } else {
      Nouveau_Montant = Format_motif(Nouveau_Montant, Motif_Europeen, p_.Réglages);
      Format_Europe_Vers_US(c_, Nouveau_Montant, p_.Valeur_Ascii_espace);
    }
  }

  void finir_francs() {
    ++e_.Numero_Transaction;
    std::string& Nouveau_Montant = e_.Nouveau_Montant;
    const char D = p_.Réglages.decimal;
    if (!Cours_Euro_.est_zero()) {
      const double produit = Cours_Euro_.en_double() * Lecture_point_decimal(Quantité_);
      if (!std::isfinite(produit)) throw Faute(Depassement_capacite);
      std::string Montant_Calculé = Forme_regionale(produit, D);
      const int sens = sens_commission(e_.Action_Bourse);
      if (!Commission_Euro_.est_zero() && sens != 0) {
        const Fixe4 montant = Lecture_regionale_fixe(Montant_Calculé, p_.Réglages);
        const int64_t commission = sens > 0 ? Commission_Euro_.dix_milliemes : -Commission_Euro_.dix_milliemes;
        Fixe4 total;
        if (__builtin_add_overflow(montant.dix_milliemes, commission, &total.dix_milliemes))
          throw Faute(Depassement_capacite);
        Montant_Calculé = Forme_regionale(total, D);
      }
      Nouveau_Montant = Montant_Calculé;
    } else {
      std::string& Montant = e_.Montant;
      char montant = Version_Source_ == "Q4_ou_6"sv ? 'T' : 'U';
      // Dividends, interest and cash moved in (Div, IntInc, XIn, ...) often carry only one of the two.
      if (slots_[montant].empty()) montant = montant == 'T' ? 'U' : 'T';
      Montant = apres_code(slots_[montant]);
      preparer(Montant);
      Conversion_Euro(c_, Montant, Nouveau_Montant, Code_, Symbole_décimal_);
    }
    mettre_en_forme(Nouveau_Montant);

    for (const char code : ordre_ecriture) {
      const std::string& ligne = slots_[code];
      if (ligne.empty()) continue;
      switch (code) {
        case 'U':
          ecrire_montant('U', Nouveau_Montant);
          break;
        case 'T':
          if (Choix_ == "a_plus_e"sv) ecrire_montant('U', Nouveau_Montant);
          ecrire_montant('T', Nouveau_Montant);
          cr_.morceau(e_.Montant_Lu);
          cr_.morceau("F = ");
          trace_euros(Nouveau_Montant);
          break;
        case '$':
          ecrire_montant('$', Nouveau_Montant);
          break;
        default:
          nouveau_.ecrire_ligne(ligne);
          break;
      }
    }
    fin_transaction();
  }

  void finir_euros() {
    ++e_.Numero_Transaction;
    fin_transaction();
  }

  void fin_transaction() {
    cr_.bloc_transaction(e_.Numero_Transaction);
    nouveau_.ecrire_ligne(Enr_);
  }

  // The report's trace of an amount: «Code O 1,234.56 F = », then «188.21 €».
  void trace_francs(const std::string& Montant) {
    cr_.morceau("Code ");
    cr_.morceau(Code_);
    cr_.morceau(" ");
    cr_.morceau(Montant);
    cr_.morceau(" F = ");
  }
  void trace_euros(const std::string& Nouveau_Montant) {
    cr_.morceau(Nouveau_Montant);
    cr_.ligne(euro());
  }
  void ecrire_montant(char code, const std::string& Nouveau_Montant) {
    nouveau_.ecrire(std::string_view(&code, 1));
    nouveau_.ecrire_ligne(Nouveau_Montant);
  }

  static const std::string& euro() {
    static const std::string texte = T(" €");
    return texte;
  }

  Contexte& c_;
  Etat_Execution& e_;
  Etat_Programme& p_;
  Compte_Rendu& cr_;
  Fichier_Ecriture& nouveau_;
  std::string& Enr_;
  std::string& Version_Source_;
  std::string& Choix_;
  std::string& Code_;
  std::string& Symbole_décimal_;
  // The record state, cleared at every call.
  Enregistrement_Bourse slots_;
  Fixe4 Cours_Euro_, Commission_Euro_;
  std::string Quantité_;
};

}  // namespace

void Traitement_Compte_Bourse(Contexte& c, std::string& Enr, std::string& Version_Source, std::string& Choix,
                              std::string& Code, std::string& Symbole_décimal) {
  static const std::string nom = T("Traitement_Compte_Bourse");
  Sous_gestionnaire(c, nom, [&] {
    Parcours_Enregistrement parcours(c, Enr, Version_Source, Choix, Code, Symbole_décimal);
    parcours.parcourir();
  });
  c.compte_rendu->terminer_ligne_entamee();
}

}  // namespace orvalis
