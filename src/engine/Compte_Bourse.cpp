#include "engine/Compte_Bourse.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "amounts/Ajustements_Cible.h"
#include "amounts/Conversion_Euro.h"
#include "amounts/Formes_Nombres.h"
#include "amounts/Reecritures.h"
#include "base/Copie_Courte.h"
#include "base/Windows1252.h"
#include "engine/Code_Ligne.h"
#include "engine/Commission_Titres_Euros.h"
#include "engine/Compte_Rendu.h"
#include "engine/Cours_Bourse.h"
#include "engine/Creation_Nouvel_Enregistrement.h"
#include "engine/Ligne_Composee.h"
#include "engine/Sections.h"
#include "errors/Gestionnaire.h"

namespace orvalis {

// Texts compared with literals of known length, without a call.
using namespace std::string_view_literals;
namespace {

// Slots in the order the record is written.
constexpr std::string_view ordre_ecriture = "DNYIQCUTPMOL$";

// The place of each code in that order, found without a search.
constexpr std::array<uint8_t, 256> places = [] {
  std::array<uint8_t, 256> p{};
  for (size_t k = 0; k < ordre_ecriture.size(); ++k)
    p[static_cast<unsigned char>(ordre_ecriture[k])] = static_cast<uint8_t>(k);
  return p;
}();

// The record's last line of each code: a view of the input's line (of its corrected date for
// Quicken 6); the price and the commission are written from their converted texts. A record holds
// a few of the thirteen codes: a bit for each slot that holds a line lets the writing skip the others.
struct Enregistrement_Bourse {
  std::array<std::string_view, ordre_ecriture.size()> lignes{};
  uint32_t remplis = 0;  // bit k: lignes[k] holds a line
  void poser(char code, std::string_view ligne) {
    const uint8_t k = places[static_cast<unsigned char>(code)];
    lignes[k] = ligne;
    if (ligne.empty())
      remplis &= ~(1U << k);
    else
      remplis |= 1U << k;
  }
  bool tient(char code) const { return !lignes[places[static_cast<unsigned char>(code)]].empty(); }
};

const std::string& nom() {
  static const std::string texte = en_1252("Traitement_Compte_Bourse");
  return texte;
}

std::string_view apres_code(std::string_view ligne) {
  return ligne.size() > 1 ? std::string_view(ligne.data() + 1, ligne.size() - 1) : std::string_view();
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
  std::string_view francs;  // as read
  std::string euros;        // converted: the text of the new line after its code
  bool sans_faute = false;
};

// The longest text of each half of a trace composed in one piece; a longer one is written in pieces.
constexpr size_t Longueur_Trace_Courte = 40;

// The rewritings refuse a text beyond a 16-bit length (fault 6): a quantity is refused at its line.
constexpr size_t Longueur_16 = 32767;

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
        Code_(e_.Code),
        titres_euros_(Choix_ == "c_plus_e"sv),
        dates_q6_(Choix_ == "a_plus_d"sv),
        u_avant_t_(Choix_ == "a_plus_e"sv) {}

  void parcourir() { titres_euros_ ? parcourir_section<true>() : parcourir_section<false>(); }

 private:
  // Each kind of record walked by a loop of its own, which keeps only its own state in registers.
  template <bool Titres_Euros>
  void parcourir_section() {
    std::string_view ligne = e_.Table_Lignes[static_cast<size_t>(e_.Indice_Ligne - 1)];
    for (;;) {
      Enr_ = ligne;
      code_ = Code_ligne(ligne);
      if (code_ == '^') {
        Titres_Euros ? finir_euros() : finir_francs();
        break;
      }
      Titres_Euros ? ligne_euros() : ligne_francs();
      if (e_.Indice_Ligne == e_.Nombre_Lignes) {
        couper();
        break;
      }
      ligne = e_.Table_Lignes[static_cast<size_t>(e_.Indice_Ligne)];
      if (termine_la_section(ligne, Titres_Euros)) {
        couper();
        break;
      }
      ++e_.Indice_Ligne;
    }
    // The code of the line in hand, as the driver keeps it.
    Code_.assign(1, code_);
  }

  // A record that a header or the end of the file cuts short is written as at its "^", without a
  // "^" it did not have: its lines are not lost.
  void couper() {
    if (!titres_euros_ && entame()) finir_francs(false);
  }

  void ligne_euros() {
    switch (code_) {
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
      case 'O': commission_euros(); break;
      case '$':
        // Without a U or T line before it in the record, it has no amount to take: kept as read.
        if (!montant_titres_lu_) {
          nouveau_.ecrire_ligne(Enr_);
          break;
        }
        e_.Montant_Lu = apres_code(Enr_);
        cr_.morceau(e_.Montant_Lu);
        cr_.morceau(" F = ");
        trace_euros(e_.Montant_Titres);
        // The code, then the text: the new line is not put together in a text of its own first.
        nouveau_.ecrire("$");
        nouveau_.ecrire_ligne(e_.Montant_Titres);
        break;
      default: break;
    }
  }

  // Securities in euros keep their own form for the commission (engine/Commission_Titres_Euros.h);
  // a plain one is read once and its trace written whole.
  void commission_euros() {
    const std::string_view lu = apres_code(Enr_);
    Texte_Commission direct;
    std::string_view euros;
    if (Commission_Euros_directe(c_, lu, direct)) {
      euros = direct.vue();
      tracer(lu, euros);
    } else {
      trace_francs(lu);
      Commission_Euros_generale(c_, lu, e_.Nouveau_Montant);
      euros = e_.Nouveau_Montant;
      trace_euros(euros);
    }
    nouveau_.ecrire("O");
    nouveau_.ecrire_ligne(euros);
  }

  void ligne_francs() {
    const char code = code_;
    switch (code) {
      case 'D': date(); break;
      case 'N':
        slots_.poser('N', Enr_);
        // Emptied then appended to: within its room, without assign's general replacement.
        e_.Action_Bourse.clear();
        e_.Action_Bourse.append(apres_code(Enr_));
        break;
      case 'Y':
      case 'C':
      case 'P':
      case 'L':
      case 'M': slots_.poser(code, Enr_); break;
      case 'I': cours(); break;
      case 'Q':
        if (Enr_.size() - 1 > Longueur_16) throw Faute(Depassement_capacite);
        slots_.poser('Q', Enr_);
        quantite_ = apres_code(Enr_);
        break;
      case 'U':
      case 'T':
      case '$':
        slots_.poser(code, Enr_);
        montant_lu_ = apres_code(Enr_);
        dernier_montant_ = code;
        montant_lu(montant(code));
        break;
      case 'O': commission(); break;
      default: break;
    }
  }

  // Quicken 6 takes the years 2000 to 2009 with two digits: only a date that needs it is copied.
  void date() {
    if (!dates_q6_) {
      slots_.poser('D', Enr_);
      return;
    }
    e_.Enr_Date.clear();
    e_.Enr_Date.append(Enr_);
    Correction_Date_pour_Q6(e_.Enr_Date);
    slots_.poser('D', e_.Enr_Date);
  }

  // Each amount line holding an amount takes it converted as a bank amount line is; the message of
  // a conversion that fails names the line.
  void montant_lu(Montant_Ligne& m) {
    const std::string_view lu = montant_lu_;
    m.francs = lu;
    // The U and T lines of a record often hold the same text: converted once, or found not to be a
    // number once (each line is still told).
    if (const Montant_Ligne* meme = deja_lu(m)) {
      if (meme->etat == Montant_Ligne::Converti) {
        m.etat = Montant_Ligne::Converti;
        m.euros.clear();
        m.euros.append(meme->euros);
        m.sans_faute = true;
        return;
      }
      m.etat = Montant_Ligne::Illisible;
      m.euros.clear();
      m.sans_faute = false;
      Signaler_montant_illisible(c_, nom());
      return;
    }
    m.euros.clear();
    m.sans_faute = false;
    // A plain amount is a number of the source's form: read once.
    if (Montant_Euro_direct(c_, lu, 0, m.euros)) {
      m.etat = Montant_Ligne::Converti;
      m.sans_faute = true;
    } else if (Texte_blanc(lu)) {
      m.etat = Montant_Ligne::Vide;
    } else if (!Montant_lisible(lu, Version_Source_)) {
      m.etat = Montant_Ligne::Illisible;
      Signaler_montant_illisible(c_, nom());
    } else {
      m.etat = Montant_Ligne::Converti;
      std::string& Montant = e_.Montant;
      Montant = lu;
      const int32_t fautes = e_.Fautes_Signalées;
      Montant_Euro_general(c_, Montant, m.euros);
      m.sans_faute = fautes == e_.Fautes_Signalées;
    }
  }

  // Another amount line of the record holding the same text, converted without a fault or found
  // not to be a number: the reading of a text depends on nothing else within a record.
  const Montant_Ligne* deja_lu(const Montant_Ligne& m) const {
    for (const Montant_Ligne& autre : montants_)
      if (&autre != &m &&
          ((autre.etat == Montant_Ligne::Converti && autre.sans_faute) || autre.etat == Montant_Ligne::Illisible) &&
          autre.francs.size() == m.francs.size() && egal_court(autre.francs.data(), m.francs.data(), m.francs.size()))
        return &autre;
    return nullptr;
  }

  Montant_Ligne& montant(char code) { return montants_[code == 'U' ? 0 : code == 'T' ? 1 : 2]; }

  bool entame() const { return slots_.remplis != 0; }

  // A plain price is read once, its trace written whole since nothing can fail on that path; on the
  // general one a fault ends the trace after its franc half.
  void cours() {
    const std::string_view lu = apres_code(Enr_);
    if (Cours_Euro_direct(c_, lu, cours_direct_, Cours_Euro_)) {
      cours_ = cours_direct_.vue();
      tracer(lu, cours_);
    } else {
      trace_francs(lu);
      Cours_Euro_general(c_, lu, cours_general_, Cours_Euro_);
      cours_ = cours_general_;
      trace_euros(cours_);
    }
    slots_.poser('I', Enr_);  // written from cours_
  }

  // The same amount path as the bank lines; the commission's value in euros is kept for the
  // worked-out amount.
  void commission() {
    const std::string_view lu = apres_code(Enr_);
    if (Montant_Euro_direct(c_, lu, 0, commission_, &Commission_Euro_)) {
      tracer(lu, commission_);
    } else {
      trace_francs(lu);
      std::string& Montant = e_.Montant;
      Montant = lu;
      Montant_Euro_general(c_, Montant, commission_, 0, &Commission_Euro_);
      trace_euros(commission_);
    }
    slots_.poser('O', Enr_);  // written from commission_
  }

  // `caret`: the record ends at its "^" line, written after it; otherwise a header cut it short.
  void finir_francs(bool caret = true) {
    ++e_.Numero_Transaction;
    // The worked-out amount only for the amount lines without an amount of their own.
    for (const char code : {'U', 'T', '$'}) {
      if (slots_.tient(code) && montant(code).etat == Montant_Ligne::Vide) {
        montant_calcule(calcule_);
        break;
      }
    }
    for (uint32_t reste = slots_.remplis; reste != 0; reste &= reste - 1) {
      const auto k = static_cast<size_t>(std::countr_zero(reste));
      const std::string_view ligne = slots_.lignes[k];
      const char code = ordre_ecriture[k];
      switch (code) {
        case 'U':
        case 'T':
        case '$': ecrire_ligne_montant(code, ligne); break;
        case 'I': ecrire_montant(code, cours_); break;
        case 'O': ecrire_montant(code, commission_); break;
        default: nouveau_.ecrire_ligne(ligne); break;
      }
    }
    cr_.bloc_transaction(e_.Numero_Transaction);
    if (caret) nouveau_.ecrire_ligne(Enr_);
  }

  const std::string& euros(char code) {
    const Montant_Ligne& m = montant(code);
    return m.etat == Montant_Ligne::Converti ? m.euros : calcule_;
  }

  // A line that is not a number is written as read; the T line is followed by the trace of the
  // record's last amount line read.
  void ecrire_ligne_montant(char code, std::string_view ligne) {
    if (montant(code).etat == Montant_Ligne::Illisible) {
      nouveau_.ecrire_ligne(ligne);
    } else {
      if (code == 'T' && u_avant_t_) ecrire_montant('U', euros('T'));
      ecrire_montant(code, euros(code));
    }
    if (code != 'T') return;
    cr_.morceau(montant_lu_);
    cr_.morceau("F = ");
    if (montant(dernier_montant_).etat == Montant_Ligne::Illisible)
      cr_.ligne("");
    else
      trace_euros(euros(dernier_montant_));
  }

  // The amount worked out from price x quantity and the commission; without a price, the record's
  // own amount (its U line, T for a Quicken 4/6 source, or the other one when it holds none).
  void montant_calcule(std::string& Nouveau_Montant) {
    const char D = p_.Réglages.decimal;
    if (!Cours_Euro_.est_zero()) {
      std::string& Quantité = e_.Montant;
      Quantité = quantite_;
      Sans_groupes_source(Version_Source_, Quantité);
      Virgule_devient_Point(Quantité);
      const double produit = Cours_Euro_.en_double() * Lecture_point_decimal(Quantité);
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
      if (slots_.tient(code) && montant(code).etat == Montant_Ligne::Converti) {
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
  void trace_francs(std::string_view Montant) { cr_.trace_francs(std::string_view(&code_, 1), Montant); }
  void trace_euros(std::string_view Nouveau_Montant) { cr_.trace_euros(Nouveau_Montant); }
  // Both halves at once, composed in the report's buffer: «Code I 100 F = 15,244902 €».
  void tracer(std::string_view Montant, std::string_view Nouveau_Montant) {
    constexpr size_t Capacite = 2 * Longueur_Trace_Courte + 16;
    if (Montant.size() > Longueur_Trace_Courte || Nouveau_Montant.size() > Longueur_Trace_Courte) {
      trace_francs(Montant);
      trace_euros(Nouveau_Montant);
      return;
    }
    Ligne_Composee<Capacite> trace(cr_.place(Capacite));
    trace.ajouter("Code ");
    trace.ajouter(code_);
    trace.ajouter(' ');
    trace.ajouter(Montant);
    trace.ajouter(" F = ");
    trace.ajouter(Nouveau_Montant);
    trace.ajouter(" \x80\r\n");  // " €" in Windows-1252
    cr_.avancer(trace.taille());
  }
  void ecrire_montant(char code, std::string_view Nouveau_Montant) {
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
  const bool titres_euros_;  // "c_plus_e": securities already in euros
  const bool dates_q6_;      // "a_plus_d": dates for Quicken 6
  const bool u_avant_t_;     // "a_plus_e": the T line's amount written on a U line before it
  char code_ = ' ';          // of the line in hand
  // The record state, cleared at every call.
  Enregistrement_Bourse slots_;
  Fixe4 Cours_Euro_, Commission_Euro_;
  std::string_view cours_;  // the converted price, in one of these:
  Texte_Cours cours_direct_;
  std::string cours_general_;
  std::string commission_, calcule_;       // the converted commission, the worked-out amount
  std::string_view quantite_;              // as read
  std::string_view montant_lu_;            // the text of the last amount line read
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
