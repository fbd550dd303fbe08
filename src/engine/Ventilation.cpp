#include "engine/Ventilation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "amounts/Conversion_Euro.h"
#include "amounts/Formes_Nombres.h"
#include "amounts/Montant_Direct.h"
#include "engine/Compte_Rendu.h"
#include "engine/Creation_Nouvel_Enregistrement.h"
#include "engine/Etat.h"
#include "engine/Ligne_Composee.h"

namespace orvalis {
namespace {

// The longest line whose amount the conversion takes: beyond 16-bit positions it refuses it.
constexpr size_t Longueur_Lisible = 32767;

// The amount of a line that is not a plain amount, as the conversion takes it; false when it
// cannot be taken. Out of line: the plain amounts are read without saving its registers.
[[gnu::noinline]] bool lire_general(Contexte& c, std::string_view lu, Montant_Plan& m) {
  std::string& Montant = c.execution.Montant;
  Montant.assign(lu);
  if (!Montant_lisible(Montant, c.programme.Version_Source)) return false;
  Preparer_Montant(c, Montant);
  const double francs = Lecture_point_decimal(Montant);
  int32_t centimes = 0;
  if (!Centimes_Euro_32_bits(francs, centimes)) return false;
  m.centimes = centimes;
  m.francs = std::llround(francs * 10000.0);
  return true;
}

// The amount of a line as the conversion takes it, after its code; false when it cannot be
// taken. A plain amount is read once; the others as the conversion reads them.
[[gnu::always_inline]] inline bool lire(Contexte& c, std::string_view ligne, Montant_Plan& m) {
  if (ligne.size() > Longueur_Lisible) return false;
  const std::string_view lu = ligne.substr(ligne.empty() ? 0 : 1);
  Montant_Converti simple;
  const Lecture_Directe lecture = Convertir_montant(lu, Formes_du_run(c).source, simple);
  m.simple = lecture == Lecture_Directe::Simple;
  if (m.simple) {
    m.centimes = simple.centimes;
    m.francs = simple.dix_milliemes;
    return true;
  }
  return lecture != Lecture_Directe::Hors_forme && lire_general(c, lu, m);
}

// The record's total: most often the amount that the line before has just converted.
bool lire_total(Contexte& c, Montant_Plan& m) {
  const Montant_Retenu& retenu = c.montant_retenu;
  if (m.texte.size() <= Longueur_Lisible && retenu.est(m.texte.substr(1))) {
    m.simple = true;
    m.centimes = retenu.centimes;
    m.francs = retenu.dix_milliemes;
    return true;
  }
  return lire(c, m.texte, m);
}

// The line of the report, «Ventilation ajustée : -63,42 € devient -63,41 € pour égaler le total de
// -76,22 €», its amounts in the regional form of the pattern "##,##0.00", composed in `sortie`.
template <class Sortie>
void composer_compte_rendu(Sortie& sortie, int64_t avant, int64_t apres, int64_t total) {
  // In Windows-1252: "é" is 0xE9, "€" 0x80.
  sortie.ajouter(
      "Ventilation ajust\xE9"
      "e : ");
  sortie.euros(avant);
  sortie.ajouter(" \x80 devient ");
  sortie.euros(apres);
  sortie.ajouter(" \x80 pour \xE9galer le total de ");
  sortie.euros(total);
  sortie.ajouter(" \x80");
}

// A separator of one character: the line composed straight in the report's buffer, the amounts
// laid out with the cents' own digits.
class Compte_Rendu_Court {
 public:
  // The literals and three amounts' room (Texte_Centimes::Fin each), with the line's end.
  static constexpr size_t Capacite = 192;
  Compte_Rendu_Court(const Reglages_Numeriques& r, char* place)
      : ligne_(place), disposition_{r.decimal, r.separateur[0], false} {}
  template <size_t N>
  void ajouter(const char (&litteral)[N]) {
    ligne_.ajouter(litteral);
  }
  void euros(int64_t centimes) {
    Texte_Centimes t;
    Ecrire_centimes(centimes, disposition_, t);
    ligne_.ajouter(t);
  }
  size_t taille() const { return ligne_.taille(); }

 private:
  Ligne_Composee<Capacite> ligne_;
  Disposition disposition_;
};

// Any other separator: the amounts through the pattern.
struct Compte_Rendu_Motif {
  std::string& texte;
  const Reglages_Numeriques& r;
  void ajouter(std::string_view morceau) { texte.append(morceau); }
  void euros(int64_t centimes) { texte.append(Format_motif(chiffres_decimaux(centimes, 2), Motif_Europeen, r)); }
};

// The split that takes the difference: the largest in francs among those that are not transfers,
// else among all.
const Montant_Plan& Ventilation_a_ajuster(const std::vector<Montant_Plan>& ventilations) {
  const Montant_Plan* cible = nullptr;
  for (const bool virements_aussi : {false, true}) {
    for (const Montant_Plan& m : ventilations)
      if ((virements_aussi || !m.virement) && (cible == nullptr || std::llabs(m.francs) > std::llabs(cible->francs)))
        cible = &m;
    if (cible != nullptr) break;
  }
  return *cible;
}

// What a line's first byte makes of it for the plan, in either letter case: one look at a table
// for each line of the record.
enum class Role : uint8_t { Autre, Fin, Entete, Categorie, Total_T, Total_U, Ventilation };
constexpr std::array<Role, 256> Roles = [] {
  std::array<Role, 256> r{};
  r['^'] = Role::Fin;
  r['!'] = Role::Entete;
  r['S'] = r['s'] = Role::Categorie;
  r['T'] = r['t'] = Role::Total_T;
  r['U'] = r['u'] = Role::Total_U;
  r['$'] = Role::Ventilation;
  return r;
}();

Role role_de(std::string_view ligne) {
  return ligne.empty() ? Role::Autre : Roles[static_cast<unsigned char>(ligne[0])];
}

// The record holding the current line (its first split), walked from `debut`, at or before its
// start, to its end (its "^" line, the line before a header, or the last line of the file): its
// total, its splits with whether each is a transfer, its last amount line. A "^" or a header
// before the current line ends an earlier record, which is forgotten; a category before the
// record's first amount line names no split.
class Releve_Enregistrement {
 public:
  Releve_Enregistrement(const Etat_Execution& e, Plan_Ventilation& plan) : e_(e), plan_(plan) {}

  void parcourir(int32_t debut) {
    int32_t i = debut;
    for (; i <= e_.Nombre_Lignes; ++i) {
      const std::string_view ligne = e_.lignes()[static_cast<size_t>(i - 1)];
      const Role role = role_de(ligne);
      if (role == Role::Autre) continue;
      if (role == Role::Fin || role == Role::Entete) {
        if (i >= e_.Indice_Ligne) {
          if (role == Role::Entete) --i;
          break;
        }
        oublier();
        continue;
      }
      if (role == Role::Categorie) {
        const size_t premier = ligne.find_first_not_of(' ', 1);
        virement_ = montants_ && premier != std::string_view::npos && ligne[premier] == '[';
        continue;
      }
      montant(role, i, ligne);
    }
    plan_.fin = i > e_.Nombre_Lignes ? e_.Nombre_Lignes : i;
  }

 private:
  void montant(Role role, int32_t i, std::string_view ligne) {
    montants_ = true;
    if (role == Role::Total_T || (role == Role::Total_U && !total_T_)) {
      plan_.total.ligne = i;
      plan_.total.texte = ligne;
      total_T_ = role == Role::Total_T;
    } else if (role == Role::Ventilation) {
      Montant_Plan m;
      m.ligne = i;
      m.texte = ligne;
      m.virement = virement_;
      virement_ = false;
      plan_.ventilations.push_back(m);
    }
    plan_.derniere_ligne_montant = i;
  }
  void oublier() {
    plan_.ventilations.clear();
    plan_.total = Montant_Plan{};
    total_T_ = virement_ = montants_ = false;
  }

  const Etat_Execution& e_;
  Plan_Ventilation& plan_;
  bool total_T_ = false, virement_ = false;
  bool montants_ = false;  // the record's first amount line is behind
};

}  // namespace

void Prevoir_Ventilation(Contexte& c) {
  Etat_Execution& e = c.execution;
  Plan_Ventilation& plan = e.Ventilation;
  plan.ligne_ajustee = 0;
  plan.ajustement = 0;
  plan.ventilations.clear();
  plan.total = Montant_Plan{};
  // A start after the current line, which no run notes, counts as none.
  const int32_t debut = plan.debut_possible <= e.Indice_Ligne ? plan.debut_possible : 1;
  Releve_Enregistrement(e, plan).parcourir(debut);
  std::vector<Montant_Plan>& ventilations = plan.ventilations;
  Montant_Plan& total = plan.total;
  if (ventilations.empty() || total.ligne == 0) return;

  // The total first, then the splits in their order: the general reading of an amount may tell a
  // fault, which the plan tells as the lines would.
  if (!lire_total(c, total)) return;
  int64_t francs = 0, centimes = 0;
  for (Montant_Plan& m : ventilations) {
    if (!lire(c, m.texte, m)) return;
    francs += m.francs;
    centimes += m.centimes;
  }
  if (francs != total.francs || centimes == total.centimes) return;
  const Montant_Plan& cible = Ventilation_a_ajuster(ventilations);
  plan.ligne_ajustee = cible.ligne;
  plan.ajustement = total.centimes - centimes;
  plan.centimes_ajustee = cible.centimes;
}

void Ecrire_ventilation_ajustee(Contexte& c) {
  const Plan_Ventilation& plan = c.execution.Ventilation;
  const Reglages_Numeriques& r = c.programme.Réglages;
  const int64_t avant = plan.centimes_ajustee, apres = avant + plan.ajustement, total = plan.total.centimes;
  Compte_Rendu& cr = *c.compte_rendu;
  if (r.separateur.size() == 1) {
    Compte_Rendu_Court court(r, cr.place(Compte_Rendu_Court::Capacite));
    composer_compte_rendu(court, avant, apres, total);
    court.ajouter("\r\n");
    cr.avancer(court.taille());
  } else {
    std::string ligne;
    Compte_Rendu_Motif motif{ligne, r};
    composer_compte_rendu(motif, avant, apres, total);
    cr.ligne(ligne);
  }
}

const Montant_Plan* Montant_lu_dans_le_plan(const Plan_Ventilation& plan, int32_t numero) {
  if (plan.total.ligne == numero) return plan.total.simple ? &plan.total : nullptr;
  for (const Montant_Plan& m : plan.ventilations)
    if (m.ligne == numero) return m.simple ? &m : nullptr;
  return nullptr;
}

}  // namespace orvalis
