#include "engine/Compte_Bourse.h"

#include <array>
#include <cmath>
#include <string_view>

#include "amounts/Ajustements_Cible.h"
#include "amounts/Conversion_Euro.h"
#include "amounts/Formes_Nombres.h"
#include "amounts/Reecritures.h"
#include "base/Windows1252.h"
#include "engine/Compte_Rendu.h"
#include "engine/Creation_Nouvel_Enregistrement.h"
#include "engine/Sections.h"
#include "errors/Gestionnaire.h"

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

const std::string& nom() {
  static const std::string texte = en_1252("Traitement_Compte_Bourse");
  return texte;
}

std::string_view apres_code(std::string_view ligne) {
  return ligne.size() > 1 ? ligne.substr(1) : std::string_view();
}

std::string code_de(std::string_view ligne) {
  return ligne.empty() ? std::string(" ") : std::string(1, majuscule(ligne[0]));
}

// The commission is in the amount of every buying action (added) and of every sale (deducted):
// +1, -1, or 0 for the others (Div, XIn, ShrsOut, ...). Some programs pad the action with spaces
// ("NSellX   "): they are not part of its name.
int sens_commission(std::string_view action) {
  while (!action.empty() && action.back() == ' ') action.remove_suffix(1);
  if (action == "Buy"sv || action == "BuyX"sv || action == "ShrsIn"sv || action.starts_with("Reinv"sv)) return 1;
  if (action == "Sell"sv || action == "SellX"sv) return -1;
  return 0;
}

// A list or another account's header ends the section; with securities in francs, an investment
// header ends the record in progress too, so that the driver writes it.
bool termine_la_section(std::string_view ligne, bool titres_euros) {
  if (ligne.empty() || ligne[0] != '!') return false;
  const Genre_Entete g = Genre_entete(ligne);
  return g == Genre_Entete::Liste || g == Genre_Entete::Transactions || (!titres_euros && g == Genre_Entete::Bourse);
}

// What an amount line (U, T, $) of a record in francs holds, converted as it was read.
struct Montant_Ligne {
  enum Etat { Vide, Converti, Illisible } etat = Vide;
  std::string francs;  // as read
  std::string euros;   // converted: the text of the new line after its code
  bool sans_faute = false;
};

class Parcours_Enregistrement {
 public:
  explicit Parcours_Enregistrement(Contexte& c)
      : c_(c),
        e_(c.execution),
        p_(c.programme),
        cr_(*c.compte_rendu),
        nouveau_(*c.nouveau),
        Enr_(e_.Enr),
        Version_Source_(p_.Version_Source),
        Choix_(e_.Choix),
        Code_(e_.Code) {}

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
      // A record that a header or the end of the file cuts short is written as at its "^", without
      // a "^" it did not have: its lines are not lost.
      if (e_.Indice_Ligne == e_.Nombre_Lignes ||
          termine_la_section(e_.Table_Lignes[static_cast<size_t>(e_.Indice_Ligne)], titres_euros)) {
        if (!titres_euros && entame()) finir_francs(false);
        return;
      }
      ++e_.Indice_Ligne;
    }
  }

 private:
  void ligne_euros() {
    switch (Code_[0]) {
      case 'D':
      case 'N':
      case 'Y':
      case 'I':
      case 'Q':
      case 'C':
      case 'P':
      case 'L':
      case 'M': nouveau_.ecrire_ligne(Enr_); break;
      case 'U':
      case 'T':
        e_.Montant_Titres = apres_code(Enr_);
        montant_titres_lu_ = true;
        nouveau_.ecrire_ligne(Enr_);
        break;
      case 'O': {
        std::string& Montant = e_.Montant;
        Montant = apres_code(Enr_);
        trace_francs(Montant);
        Format_US_Vers_Europe(c_, Montant);
        Conversion_Euro(c_, Montant, e_.Nouveau_Montant, Code_);
        Format_Europe_Vers_US(c_, e_.Nouveau_Montant, p_.Valeur_Ascii_espace);
        e_.Nouveau_Enr = "O" + e_.Nouveau_Montant;
        nouveau_.ecrire_ligne(e_.Nouveau_Enr);
        trace_euros(e_.Nouveau_Montant);
        break;
      }
      case '$':
        // Without a U or T line before it in the record, it has no amount to take: kept as read.
        if (!montant_titres_lu_) {
          nouveau_.ecrire_ligne(Enr_);
          break;
        }
        e_.Nouveau_Enr = "$" + e_.Montant_Titres;
        e_.Montant_Lu = apres_code(Enr_);
        cr_.morceau(e_.Montant_Lu);
        cr_.morceau(" F = ");
        trace_euros(e_.Montant_Titres);
        nouveau_.ecrire_ligne(e_.Nouveau_Enr);
        break;
      default: break;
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
      case 'Y':
      case 'C':
      case 'P':
      case 'L':
      case 'M': slots_[Code_[0]] = Enr_; break;
      case 'I': cours(); break;
      case 'Q':
        slots_['Q'] = Enr_;
        e_.Montant = apres_code(Enr_);
        Sans_groupes_source(Version_Source_, e_.Montant);
        Virgule_devient_Point(e_.Montant);
        Quantité_ = e_.Montant;
        break;
      case 'U':
      case 'T':
      case '$':
        slots_[Code_[0]] = Enr_;
        e_.Montant_Lu = apres_code(Enr_);
        dernier_montant_ = Code_[0];
        montant_lu(montant(Code_[0]));
        break;
      case 'O': commission(); break;
      default: break;
    }
  }

  // Each amount line holding an amount takes it converted as a bank amount line is; the message of
  // a conversion that fails names the line.
  void montant_lu(Montant_Ligne& m) {
    std::string& Montant = e_.Montant;
    Montant = e_.Montant_Lu;
    m.euros.clear();
    m.sans_faute = false;
    // A plain amount is a number of the source's form: read once.
    if (Montant_Euro_direct(c_, Montant, 0, m.euros)) {
      m.etat = Montant_Ligne::Converti;
      m.francs = Montant;
      m.sans_faute = true;
    } else if (Texte_blanc(Montant)) {
      m.etat = Montant_Ligne::Vide;
    } else if (!Montant_lisible(Montant, Version_Source_)) {
      m.etat = Montant_Ligne::Illisible;
      Signaler_montant_illisible(c_, nom());
    } else {
      m.etat = Montant_Ligne::Converti;
      // The U and T lines of a record often hold the same text: converted once.
      for (const Montant_Ligne& autre : montants_) {
        if (&autre != &m && autre.etat == Montant_Ligne::Converti && autre.sans_faute && autre.francs == Montant) {
          m.francs = autre.francs;
          m.euros = autre.euros;
          m.sans_faute = true;
          return;
        }
      }
      m.francs = Montant;
      const int32_t fautes = e_.Fautes_Signalées;
      Montant_Euro_general(c_, Montant, m.euros);
      m.sans_faute = fautes == e_.Fautes_Signalées;
    }
  }

  Montant_Ligne& montant(char code) { return montants_[code == 'U' ? 0 : code == 'T' ? 1 : 2]; }

  bool entame() const {
    for (const std::string& ligne : slots_.lignes)
      if (!ligne.empty()) return true;
    return false;
  }

  void cours() {
    std::string& Cours = e_.Cours;
    Cours = apres_code(Enr_);
    trace_francs(Cours);
    Sans_groupes_source(Version_Source_, Cours);
    Cours_en_euros(c_, Cours, e_.Nouveau_Montant);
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
    Montant_Euro(c_, Montant, e_.Nouveau_Montant, 0, &Commission_Euro_);
    trace_euros(e_.Nouveau_Montant);
    slots_['O'] = "O" + e_.Nouveau_Montant;
  }

  // `caret`: the record ends at its "^" line, written after it; otherwise a header cut it short.
  void finir_francs(bool caret = true) {
    ++e_.Numero_Transaction;
    // The worked-out amount only for the amount lines without an amount of their own.
    bool sans_montant = false;
    for (const char code : {'U', 'T', '$'})
      if (!slots_[code].empty() && montant(code).etat == Montant_Ligne::Vide) sans_montant = true;
    if (sans_montant) montant_calcule(e_.Nouveau_Montant);
    const std::string& Montant_Calculé = e_.Nouveau_Montant;
    const auto euros = [&](char code) -> const std::string& {
      const Montant_Ligne& m = montant(code);
      return m.etat == Montant_Ligne::Converti ? m.euros : Montant_Calculé;
    };

    for (const char code : ordre_ecriture) {
      const std::string& ligne = slots_[code];
      if (ligne.empty()) continue;
      const bool illisible =
          (code == 'U' || code == 'T' || code == '$') && montant(code).etat == Montant_Ligne::Illisible;
      switch (code) {
        case 'U':
        case '$': illisible ? nouveau_.ecrire_ligne(ligne) : ecrire_montant(code, euros(code)); break;
        case 'T':
          if (illisible) {
            nouveau_.ecrire_ligne(ligne);
          } else {
            if (Choix_ == "a_plus_e"sv) ecrire_montant('U', euros('T'));
            ecrire_montant('T', euros('T'));
          }
          // The trace of the record's last amount line read.
          cr_.morceau(e_.Montant_Lu);
          cr_.morceau("F = ");
          if (montant(dernier_montant_).etat == Montant_Ligne::Illisible)
            cr_.ligne("");
          else
            trace_euros(euros(dernier_montant_));
          break;
        default: nouveau_.ecrire_ligne(ligne); break;
      }
    }
    cr_.bloc_transaction(e_.Numero_Transaction);
    if (caret) nouveau_.ecrire_ligne(Enr_);
  }

  // The amount worked out from price x quantity and the commission; without a price, the record's
  // own amount (its U line, T for a Quicken 4/6 source, or the other one when it holds none).
  void montant_calcule(std::string& Nouveau_Montant) {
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
      Forme_cible(c_, Nouveau_Montant);
      return;
    }
    // Dividends, interest and cash moved in (Div, IntInc, XIn, ...) often carry only one of the two.
    const char propre = Version_Source_ == "Q4_ou_6"sv ? 'T' : 'U';
    const char autre = propre == 'T' ? 'U' : 'T';
    for (const char code : {propre, autre}) {
      if (!slots_[code].empty() && montant(code).etat == Montant_Ligne::Converti) {
        Nouveau_Montant = montant(code).euros;
        return;
      }
    }
    // Nothing to take: an amount of zero.
    std::string& Montant = e_.Montant;
    Montant.clear();
    Montant_Euro(c_, Montant, Nouveau_Montant);
  }

  void finir_euros() {
    ++e_.Numero_Transaction;
    cr_.bloc_transaction(e_.Numero_Transaction);
    nouveau_.ecrire_ligne(Enr_);
  }

  // The report's trace of an amount: «Code O 1,234.56 F = », then «188.21 €».
  void trace_francs(std::string_view Montant) { cr_.trace_francs(Code_, Montant); }
  void trace_euros(std::string_view Nouveau_Montant) { cr_.trace_euros(Nouveau_Montant); }
  void ecrire_montant(char code, const std::string& Nouveau_Montant) {
    nouveau_.ecrire(std::string_view(&code, 1));
    nouveau_.ecrire_ligne(Nouveau_Montant);
  }

  Contexte& c_;
  Etat_Execution& e_;
  Etat_Programme& p_;
  Compte_Rendu& cr_;
  Fichier_Ecriture& nouveau_;
  std::string_view& Enr_;
  std::string& Version_Source_;
  std::string& Choix_;
  std::string& Code_;
  // The record state, cleared at every call.
  Enregistrement_Bourse slots_;
  Fixe4 Cours_Euro_, Commission_Euro_;
  std::string Quantité_;
  std::array<Montant_Ligne, 3> montants_;  // U, T, $
  char dernier_montant_ = 'T';             // the last of them read
  bool montant_titres_lu_ = false;         // securities in euros: a U or T line read in this record
};

}  // namespace

void Traitement_Compte_Bourse(Contexte& c) {
  Sous_gestionnaire(c, nom(), [&] {
    Parcours_Enregistrement parcours(c);
    parcours.parcourir();
  });
  c.compte_rendu->terminer_ligne_entamee();
}

}  // namespace orvalis
