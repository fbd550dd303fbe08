#include "engine/Conversion_Parallele.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/Attente.h"
#include "engine/Code_Ligne.h"
#include "engine/Sections.h"
#include "engine/Traitement_Ligne.h"

namespace orvalis {
using namespace std::string_view_literals;

namespace {

// Turns of the run's thread's wait for a part that a thread has not ended, before it takes it back
// (about the time of a part: the thread has lost its processor).
constexpr int Tours_Avant_Reprise = 1000;

// A part claimed by a thread is this far at most after the last one written: the parts waiting to
// be written hold their bytes in memory.
constexpr size_t Avance_Maximum = 4;

}  // namespace

void Survol::ligne(std::string_view ligne, char code) {
  if (code == '!') {
    entete(ligne);
  } else if (!liste_) {
    if (code == '^') {
      ++numero_;
      ouvert_ = false;
    } else if (section_ == Section::Bourse) {
      ouvert_ = true;
      if (francs_ && code == 'N') action_ = ligne.substr(1);
    }
  }
}

void Survol::entete(std::string_view ligne) {
  // A header cuts the investment record in hand short, which a pair in francs then counts as
  // ended; securities in euros write its lines as they are.
  if (francs_ && !liste_ && section_ == Section::Bourse && ouvert_) ++numero_;
  ouvert_ = false;
  const Genre_Entete genre = Genre_entete(ligne);
  memorisees_ = Entete_memorisees(ligne);
  if (genre == Genre_Entete::Liste) {
    liste_ = true;
    if (ligne.starts_with("!Option:AutoSwitch"sv)) autoswitch_ = true;
    if (ligne.starts_with("!Clear:AutoSwitch"sv)) autoswitch_ = false;
    return;
  }
  liste_ = false;
  if (ligne.find("Type:Invst"sv) != std::string_view::npos)
    section_ = Section::Bourse;
  else
    section_ = genre == Genre_Entete::Transactions ? Section::Banque : Section::Autre;
}

bool Decoupage::suivant(Morceau& m) {
  for (; ligne_ <= nombre_; ++ligne_) {
    const int32_t i = ligne_;
    const std::string_view ligne = lignes_[static_cast<size_t>(i - 1)];
    const char code = Code_ligne(ligne);
    survol_.ligne(ligne, code);
    if (i >= prochaine_ && i < nombre_ && survol_.fin_bancaire(code)) {
      m = survol_.depuis(i + 1);
      prochaine_ = i + taille_;
      ++ligne_;
      return true;
    }
  }
  return false;
}

std::vector<Morceau> Decouper_lignes(const Tableau_Lignes& lignes, int32_t nombre, bool francs, int32_t taille) {
  std::vector<Morceau> morceaux{Morceau{}};
  Decoupage decoupage(lignes, nombre, francs, taille, taille);
  Morceau m;
  while (decoupage.suivant(m)) {
    morceaux.back().fin = m.debut - 1;
    morceaux.push_back(m);
  }
  morceaux.back().fin = nombre;
  return morceaux;
}

bool Etat_prevu(const Morceau& m, const Etat_Execution& e, const Compte_Rendu& cr) {
  const Plan_Ventilation& plan = e.Ventilation;
  // The plan names only lines of the records before the part: one made afresh at its start acts alike.
  const bool plan_fini = plan.debut_possible == m.debut && plan.fin < m.debut &&
                         plan.derniere_ligne_montant < m.debut && plan.ligne_ajustee < m.debut;
  return plan_fini && !cr.entamee() && e.Section_Bourse == 0 && !e.Section_Liste && e.Liste == Genre_Liste::Aucune &&
         e.AutoSwitch == m.autoswitch && e.Memorisees == m.memorisees && e.Numero_Transaction == m.numero_transaction &&
         e.Action_Bourse == m.action_bourse;
}

void Reprendre_conversion(Etat_Execution& vers, const Etat_Execution& de) {
  vers.Numero_Transaction = de.Numero_Transaction;
  vers.Section_Bourse = de.Section_Bourse;
  vers.Section_Liste = de.Section_Liste;
  vers.Liste = de.Liste;
  vers.AutoSwitch = de.AutoSwitch;
  vers.Type_Compte = de.Type_Compte;
  vers.Memorisees = de.Memorisees;
  vers.Ventilation = de.Ventilation;
  vers.Montant = de.Montant;
  vers.Nouveau_Montant = de.Nouveau_Montant;
  vers.Nouveau_Enr = de.Nouveau_Enr;
  vers.Enr_Date = de.Enr_Date;
  vers.Action_Bourse = de.Action_Bourse;
  vers.Cours = de.Cours;
}

// A thread's own copies of the program's state and of the run's, for the procedures.
struct Conversion_Parallele::Travailleur {
  Travailleur(const Etat_Programme& p, const Etat_Execution& e)
      : programme(p), execution(std::make_unique<Etat_Execution>()) {
    execution->Lignes_Partagees = &e.Table_Lignes;
    execution->Nombre_Lignes = e.Nombre_Lignes;
    execution->Choix = e.Choix;
  }
  Etat_Programme programme;
  std::unique_ptr<Etat_Execution> execution;
};

Conversion_Parallele::Conversion_Parallele(const Etat_Programme& p, const Etat_Execution& e, Services& s,
                                           int travailleurs)
    : programme_(p), execution_(e), services_(s) {
  const auto fils = static_cast<size_t>(std::max(travailleurs, 1));
  for (size_t i = 0; i < fils; ++i) travailleurs_.push_back(std::make_unique<Travailleur>(programme_, execution_));
  premier_fil_ = std::thread([this] {
    commencer(*travailleurs_[0]);
    finir_travail();
  });
}

void Conversion_Parallele::demarrer(const Decoupage& decoupage, const Morceau& deuxieme) {
  decoupage_.emplace(decoupage);
  capacite_ = static_cast<size_t>(decoupage.nombre() / std::max(decoupage.taille(), 1)) + 2;
  morceaux_.reset(new Morceau[capacite_ + 1]);
  etats_.reset(new std::atomic<uint8_t>[capacite_ + 1]);
  convertis_.reset(new Morceau_Converti[capacite_ + 1]);
  morceaux_[0].fin = deuxieme.debut - 1;
  morceaux_[1] = deuxieme;
  for (size_t k = 0; k <= capacite_; ++k) etats_[k].store(k == 0 ? Au_Fil : Libre, std::memory_order_relaxed);
  for (const auto& t : travailleurs_) t->execution->Nombre_Lignes = execution_.Nombre_Lignes;
  publies_.store(1, std::memory_order_release);
  demarre_.store(true, std::memory_order_release);
}

Conversion_Parallele::~Conversion_Parallele() {
  arret_.store(true);
  tous_publies_.store(true);  // a thread waiting for a part finds none
  rendus_.store(std::numeric_limits<size_t>::max());
  // Each thread's last step tells that it has ended its work: from then on it touches nothing of
  // this object, and it is let go rather than joined, which waits for the system to wake the run's
  // thread once the other has ended. Threads that take longer are joined, the first one first:
  // it starts the others.
  const bool tous_finis =
      attendre_un_temps([this] { return finis_.load(std::memory_order_acquire) == travailleurs_.size(); });
  const auto finir = [tous_finis](std::thread& fil) {
    if (!fil.joinable()) return;
    if (tous_finis)
      fil.detach();
    else
      fil.join();
  };
  finir(premier_fil_);
  for (std::thread& fil : autres_fils_) finir(fil);
}

// Part k's lines known, or all the parts found and fewer than k + 1 (none when stopped before
// demarrer()).
bool Conversion_Parallele::existe(size_t k) {
  attendre_que(
      [&] { return k < publies_.load(std::memory_order_acquire) || tous_publies_.load(std::memory_order_acquire); });
  return k < publies_.load(std::memory_order_acquire);
}

const Morceau_Converti* Conversion_Parallele::prendre(size_t k) {
  std::atomic<uint8_t>& etat = etats_[k];
  uint8_t vu = Libre;
  if (etat.compare_exchange_strong(vu, Au_Fil)) return nullptr;
  // Taken by a thread: most often about to end it. One that the system keeps from its processor
  // much longer than a part takes is not waited for: the run's thread converts the part itself,
  // and the thread drops what it made.
  attendre_un_temps(
      [&] {
        vu = etat.load(std::memory_order_acquire);
        return vu != En_Cours;
      },
      Tours_Avant_Reprise);
  if (vu == En_Cours && etat.compare_exchange_strong(vu, Repris, std::memory_order_acq_rel)) return nullptr;
  return vu == Converti ? &convertis_[k] : nullptr;
}

void Conversion_Parallele::rendre(size_t k) {
  // A part taken back from its thread is the thread's to drop.
  if (etats_[k].load(std::memory_order_acquire) != Repris) convertis_[k] = {};
  rendus_.store(k, std::memory_order_release);
}

// The other threads started; then, once the run has given the second part, the parts found.
void Conversion_Parallele::commencer(Travailleur& t) {
  for (size_t i = 1; i < travailleurs_.size(); ++i) {
    try {
      autres_fils_.emplace_back([this, i] {
        travailler(*travailleurs_[i]);
        finir_travail();
      });
    } catch (const std::system_error&) {
      finir_travail();  // a thread the system could not start has nothing to end
    }
  }
  attendre_que([this] { return demarre_.load(std::memory_order_acquire) || arret_.load(std::memory_order_acquire); });
  if (!demarre_.load(std::memory_order_acquire)) return;
  decouper_et_travailler(t);
}

// The parts found one after the other, each told as soon as the next one starts; then converted
// like the others.
void Conversion_Parallele::decouper_et_travailler(Travailleur& t) {
  Decoupage& decoupage = *decoupage_;
  size_t n = 1;
  Morceau m;
  while (!arret_.load(std::memory_order_relaxed) && n < capacite_ && decoupage.suivant(m)) {
    morceaux_[n].fin = m.debut - 1;
    morceaux_[n + 1] = m;
    publies_.store(++n, std::memory_order_release);
  }
  morceaux_[n].fin = decoupage.nombre();
  publies_.store(n + 1, std::memory_order_release);
  tous_publies_.store(true, std::memory_order_release);
  travailler(t);
}

void Conversion_Parallele::finir_travail() {
  finis_.fetch_add(1, std::memory_order_release);
}

void Conversion_Parallele::travailler(Travailleur& t) {
  for (;;) {
    const size_t k = prochain_.fetch_add(1);
    if (!existe(k)) return;
    for (size_t rendus = rendus_.load(std::memory_order_acquire); k > rendus + Avance_Maximum && !arret_.load();)
      rendus = attendre_changement(rendus_, rendus);
    if (arret_.load()) return;
    uint8_t attendu = Libre;
    if (!etats_[k].compare_exchange_strong(attendu, En_Cours)) continue;
    const bool converti = convertir(t, morceaux_[k], convertis_[k]);
    attendu = En_Cours;
    if (!etats_[k].compare_exchange_strong(attendu, converti ? Converti : Abandonne, std::memory_order_acq_rel))
      convertis_[k] = {};  // taken back by the run's thread
  }
}

bool Conversion_Parallele::convertir(Travailleur& t, const Morceau& m, Morceau_Converti& r) {
  Etat_Execution& e = *t.execution;
  e.Numero_Transaction = m.numero_transaction;
  e.Section_Bourse = 0;
  e.Section_Liste = false;
  e.Liste = Genre_Liste::Aucune;
  e.AutoSwitch = m.autoswitch;
  e.Type_Compte.clear();
  e.Memorisees = m.memorisees;
  e.Ventilation = Plan_Ventilation{};
  e.Ventilation.debut_possible = m.debut;
  e.Action_Bourse.assign(m.action_bourse);
  const Tableau_Lignes& table = execution_.Table_Lignes;
  try {
    r.nouveau = std::make_unique<Ecriture_Memoire>(blocs_);
    r.rapport = std::make_unique<Ecriture_Memoire>(blocs_);
    r.compte_rendu = std::make_unique<Compte_Rendu>(*r.rapport);
    Contexte c{t.programme, e, services_, r.nouveau.get(), r.compte_rendu.get()};
    c.sans_messages = true;
    e.Code.assign(1, ' ');
    for (e.Indice_Ligne = m.debut; e.Indice_Ligne <= m.fin; ++e.Indice_Ligne) {
      const std::string_view Enr = table[static_cast<size_t>(e.Indice_Ligne - 1)];
      e.Enr = Enr;
      const char code = Code_ligne(Enr);
      e.Code[0] = code;
      const int32_t ligne = e.Indice_Ligne;
      Traiter_ligne(c, code);
      if (e.Indice_Ligne != ligne) r.prises.emplace_back(ligne + 1, e.Indice_Ligne);
    }
    if (e.Indice_Ligne != m.fin + 1) return false;
    r.nouveau->fermer();
    r.rapport->fermer();
    r.fin = std::make_unique<Etat_Execution>();
    Reprendre_conversion(*r.fin, e);
  } catch (...) {
    // A message (Morceau_Abandonne), a fault or a lack of memory: the run's own thread converts
    // the part, and meets them there.
    return false;
  }
  r.procedure = t.programme.Procédure_Courante;
  return true;
}

}  // namespace orvalis
