#include "engine/Pilote.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "amounts/Formes_Nombres.h"
#include "base/Windows1252.h"
#include "engine/Code_Ligne.h"
#include "engine/Compte_Rendu.h"
#include "engine/Conversion_Parallele.h"
#include "engine/Creation_Nouvel_Enregistrement.h"
#include "engine/Ecriture_Parties.h"
#include "engine/Forme_Source.h"
#include "engine/Lecture_Source.h"
#include "engine/Relecture.h"
#include "engine/Relecture_Suivie.h"
#include "engine/Sections.h"
#include "engine/Traitement_Ligne.h"
#include "errors/Message_Faute.h"
#include "settings/Versions.h"

namespace orvalis {
namespace {

constexpr const char* Traitement_de_texte = "C:\\Program Files\\Accessoires\\Wordpad.exe";

// The second reading's differences named in the message at the end of the run; the report has all.
constexpr size_t Differences_Montrees = 10;

// Which tenth of the run a line reaches. The thresholds rise: only the first one not yet passed can
// be met, a line that an investment record skipped passing its threshold silently. Between two
// thresholds a line costs one comparison.
class Avancement {
 public:
  explicit Avancement(const std::array<int32_t, 9>& seuils) : seuils_(seuils) {}

  // The next line that may complete a tenth.
  int32_t prochain() const { return prochain_; }
  // The tenths (1 to 9) that line `ligne` completes, or 0.
  int32_t atteint(int32_t ligne) {
    if (ligne < prochain_) return 0;
    while (k_ < seuils_.size() && seuils_[k_] < ligne) ++k_;
    prochain_ = k_ < seuils_.size() ? seuils_[k_] : std::numeric_limits<int32_t>::max();
    if (prochain_ != ligne) return 0;
    // Met: the next line looks for the threshold after it.
    prochain_ = ligne + 1;
    return static_cast<int32_t>(k_ + 1);
  }

 private:
  const std::array<int32_t, 9>& seuils_;
  size_t k_ = 0;
  int32_t prochain_ = std::numeric_limits<int32_t>::min();
};

// What the front end is told as the lines go: the bar's line, at most about Valeurs_Barre times
// a run (far more than a bar shows) and at the last line, and the tenths reached. Between two
// lines to tell, a line costs one comparison.
class Suivi_Lignes {
 public:
  static constexpr int32_t Valeurs_Barre = 1024;

  Suivi_Lignes(Interface_Execution& f, const std::array<int32_t, 9>& seuils, int32_t lignes)
      : f_(f), avancement_(seuils), fin_(lignes), pas_(std::max<int32_t>(1, lignes / Valeurs_Barre)) {}

  bool a_dire(int32_t ligne) const { return ligne >= prochain_; }
  // The next line to tell.
  int32_t prochain() const { return prochain_; }
  [[gnu::noinline]] void dire(int32_t ligne) {
    if (ligne >= prochaine_barre_ || ligne == fin_) {
      f_.progression(ligne);
      prochaine_barre_ = ligne + pas_;
    }
    if (const int32_t dixiemes = avancement_.atteint(ligne); dixiemes != 0)
      f_.etat("Traitement en cours, " + Forme_entier(int64_t{dixiemes} * 10) + en_1252("% réalisé."));
    prochain_ = std::min({prochaine_barre_, avancement_.prochain(), fin_});
  }

 private:
  Interface_Execution& f_;
  Avancement avancement_;
  const int32_t fin_, pas_;
  int32_t prochaine_barre_ = std::numeric_limits<int32_t>::min();
  int32_t prochain_ = std::numeric_limits<int32_t>::min();
};

class Execution {
 public:
  Execution(Etat_Programme& p, Etat_Execution& e, Services& s, const Options_Execution& o)
      : p_(p), e_(e), s_(s), o_(o), f_(s.fenetre) {}

  Fin_Execution lancer() {
    try {
      return derouler();
    } catch (const Faute& faute) {
      return echec(faute);
    } catch (const std::bad_alloc&) {
      return echec(Faute(Memoire_insuffisante));
    }
  }

 private:
  int32_t message(const std::string& texte, int32_t style, const std::string& titre, const Reference_Aide& aide = {}) {
    return Message_programme(p_, f_, texte, style, titre, aide);
  }

  Fin_Execution derouler() {
    if (std::string paire = Code_paire(p_.Version_Source, p_.Version_Cible); !paire.empty())
      e_.Choix = std::move(paire);
    if (std::string refus = Message_paire_refusee(e_.Choix); !refus.empty()) return refuser_paire(refus);
    f_.execution_commencee();

    former_noms();
    Systeme_Fichiers& fs = s_.fichiers;
    if (fs.meme_fichier(e_.Fichier_CR, e_.Fichier_Source) || fs.meme_fichier(e_.Nouveau_Fichier, e_.Fichier_Source) ||
        fs.meme_fichier(temporaire_cr_, e_.Fichier_Source))
      return proteger_source();
    if (o_.ecrits != nullptr) {
      if (const Fichier_Ecrit* ecrit = Ecrit_remplace(fs, *o_.ecrits, e_.Nouveau_Fichier, e_.Fichier_CR))
        return refuser_ecrit(*ecrit);
    }

    // Nothing is asked, removed or replaced before the input has been read and accepted; the
    // earlier new file and report are replaced when the run ends.
    const Source_Lue lue = lire_source();
    const int64_t lignes = lue.lignes;
    if (!lue.examen.est_qif()) {
      message(en_1252("Le fichier choisi n'est pas un fichier QIF.") + '\n' + f_.fichier_choisi(), Style_Critique,
              "Choix du fichier");
      refuser_choix();
      return Fin_Execution::Fichier_non_QIF;
    }
    if (lignes > Lignes_Maximum) {
      message("Le fichier choisi contient " + Forme_entier(lignes) + " enregistrements." + '\n' +
                  "Ce programme ne traite que des fichiers contenant " + '\n' + "au maximum 100000 enregistrements." +
                  '\n' + en_1252("Scindez votre fichier en deux et ré-essayez."),
              Style_Critique, "Choix du fichier");
      refuser_choix();
      return Fin_Execution::Trop_de_lignes;
    }
    // A folder where the new file or the report is to take its name is met before anything is asked
    // or written.
    for (const std::string* chemin : {&e_.Nouveau_Fichier, &e_.Fichier_CR})
      if (fs.existe(*chemin).empty() && fs.meme_fichier(*chemin, *chemin))
        throw Faute_fichier(Erreur_acces_chemin, *chemin);
    if (!forme_acceptee(lue.formes)) return Fin_Execution::Forme_refusee;
    if (!remplacement_accepte()) return Fin_Execution::Remplacement_refuse;
    constexpr double parts[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    for (size_t k = 0; k < e_.Seuils.size(); ++k)
      e_.Seuils[k] = static_cast<int32_t>(std::floor(e_.Nombre_Lignes * parts[k]));

    ecrire();
    terminer();
    return Fin_Execution::Terminee;
  }

  // Amounts that are not in the source version's form: the user is asked, No the default answer.
  bool forme_acceptee(const Formes_Relevees& formes) {
    const std::string question = Question_forme_source(formes, p_.Version_Source);
    if (question.empty()) return true;
    const bool oui =
        message(question, Style_Oui_Non_Exclamation_Non, en_1252("Vérification Source et Cible ")) == Bouton_Oui;
    retirer_question(oui ? "" : en_1252("Traitement annulé."));
    forme_forcee_ = oui;
    return oui;
  }

  // A new file of that name already made: the user is asked before it is replaced.
  bool remplacement_accepte() {
    const std::string existant = s_.fichiers.existe(e_.Nouveau_Fichier);
    if (existant.empty()) return true;
    const bool oui = message(existant + en_1252(" est déjà créé.") + '\n' +
                                 "Voulez-vous le supprimer et recommencer le traitement ?",
                             Style_Oui_Non_Critique, en_1252("Fichier à créer")) == Bouton_Oui;
    retirer_question(oui ? "" : en_1252("Traitement annulé."));
    return oui;
  }

  // The input's path, the date texts, the new file's and the report's paths.
  void former_noms() {
    Systeme_Fichiers& fs = s_.fichiers;
    const std::string nom = f_.fichier_choisi();
    e_.Fichier_Source = fs.joindre(f_.dossier_choisi(), nom);
    const Date_Heure maintenant = s_.horloge.maintenant();
    e_.Date_CR =
        Forme_entier(maintenant.jour) + "_" + Forme_entier(maintenant.mois) + "_" + Forme_entier(maintenant.annee);
    e_.Date_Jour = s_.horloge.date_courte(maintenant);
    e_.Heure_CR = Forme_entier(maintenant.heure) + "h" + Forme_entier(maintenant.minute);
    e_.Nouveau_Fichier = fs.joindre(p_.DEST, "New_" + nom);
    temporaire_ = fs.joindre(p_.DEST, Nom_temporaire(nom));
    const std::string nom_cr = Nom_compte_rendu(p_.CRHD, e_.Date_CR, e_.Heure_CR, o_.suffixe_compte_rendu);
    e_.Fichier_CR = fs.joindre(p_.DECR, nom_cr);
    temporaire_cr_ = fs.joindre(p_.DECR, Nom_temporaire_compte_rendu(nom_cr));
  }

  // The front end told of the normal end, then the report offered or deleted.
  void terminer() {
    f_.progression_terminee();
    f_.question_retiree();
    f_.etat(en_1252("Traitement terminé."));
    f_.fichiers_changes();
    signaler_relecture();
    if (p_.CRCR != "O") {
      s_.fichiers.supprimer(e_.Fichier_CR);
      return;
    }
    const int32_t reponse =
        message(std::string("Souhaitez-vous lire le compte-rendu") + '\n' + en_1252("d'exécution ?"),
                Style_Oui_Non_Information, en_1252("Traitement terminé"));
    if (reponse == Bouton_Oui) {
      ouvrir_compte_rendu();
    } else {
      message(en_1252("Compte rendu d'exécution dans le fichier:") + '\n' + e_.Fichier_CR, Style_Information,
              "Lecture Compte rendu");
    }
  }

  Fin_Execution refuser_paire(const std::string& texte) {
    message(texte, Style_Critique, en_1252("Vérification Source et Cible "));
    f_.question_retiree();
    return Fin_Execution::Paire_refusee;
  }

  // The file chosen is refused before anything is asked: the status line emptied.
  void refuser_choix() {
    f_.etat(" ");
    f_.question_retiree();
    f_.fichiers_changes();
  }

  Fin_Execution refuser_ecrit(const Fichier_Ecrit& ecrit) {
    std::string nom = s_.fichiers.existe(ecrit.chemin);
    if (nom.empty()) nom = ecrit.chemin;
    message(Message_ecrit_remplace(nom, ecrit, e_.Fichier_Source), Style_Critique, en_1252("Fichier à créer"));
    retirer_question(en_1252("Traitement annulé."));
    return Fin_Execution::Deja_ecrit;
  }

  Fin_Execution proteger_source() {
    const bool compte_rendu = s_.fichiers.meme_fichier(e_.Fichier_CR, e_.Fichier_Source) ||
                              s_.fichiers.meme_fichier(temporaire_cr_, e_.Fichier_Source);
    const std::string texte =
        compte_rendu ? en_1252("Le fichier choisi est aussi le compte-rendu d'exécution de ce traitement :") + '\n' +
                           en_1252("il serait effacé. Choisissez un autre dossier pour le compte-rendu.")
                     : en_1252("Le fichier choisi est aussi le nouveau fichier de ce traitement :") + '\n' +
                           en_1252("il serait effacé. Choisissez un autre dossier de destination.");
    message(texte, Style_Critique, "Choix du fichier");
    retirer_question(en_1252("Traitement annulé."));
    return Fin_Execution::Fichier_protege;
  }

  // The question withdrawn; the status line changed only when a text is given.
  void retirer_question(const std::string& commentaire) {
    f_.question_retiree();
    if (!commentaire.empty()) f_.etat(commentaire);
    f_.fichiers_changes();
  }

  // Every line counts; only the first 100000 are kept. A NUL byte ends the reading: the file is refused.
  Source_Lue lire_source() {
    auto source = s_.fichiers.ouvrir_lecture(e_.Fichier_Source);
    e_.Nombre_Lignes = 0;
    f_.etat(en_1252("Traitement en cours."));
    // The line in hand is a view of the table: none until the writing phase takes one.
    e_.Enr = {};
    preparer_conversion(source->taille());
    Source_Lue lue = Lire_source(*source, e_.Table_Lignes, Lignes_Maximum);
    source->fermer();
    e_.Nombre_Lignes = static_cast<int32_t>(lue.lignes <= Lignes_Maximum ? lue.lignes : Lignes_Maximum + 1);
    return lue;
  }

  // The new file and the report are written under temporary names beside them, which take their
  // names when the run ends: a run that stops half-way never leaves a new file that looks complete,
  // and one stopped outright leaves the earlier new file and report as they were. The new file is
  // whole and in place before the report's last line says that the run ended.
  void ecrire() {
    Systeme_Fichiers& fs = s_.fichiers;
    // Whatever a stopped run left under these names goes first: opening a link would write through it.
    supprimer_sans_faute(temporaire_);
    nouveau_ = fs.ouvrir_ecriture(temporaire_);
    temporaire_ouvert_ = true;
    suivre_nouveau_fichier();
    supprimer_sans_faute(temporaire_cr_);
    rapport_ = fs.ouvrir_ecriture(temporaire_cr_);
    compte_rendu_ = std::make_unique<Compte_Rendu>(*rapport_);
    Compte_Rendu& cr = *compte_rendu_;
    Contexte c{p_, e_, s_, nouveau_.get(), &cr};
    e_.Numero_Transaction = 0;
    e_.Section_Bourse = 0;
    e_.Section_Liste = false;
    e_.Liste = Genre_Liste::Aucune;
    e_.AutoSwitch = false;
    e_.Type_Compte.clear();
    e_.Memorisees = false;
    e_.Ventilation = Plan_Ventilation{};
    e_.Action_Bourse.clear();
    e_.Cours.clear();
    e_.Fautes_Signalées = 0;
    e_.Differences_Relecture = 0;
    e_.Parties_Paralleles = 0;
    cr.entete(p_, e_);
    f_.progression_commencee(e_.Nombre_Lignes);
    partager_conversion();
    traiter_lignes(c);
    parallele_.reset();
    fin_ecriture_ = true;
    nouveau_->fermer();
    if (o_.relecture) relire(cr);
    fs.renommer(temporaire_, e_.Nouveau_Fichier);
    temporaire_ouvert_ = false;
    retenir(e_.Nouveau_Fichier);
    cr.pied();
    rapport_->fermer();
    placer_compte_rendu();
  }

  // The report takes its name, the earlier one going in the same step.
  void placer_compte_rendu() {
    s_.fichiers.renommer(temporaire_cr_, e_.Fichier_CR);
    compte_rendu_place_ = true;
    retenir(e_.Fichier_CR);
  }

  void retenir(const std::string& chemin) {
    if (o_.ecrits != nullptr) o_.ecrits->push_back({chemin, e_.Fichier_Source});
  }

  static void fermer_sans_faute(Fichier_Ecriture& fichier) {
    try {
      fichier.fermer();
    } catch (const Faute&) {
      // What the file holds stays; the run's own fault is the one to report.
    }
  }

  // A large new file is read again as it is written, through a handle of its own: the second
  // reading is mostly done when the file is closed. A handle that cannot be had leaves it all to
  // the reading after the close.
  void suivre_nouveau_fichier() {
    // A file in francs converted in spite of its amounts' form holds amounts written as read, where
    // the walk stops: the full comparison after the close takes it from its first one, and a thread
    // would only cost its start. Securities in euros convert no amount that the form refuses.
    if (!o_.relecture || e_.Nombre_Lignes < o_.lignes_relecture_suivie) return;
    if (forme_forcee_ && Paire_en_francs(e_.Choix)) return;
    try {
      auto lecture = s_.fichiers.ouvrir_lecture(temporaire_);
      const size_t prevus = e_.Table_Lignes.octets().size();
      suivie_ = std::make_unique<Relecture_Suivie>(e_.Table_Lignes, e_.Choix, p_.Réglages, std::move(lecture),
                                                   prevus + prevus / 2 + Fichier_Ecriture::Taille_Tampon);
    } catch (const Faute&) {
      suivie_.reset();
    }
  }

  // The closed new file read again on its own and compared with the input: what was found ends
  // the report, before its footer.
  void relire(Compte_Rendu& cr) {
    relecture_ = Resultat_Relecture{};
    relecture_.compte_rendu = &cr;
    relecture_.gardees = Differences_Montrees;
    std::unique_ptr<Relecture_Suivie> suivie = std::move(suivie_);
    if (suivie == nullptr || !suivie->finir(relecture_, nouveau_->ecrits())) {
      suivie.reset();
      const auto fichier = s_.fichiers.ouvrir_lecture(temporaire_);
      const Octets_Bruts octets = Lire_fichier_entier(*fichier);
      fichier->fermer();
      Relecture_Nouveau_Fichier(relecture_, e_.Table_Lignes, {octets.data(), octets.size()}, e_.Choix, p_.Réglages);
    }
    relecture_.compte_rendu = nullptr;
    cr.ligne(Bilan_relecture(relecture_, p_.Réglages));
    e_.Differences_Relecture = static_cast<int32_t>(std::min<int64_t>(relecture_.nombre_differences, INT32_MAX));
  }

  // The differences told at the end of the run, the first ones named, since the report may not stay.
  void signaler_relecture() {
    const std::vector<std::string>& d = relecture_.differences;
    const int64_t n = relecture_.nombre_differences;
    if (n == 0) return;
    std::string texte = Bilan_relecture(relecture_, p_.Réglages);
    for (const std::string& difference : d) texte += '\n' + difference;
    if (n > static_cast<int64_t>(d.size()))
      texte += '\n' + en_1252("… et ") + Forme_entier(n - static_cast<int64_t>(d.size())) + " autres.";
    message(texte, Style_Exclamation, "Relecture");
  }

  void supprimer_sans_faute(const std::string& chemin) {
    try {
      s_.fichiers.supprimer_present(chemin);
    } catch (const Faute&) {
      // Nothing there, or a folder, which the opening then refuses.
    }
  }

  // Every line in turn, from the table; in a large run, the parts that other threads converted
  // written in their turn, each where the run is found in the state foreseen at its start.
  void traiter_lignes(Contexte& c) {
    Suivi_Lignes suivi(f_, e_.Seuils, e_.Nombre_Lignes);
    // The code is one character, set in place: the procedures read it, and an investment record
    // sets it for the lines it takes on its own.
    e_.Code.assign(1, ' ');
    if (parallele_ == nullptr) {
      traiter_suite(c, suivi, 1, e_.Nombre_Lignes);
      return;
    }
    int32_t suivante = traiter_suite(c, suivi, 1, parallele_->morceau(0).fin);
    for (size_t k = 1; parallele_->existe(k); ++k) {
      const Morceau& m = parallele_->morceau(k);
      const Morceau_Converti* converti = parallele_->prendre(k);
      if (converti != nullptr && suivante == m.debut && Etat_prevu(m, e_, *compte_rendu_)) {
        ecrire_morceau(k, m, *converti, suivi);
        suivante = m.fin + 1;
        continue;
      }
      // The run's thread writes to the files itself once the parts before are written.
      if (ecriture_ != nullptr) ecriture_->attendre();
      suivante = traiter_suite(c, suivi, suivante, m.fin);
      parallele_->rendre(k);
    }
    if (ecriture_ != nullptr) ecriture_->attendre();
    ecriture_.reset();
  }

  // Lines `debut` to `fin`, and those that an investment record takes after them; the next line.
  int32_t traiter_suite(Contexte& c, Suivi_Lignes& suivi, int32_t debut, int32_t fin) {
    // Held in registers rather than read again through the members at each line.
    Etat_Execution& e = e_;
    Relecture_Suivie* const suivie = suivie_.get();
    const Fichier_Ecriture& nouveau = *nouveau_;
    for (e.Indice_Ligne = debut; e.Indice_Ligne <= fin; ++e.Indice_Ligne) {
      const int32_t ligne = e.Indice_Ligne;
      if (suivi.a_dire(ligne)) suivi.dire(ligne);
      const std::string_view Enr = e.Table_Lignes[static_cast<size_t>(ligne - 1)];
      e.Enr = Enr;
      const char code = Code_ligne(Enr);
      e.Code[0] = code;
      Traiter_ligne(c, code);
      if (suivie != nullptr) signaler_fin_de_bloc(*suivie, nouveau, ligne, code);
    }
    return e.Indice_Ligne;
  }

  // A part that another thread converted: the state it ends in, the progress told as at each of
  // its lines; its bytes, and its end to the reading that follows the new file, go to the thread
  // that writes the parts.
  void ecrire_morceau(size_t k, const Morceau& m, const Morceau_Converti& converti, Suivi_Lignes& suivi) {
    compte_rendu_->reprendre(*converti.compte_rendu);
    Reprendre_conversion(e_, *converti.fin);
    p_.Procédure_Courante = converti.procedure;
    ++e_.Parties_Paralleles;
    e_.Indice_Ligne = m.fin;
    e_.Enr = e_.Table_Lignes[static_cast<size_t>(m.fin - 1)];
    e_.Code[0] = Code_ligne(e_.Enr);
    auto prise = converti.prises.begin();
    for (int32_t ligne = suivi.prochain(); ligne <= m.fin;) {
      while (prise != converti.prises.end() && prise->second < ligne) ++prise;
      if (prise != converti.prises.end() && prise->first <= ligne) {
        ligne = prise->second + 1;
        continue;
      }
      suivi.dire(ligne);
      ligne = std::max(ligne + 1, suivi.prochain());
    }
    if (ecriture_ == nullptr && !ecriture_impossible_) {
      try {
        ecriture_ = std::make_unique<Ecriture_Parties>(*nouveau_, *rapport_, suivie_.get(), *parallele_,
                                                       parallele_->capacite());
      } catch (const std::system_error&) {
        ecriture_impossible_ = true;  // no thread to be had: the run's thread writes the parts
      }
    }
    if (ecriture_ != nullptr) {
      ecriture_->confier(k, m.fin);
      return;
    }
    converti.nouveau->remettre(*nouveau_);
    converti.rapport->remettre(*rapport_);
    if (suivie_ != nullptr) signaler_fin_de_bloc(*suivie_, *nouveau_, m.fin, e_.Code[0]);
    parallele_->rendre(k);
  }

  // A large input (its size tells it before its lines are counted, at 10 bytes a line at least): the
  // threads that convert parts of the run are started while it is read, and wait.
  void preparer_conversion(uint64_t octets) {
    if (o_.lignes_conversion_parallele > Lignes_Maximum || octets / 10 < uint64_t(o_.lignes_conversion_parallele))
      return;
    const int travailleurs = o_.travailleurs >= 0 ? o_.travailleurs : Travailleurs_par_defaut();
    if (travailleurs == 0) return;
    try {
      parallele_ = std::make_unique<Conversion_Parallele>(p_, e_, s_, travailleurs);
    } catch (const std::system_error&) {
      // No thread to be had: the run converts every line itself.
    }
  }

  // A large run is converted in parts by other threads too, its own thread converting the first.
  // A file in francs converted in spite of its amounts' form meets
  // a message at most amount lines, which only the run's thread shows; securities in euros convert
  // such amounts without one.
  void partager_conversion() {
    const int travailleurs = o_.travailleurs >= 0 ? o_.travailleurs : Travailleurs_par_defaut();
    if (e_.Nombre_Lignes < o_.lignes_conversion_parallele || (forme_forcee_ && Paire_en_francs(e_.Choix)) ||
        travailleurs == 0) {
      parallele_.reset();
      return;
    }
    const int32_t taille =
        o_.lignes_par_morceau > 0 ? o_.lignes_par_morceau : std::max<int32_t>(1000, e_.Nombre_Lignes / 16);
    Decoupage decoupage(e_.Table_Lignes, e_.Nombre_Lignes, Paire_en_francs(e_.Choix), taille, taille);
    Morceau deuxieme;
    if (!decoupage.suivant(deuxieme)) {
      parallele_.reset();
      return;
    }
    if (parallele_ == nullptr) preparer_conversion(UINT64_MAX);
    if (parallele_ != nullptr) parallele_->demarrer(decoupage, deuxieme);
  }

  // The line last handled (an investment record takes several) ends a record or is a header: the
  // reading that follows the new file may walk up to it. Most often it is the line taken, `ligne`,
  // whose code is known.
  void signaler_fin_de_bloc(Relecture_Suivie& suivie, const Fichier_Ecriture& nouveau, int32_t ligne, char code) const {
    const int32_t faite = e_.Indice_Ligne;
    if (faite != ligne) code = Code_ligne(e_.Table_Lignes[static_cast<size_t>(faite - 1)]);
    if (code == '^' || code == '!') suivie.fin_de_bloc(static_cast<size_t>(faite), nouveau);
  }

  void ouvrir_compte_rendu() {
    try {
      s_.lanceur.demarrer(Traitement_de_texte, e_.Fichier_CR);
    } catch (const Faute& f) {
      if (f.numero() != Fichier_introuvable && f.numero() != Erreur_acces_chemin && f.numero() != Chemin_introuvable)
        throw;
      message(s_.lanceur.echec_ouverture() + '\n' + en_1252("Compte rendu d'exécution dans le fichier:") + '\n' +
                  e_.Fichier_CR + '\n' + en_1252("Utilisez votre traitement de texte préféré pour le consulter !"),
              Style_Critique, "Lecture Compte rendu");
    }
  }

  Fin_Execution echec(const Faute& faute_survenue) {
    // A temporary file is named by the name it was to take, the one the user knows.
    Faute faute = faute_survenue;
    if (faute.chemin() == temporaire_) faute.sur_chemin(e_.Nouveau_Fichier);
    if (faute.chemin() == temporaire_cr_) faute.sur_chemin(e_.Fichier_CR);
    // The unfinished new file goes, so that an earlier one stays as it was.
    const bool nouveau_manquant = temporaire_ouvert_;
    ecriture_.reset();
    parallele_.reset();
    suivie_.reset();
    if (nouveau_ != nullptr) fermer_sans_faute(*nouveau_);
    if (temporaire_ouvert_) supprimer_sans_faute(temporaire_);
    temporaire_ouvert_ = false;
    // The report keeps what was written so far and takes its name; one whose lines were all written
    // says, in place of its last line, that the new file was not made.
    if (rapport_ != nullptr && !compte_rendu_place_) {
      if (fin_ecriture_ && nouveau_manquant) {
        try {
          compte_rendu_->terminer_ligne_entamee();
          compte_rendu_->ligne(" ");
          compte_rendu_->ligne(en_1252("Traitement interrompu : erreur n° ") + Forme_entier(faute.numero()) +
                               en_1252(", le nouveau fichier n'a pas été créé."));
        } catch (const Faute&) {
          // The report's own disk is full: it keeps what it holds.
        }
      }
      fermer_sans_faute(*rapport_);
      try {
        placer_compte_rendu();
      } catch (const Faute&) {
        supprimer_sans_faute(temporaire_cr_);
      }
    }
    std::string texte = Message_faute_execution(faute);
    // The report is named only when this run has made it: a failure before that leaves none.
    if (compte_rendu_place_)
      texte += '\r' + en_1252("Compte rendu d'exécution dans le fichier:") + '\n' + e_.Fichier_CR;
    message(texte, Style_OK, "Erreur", faute.aide());
    return Fin_Execution::Echec;
  }

  Etat_Programme& p_;
  Etat_Execution& e_;
  Services& s_;
  const Options_Execution& o_;
  Interface_Execution& f_;
  std::unique_ptr<Fichier_Ecriture> nouveau_, rapport_;
  std::unique_ptr<Relecture_Suivie> suivie_;         // the second reading following the new file, when it does
  std::unique_ptr<Conversion_Parallele> parallele_;  // the parts converted by other threads, when they are
  std::unique_ptr<Ecriture_Parties> ecriture_;       // the thread writing their bytes, from the first one
  std::unique_ptr<Compte_Rendu> compte_rendu_;
  std::string temporaire_, temporaire_cr_;  // the new file and the report while they are written
  Resultat_Relecture relecture_;
  bool temporaire_ouvert_ = false;
  bool forme_forcee_ = false;         // converted although its amounts are not in the source's form
  bool ecriture_impossible_ = false;  // no thread could be had to write the parts
  bool fin_ecriture_ = false;         // every line was handled: the files are being closed and placed
  bool compte_rendu_place_ = false;
};

}  // namespace

std::string Nom_temporaire(const std::string& nom) {
  return "~New_" + nom + ".tmp";
}

std::string Nom_temporaire_compte_rendu(const std::string& nom_compte_rendu) {
  return "~" + nom_compte_rendu + ".tmp";
}

int Travailleurs_par_defaut() {
  const unsigned processeurs = std::thread::hardware_concurrency();
  return processeurs <= 2 ? 0 : static_cast<int>(std::min(processeurs - 2, 3U));
}

Fin_Execution OK1_Click(Etat_Programme& p, Etat_Execution& e, Services& s, const Options_Execution& o) {
  Execution execution(p, e, s, o);
  return execution.lancer();
}

}  // namespace orvalis
