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
// Quicken 6 when it is a long one); the price and the commission are written from their converted
// texts. A record holds a few of the thirteen codes: a bit for each slot that holds a line tells
// which slots are set, so that the others are neither cleared at each record nor looked at.
struct Enregistrement_Bourse {
  struct Vue {
    const char* octets;
    size_t taille;
  };
  std::array<Vue, ordre_ecriture.size()> lignes;  // only those of the bits of `remplis` are set
  uint32_t remplis = 0;                           // bit k: lignes[k] holds a line, never an empty one
  void poser(char code, std::string_view ligne) {
    const uint8_t k = places[static_cast<unsigned char>(code)];
    lignes[k] = {ligne.data(), ligne.size()};
    remplis |= 1U << k;
  }
  bool tient(char code) const { return (remplis >> places[static_cast<unsigned char>(code)] & 1U) != 0; }
  std::string_view ligne(size_t k) const { return {lignes[k].octets, lignes[k].taille}; }
};

// The procedure's name as the fault handler shows it (ASCII: the same in Windows-1252).
constexpr std::string_view Nom_Bourse = "Traitement_Compte_Bourse";

const std::string& nom() {
  static const std::string texte(Nom_Bourse);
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
// header ends the record in progress too, so that the driver writes it. `ligne` is a "!" line.
bool termine_la_section(std::string_view ligne, bool titres_euros) {
  const Genre_Entete g = Genre_entete(ligne);
  return g == Genre_Entete::Liste || g == Genre_Entete::Transactions || (!titres_euros && g == Genre_Entete::Bourse);
}

// The longest text of each half of a trace composed in one piece; a longer one is written in pieces.
constexpr size_t Longueur_Trace_Courte = 40;

// The rewritings refuse a text beyond a 16-bit length (fault 6): a quantity is refused at its line.
constexpr size_t Longueur_16 = 32767;

// The slot's bit of a code.
constexpr uint32_t bit(char code) {
  return 1U << places[static_cast<unsigned char>(code)];
}

// A Quicken 6 date up to this length is mended in the new file's buffer as it is written.
constexpr size_t Longueur_Date_Sur_Place = 64;

// What both kinds of record share: the walk from the line in hand to the record's "^", and the
// report's traces. `Genre` handles each line (ligne, given the line and its code, which the walk
// holds in registers), the "^" (finir), and a record that a header or the input's end cuts short
// (couper).
template <class Genre>
class Parcours {
 public:
  explicit Parcours(Contexte& c) : c_(c), e_(c.execution), cr_(*c.compte_rendu), nouveau_(*c.nouveau) {}

  // The line index, the last line and the table are held in registers: every byte written to a
  // buffer could otherwise be any of the run's members, read again at each line. The index is
  // stored as it moves, for the driver and for a fault that ends the record.
  void parcourir() {
    Genre& genre = static_cast<Genre&>(*this);
    const Tableau_Lignes& table = e_.lignes();
    const int32_t derniere = e_.Nombre_Lignes;
    int32_t indice = e_.Indice_Ligne;
    std::string_view ligne = table[static_cast<size_t>(indice - 1)];
    char code = Code_ligne(ligne);
    for (;;) {
      e_.Enr = ligne;
      code_ = code;
      if (code == '^') {
        genre.finir();
        break;
      }
      genre.ligne(ligne, code);
      if (indice == derniere) {
        genre.couper();
        break;
      }
      ligne = table[static_cast<size_t>(indice)];
      code = Code_ligne(ligne);
      if (code == '!' && termine_la_section(ligne, Genre::Titres_Euros)) {
        genre.couper();
        break;
      }
      e_.Indice_Ligne = ++indice;
    }
    // The code of the line in hand, as the driver keeps it: one character, set in place.
    std::string& Code = e_.Code;
    if (Code.size() == 1)
      Code[0] = code_;
    else
      Code.assign(1, code_);
  }

 protected:
  std::string_view Enr() const { return e_.Enr; }

  // The report's trace of an amount: «Code O 1,234.56 F = », then «188.21 €».
  void trace_francs(std::string_view Montant) { cr_.trace_francs(std::string_view(&code_, 1), Montant); }
  void trace_euros(std::string_view Nouveau_Montant) { cr_.trace_euros(Nouveau_Montant); }
  // Both halves at once, composed in the report's buffer: «Code I 100 F = 15,244902 €». Out of
  // line: the copies of its pieces are sized by the texts' lengths, not by their rooms.
  [[gnu::noinline]] void tracer(std::string_view Montant, std::string_view Nouveau_Montant) {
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
  // The record's trace line of an amount line: «1,050.00F = 160.07 €», the francs as read.
  void tracer_montant(std::string_view francs, std::string_view separation, std::string_view euros) {
    if (francs.size() > Longueur_Trace_Courte || euros.size() > Longueur_Trace_Courte) {
      cr_.morceau(francs);
      cr_.morceau(separation);
      trace_euros(euros);
      return;
    }
    constexpr size_t Capacite = 2 * Longueur_Trace_Courte + 16;
    Ligne_Composee<Capacite> trace(cr_.place(Capacite));
    trace.ajouter(francs);
    trace.ajouter(separation);
    trace.ajouter(euros);
    trace.ajouter(" \x80\r\n");  // " €" in Windows-1252
    cr_.avancer(trace.taille());
  }
  // «O7.62»: the code, then the text, without a text of the line put together first.
  void ecrire_montant(char code, std::string_view Nouveau_Montant) {
    nouveau_.ecrire(std::string_view(&code, 1));
    nouveau_.ecrire_ligne(Nouveau_Montant);
  }

  Contexte& c_;
  Etat_Execution& e_;
  Compte_Rendu& cr_;
  Fichier_Ecriture& nouveau_;
  char code_ = ' ';  // of the line in hand
};

// The codes of the lines that a record of securities in euros writes as read.
constexpr std::array<bool, 256> Tels_Que_Lus = [] {
  std::array<bool, 256> t{};
  for (const char code : std::string_view("DNYIQCPLM")) t[static_cast<unsigned char>(code)] = true;
  return t;
}();

// Securities already in euros: each line written as it is read, but the commission and the "$"
// line. Lines written as read that follow each other in the input with CR LF between them are
// the input's bytes themselves: a run of them is written in one copy when a line that is not
// written as read, or the record's end, stops it.
class Parcours_Euros : public Parcours<Parcours_Euros> {
 public:
  static constexpr bool Titres_Euros = true;
  using Parcours::Parcours;

  void ligne(std::string_view ligne, char code) {
    // Most lines are written as read: their code alone tells it, before the cases of the others.
    if (Tels_Que_Lus[static_cast<unsigned char>(code)]) {
      tel_que_lu(ligne);
      return;
    }
    switch (code) {
      case 'U':
      case 'T':
        montant_titres_ = apres_code(ligne);
        montant_titres_lu_ = true;
        tel_que_lu(ligne);
        break;
      case 'O': commission(ligne); break;
      case '$': montant_transfere(ligne); break;
      // A line of another code is not written: the run stops before it.
      default: ecrire_suite(); break;
    }
  }
  void finir() {
    ++e_.Numero_Transaction;
    cr_.bloc_transaction(e_.Numero_Transaction);
    tel_que_lu(Enr());
    ecrire_suite();
  }
  void couper() { ecrire_suite(); }

 private:
  // The line joins the run when it starts two bytes after the run's end, and those are CR LF. A
  // line of the table is never at a null address: without a run, none joins.
  void tel_que_lu(std::string_view ligne) {
    const char* const fin = ligne.data() + ligne.size();
    if (ligne.data() == suivante_ && suivante_[-2] == '\r' && suivante_[-1] == '\n') {
      suivante_ = fin + 2;
      return;
    }
    ecrire_suite();
    debut_suite_ = ligne.data();
    suivante_ = fin + 2;
  }
  // The run, its last line's CR LF written as the file writes any line's.
  void ecrire_suite() {
    if (debut_suite_ == nullptr) return;
    nouveau_.ecrire_ligne({debut_suite_, static_cast<size_t>(suivante_ - 2 - debut_suite_)});
    debut_suite_ = nullptr;
    suivante_ = nullptr;
  }

  // The "$" line takes the amount of the record's last U or T line; without one before it in the
  // record, it has no amount to take: kept as read.
  void montant_transfere(std::string_view ligne) {
    if (!montant_titres_lu_) {
      tel_que_lu(ligne);
      return;
    }
    ecrire_suite();
    tracer_montant(apres_code(ligne), " F = ", montant_titres_);
    ecrire_montant('$', montant_titres_);
  }

  // Securities in euros keep their own form for the commission (engine/Commission_Titres_Euros.h);
  // a plain one is read once and its trace written whole. The lines before it are written first:
  // a fault on the general path ends the record there.
  void commission(std::string_view ligne) {
    ecrire_suite();
    const std::string_view lu = apres_code(ligne);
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
    ecrire_montant('O', euros);
  }

  std::string_view montant_titres_;  // after the code of the record's last U or T line, as read
  bool montant_titres_lu_ = false;   // a U or T line read in this record
  // The run of lines written as read not yet written: from the first one's start (null: no run) to
  // two bytes after the last one's end, where the line that would join it starts.
  const char* debut_suite_ = nullptr;
  const char* suivante_ = nullptr;
};

// What an amount line (U, T, $) of a record in francs holds, converted as it was read.
struct Montant_Ligne {
  enum Etat { Vide, Converti, Illisible } etat = Vide;
  std::string_view francs;  // as read
  std::string propres;      // converted from this line's text
  std::string_view euros;   // the text of the new line after its code: this line's, or another's of the same text
  bool sans_faute = false;
};

// Securities in francs: the lines held until the "^", the amounts converted as they are read.
class Parcours_Francs : public Parcours<Parcours_Francs> {
 public:
  static constexpr bool Titres_Euros = false;
  explicit Parcours_Francs(Contexte& c)
      : Parcours(c),
        p_(c.programme),
        Version_Source_(p_.Version_Source),
        dates_q6_(e_.Choix == "a_plus_d"sv),
        u_avant_t_(e_.Choix == "a_plus_e"sv) {}

  // The code is taken from code_, where the walk has set it: switched on from there, the cases
  // below take fewer instructions than from the parameter (measured with callgrind).
  void ligne(std::string_view ligne, char /*code*/) {
    const char code = code_;
    switch (code) {
      case 'D': date(ligne); break;
      case 'N':
        slots_.poser('N', ligne);
        // Emptied then appended to: within its room, without assign's general replacement.
        e_.Action_Bourse.clear();
        e_.Action_Bourse.append(apres_code(ligne));
        break;
      case 'Y':
      case 'C':
      case 'P':
      case 'L':
      case 'M': slots_.poser(code, ligne); break;
      case 'I': cours(ligne); break;
      case 'Q':
        if (ligne.size() - 1 > Longueur_16) throw Faute(Depassement_capacite);
        slots_.poser('Q', ligne);
        quantite_ = apres_code(ligne);
        break;
      case 'U':
      case 'T':
      case '$':
        slots_.poser(code, ligne);
        montant_lu_ = apres_code(ligne);
        dernier_montant_ = code;
        montant_lu(montant(code), bit(code));
        break;
      case 'O': commission(ligne); break;
      default: break;
    }
  }

  // `caret`: the record ends at its "^" line, written after it; otherwise a header cut it short.
  void finir(bool caret = true) {
    ++e_.Numero_Transaction;
    // The worked-out amount only for the amount lines without an amount of their own.
    if (vides_ != 0) montant_calcule(calcule_);
    for (uint32_t reste = slots_.remplis; reste != 0; reste &= reste - 1) {
      const auto k = static_cast<size_t>(std::countr_zero(reste));
      const std::string_view ligne = slots_.ligne(k);
      const char code = ordre_ecriture[k];
      switch (code) {
        case 'U':
        case 'T':
        case '$': ecrire_ligne_montant(code, ligne); break;
        case 'I': ecrire_montant(code, cours_); break;
        case 'O': ecrire_montant(code, commission_); break;
        case 'D': ecrire_date(ligne); break;
        default: nouveau_.ecrire_ligne(ligne); break;
      }
    }
    cr_.bloc_transaction(e_.Numero_Transaction);
    if (caret) nouveau_.ecrire_ligne(Enr());
  }

  // A record that a header or the end of the file cuts short is written as at its "^", without a
  // "^" it did not have: its lines are not lost.
  void couper() {
    if (slots_.remplis != 0) finir(false);
  }

 private:
  // Quicken 6 takes the years 2000 to 2009 with two digits. A short date is mended as it is
  // written, in the new file's buffer; only a long one is copied here.
  void date(std::string_view lu) {
    date_sur_place_ = dates_q6_ && lu.size() <= Longueur_Date_Sur_Place;
    if (!dates_q6_ || date_sur_place_) {
      slots_.poser('D', lu);
      return;
    }
    e_.Enr_Date.clear();
    e_.Enr_Date.append(lu);
    Correction_Date_pour_Q6(e_.Enr_Date);
    slots_.poser('D', e_.Enr_Date);
  }
  void ecrire_date(std::string_view ligne) {
    if (!date_sur_place_) {
      nouveau_.ecrire_ligne(ligne);
      return;
    }
    char* const vers = nouveau_.place(Longueur_Date_Sur_Place + 2);
    copier_court(vers, ligne.data(), ligne.size());
    vers[ligne.size()] = '\r';
    vers[ligne.size() + 1] = '\n';
    Correction_Date_pour_Q6(vers, ligne.size());
    nouveau_.avancer(ligne.size() + 2);
  }

  // Each amount line holding an amount takes it converted as a bank amount line is; the message of
  // a conversion that fails names the line. `bit`, its slot's, tells in vides_ whether it holds
  // no amount.
  void montant_lu(Montant_Ligne& m, uint32_t bit) {
    lire_montant(m);
    vides_ = m.etat == Montant_Ligne::Vide ? vides_ | bit : vides_ & ~bit;
  }
  void lire_montant(Montant_Ligne& m) {
    const std::string_view lu = montant_lu_;
    m.francs = lu;
    // The U and T lines of a record often hold the same text: converted once, its text shared, or
    // found not to be a number once (each line is still told).
    if (const Montant_Ligne* meme = deja_lu(m)) {
      m.etat = meme->etat;
      m.sans_faute = meme->etat == Montant_Ligne::Converti;
      m.euros = meme->euros;
      if (m.etat == Montant_Ligne::Illisible) Signaler_montant_illisible(c_, nom());
      return;
    }
    m.sans_faute = false;
    // Only a code read again in the record can have given its text to another line.
    if (m.euros.data() != nullptr) garder_les_partages(m);
    // A plain amount is a number of the source's form: read once.
    if (Montant_Euro_direct(c_, lu, 0, m.propres)) {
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
      Montant_Euro_general(c_, Montant, m.propres);
      m.sans_faute = fautes == e_.Fautes_Signalées;
    }
    m.euros = m.propres;
  }

  // A line read again (the last of a code is the one written) converts into its own text again:
  // another line that shares that text takes a copy of it first.
  void garder_les_partages(const Montant_Ligne& m) {
    for (Montant_Ligne& autre : montants_) {
      if (&autre != &m && autre.euros.data() == m.propres.data()) {
        autre.propres = m.propres;
        autre.euros = autre.propres;
      }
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

  // A plain price is read once, its trace written whole since nothing can fail on that path; on the
  // general one a fault ends the trace after its franc half.
  void cours(std::string_view ligne) {
    const std::string_view lu = apres_code(ligne);
    if (Cours_Euro_direct(c_, lu, cours_direct_, Cours_Euro_)) {
      cours_ = cours_direct_.vue();
      tracer(lu, cours_);
    } else {
      trace_francs(lu);
      Cours_Euro_general(c_, lu, cours_general_, Cours_Euro_);
      cours_ = cours_general_;
      trace_euros(cours_);
    }
    slots_.poser('I', ligne);  // written from cours_
  }

  // The same amount path as the bank lines; the commission's value in euros is kept for the
  // worked-out amount.
  void commission(std::string_view ligne) {
    const std::string_view lu = apres_code(ligne);
    if (Montant_Euro_direct(c_, lu, 0, commission_, &Commission_Euro_)) {
      tracer(lu, commission_);
    } else {
      trace_francs(lu);
      std::string& Montant = e_.Montant;
      Montant = lu;
      Montant_Euro_general(c_, Montant, commission_, 0, &Commission_Euro_);
      trace_euros(commission_);
    }
    slots_.poser('O', ligne);  // written from commission_
  }

  std::string_view euros(char code) {
    const Montant_Ligne& m = montant(code);
    return m.etat == Montant_Ligne::Converti ? m.euros : std::string_view(calcule_);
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
    if (montant(dernier_montant_).etat == Montant_Ligne::Illisible) {
      cr_.morceau(montant_lu_);
      cr_.morceau("F = ");
      cr_.ligne("");
    } else {
      tracer_montant(montant_lu_, "F = ", euros(dernier_montant_));
    }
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

  Etat_Programme& p_;
  std::string& Version_Source_;
  const bool dates_q6_;   // "a_plus_d": dates for Quicken 6
  const bool u_avant_t_;  // "a_plus_e": the T line's amount written on a U line before it
  // The record state, cleared at every call.
  Enregistrement_Bourse slots_;
  bool date_sur_place_ = false;  // the D slot is mended as it is written
  Fixe4 Cours_Euro_, Commission_Euro_;
  std::string_view cours_;  // the converted price, in one of these:
  Texte_Cours cours_direct_;
  std::string cours_general_;
  std::string commission_, calcule_;       // the converted commission, the worked-out amount
  std::string_view quantite_;              // as read
  std::string_view montant_lu_;            // the text of the last amount line read
  std::array<Montant_Ligne, 3> montants_;  // U, T, $
  char dernier_montant_ = 'T';             // the last of them read
  uint32_t vides_ = 0;                     // a bit (as the slots') for each of them whose last line holds no amount
};

}  // namespace

void Traitement_Compte_Bourse(Contexte& c) {
  Sous_gestionnaire(c, Nom_Bourse, [&] {
    if (c.execution.Choix == "c_plus_e"sv)
      Parcours_Euros(c).parcourir();
    else
      Parcours_Francs(c).parcourir();
  });
  c.compte_rendu->terminer_ligne_entamee();
}

}  // namespace orvalis
