#include "engine/Creation_Nouvel_Enregistrement.h"

#include <string_view>

#include "amounts/Ajustements_Cible.h"
#include "amounts/Conversion_Euro.h"
#include "amounts/Formes_Nombres.h"
#include "amounts/Montant_Direct.h"
#include "amounts/Reecritures.h"
#include "base/Windows1252.h"
#include "engine/Compte_Rendu.h"
#include "engine/Ligne_Composee.h"
#include "errors/Gestionnaire.h"

namespace orvalis {

// Texts compared with literals of known length, without a call.
using namespace std::string_view_literals;

namespace {

bool reglages_ordinaires(const Etat_Programme& p) {
  const Reglages_Numeriques& r = p.Réglages;
  if (r.decimal != ',' || r.separateur.size() != 1) return false;
  const char g = r.separateur[0];
  return static_cast<unsigned char>(g) == p.Valeur_Ascii_espace && (g < '0' || g > '9') && g != '-' && g != '+' &&
         g != '.' && g != ',';
}

// A text that the source's reading does not take, for the pair that converts the amounts of the
// other form (Autre_forme_convertie): a plain amount of Quicken 4/6's form as its general path
// reads it. False for any other pair or text.
bool convertir_autre_forme(const Formes_Directes& f, std::string_view lu, Montant_Converti& m) {
  return Autre_forme_convertie(f) && Convertir_Q4_lu_comme_US(lu, m);
}

// The euro cents of a plain amount; false for any other text, or cents beyond 32 bits.
bool centimes_directs(const Formes_Directes& f, std::string_view Montant, int64_t& centimes) {
  Montant_Converti m;
  if (!Convertir_montant_simple(Montant, f.source, m) && !convertir_autre_forme(f, Montant, m)) return false;
  centimes = m.centimes;
  return true;
}

// The direct path's conversion: the cents of a plain amount, written in the target's form.
bool euros_directs(Contexte& c, std::string_view Montant, int64_t ajustement, Texte_Centimes& texte, Fixe4* euros) {
  const Formes_Directes& f = Formes_du_run(c);
  int64_t centimes = 0;
  if (!f.permises || !centimes_directs(f, Montant, centimes)) return false;
  centimes += ajustement;
  if (euros != nullptr) euros->dix_milliemes = centimes * 100;
  Ecrire_centimes(centimes, f.cible, texte);
  return true;
}

// A line's conversion retained for the lines that repeat it, and its text in the target's form:
// with `ajustement` cents added, the text of the line alone.
[[gnu::always_inline]] inline const Texte_Centimes* texte_retenu(Contexte& c, std::string_view lu,
                                                                 const Montant_Converti& m, int64_t ajustement) {
  Montant_Retenu& retenu = c.montant_retenu;
  const Forme_Texte cible = c.formes_directes.cible;
  retenu.retenir(lu, m);
  Ecrire_centimes(m.centimes, cible, retenu.euros);
  if (ajustement == 0) return &retenu.euros;
  Ecrire_centimes(m.centimes + ajustement, cible, retenu.euros_ajustes);
  return &retenu.euros_ajustes;
}

// A line of the other form that the pair converts (Autre_forme_convertie), read once and retained
// as a line of the source's form is; null for any other text. Out of line: the lines of the
// source's form do not save the registers it needs.
[[gnu::noinline]] const Texte_Centimes* euros_autre_forme(Contexte& c, std::string_view lu, int64_t ajustement) {
  Montant_Retenu& retenu = c.montant_retenu;
  if (retenu.est(lu)) {
    if (ajustement == 0) return &retenu.euros;
    Ecrire_centimes(retenu.centimes + ajustement, c.formes_directes.cible, retenu.euros_ajustes);
    return &retenu.euros_ajustes;
  }
  Montant_Converti m;
  if (!Convertir_Q4_lu_comme_US(lu, m)) return nullptr;
  return texte_retenu(c, lu, m, ajustement);
}

// The euros of a plain amount line in the target's form, `ajustement` cents added: a split or a
// total that the record's plan has read, or the line that repeats the last one, is not read again.
// Null for any other text, `lecture` then telling what the plain reading made of it.
const Texte_Centimes* euros_de_la_ligne(Contexte& c, std::string_view lu, int64_t ajustement,
                                        Lecture_Directe& lecture) {
  const Formes_Directes& formes = c.formes_directes;
  Montant_Retenu& retenu = c.montant_retenu;
  int64_t centimes = 0;
  // The lines of a forced run in the other form, told before the plan or the last line is looked
  // at: a pair in francs refuses them, the other converts them (euros_autre_forme).
  if (Centimes_autre_forme(lu, formes.source)) {
    lecture = Lecture_Directe::Hors_forme;
    return nullptr;
  }
  const Montant_Plan* prevu = Montant_lu_au_plan(c.execution.Ventilation, c.execution.Indice_Ligne);
  if (prevu != nullptr) {
    centimes = prevu->centimes;
  } else if (retenu.est(lu)) {
    if (ajustement == 0) return &retenu.euros;
    centimes = retenu.centimes;
  } else {
    Montant_Converti m;
    lecture = Convertir_montant(lu, formes.source, m);
    if (lecture != Lecture_Directe::Simple) return nullptr;
    return texte_retenu(c, lu, m, ajustement);
  }
  Ecrire_centimes(centimes + ajustement, formes.cible, retenu.euros_ajustes);
  return &retenu.euros_ajustes;
}

// The procedure's name as the fault handler shows it, in Windows-1252.
constexpr std::string_view Nom_Creation_1252 =
    "Cr\xE9"
    "ation_Nouvel_Enregistrement";

const std::string& nom_creation() {
  static const std::string nom = en_1252("Création_Nouvel_Enregistrement");
  return nom;
}

// The new file's lines of an amount line: «T-188.21»; for the pair that makes both amounts of a
// record from Quicken 4/6's T line, «U-188.21» then «T-188.21», and nothing for its U line. Put
// together in `sortie`, a composed line or the file itself.
// The code is a character on the direct path, which has checked it, and a text on the general one.
template <class Sortie, class Montant>
void nouvel_enregistrement(bool a_plus_e, char Code, const Montant& Nouveau_Montant, Sortie& sortie) {
  if (a_plus_e && Code == 'U') return;
  if (a_plus_e && Code == 'T') {
    sortie.ajouter('U');
    sortie.ajouter(Nouveau_Montant);
    sortie.ajouter("\r\n");
  }
  sortie.ajouter(Code);
  sortie.ajouter(Nouveau_Montant);
  sortie.ajouter("\r\n");
}

// The file as a Sortie: each piece written as it comes.
struct Pieces_Fichier {
  Fichier_Ecriture& fichier;
  void ajouter(std::string_view morceau) { fichier.ecrire(morceau); }
  void ajouter(char c) { fichier.ecrire(std::string_view(&c, 1)); }
};

// A code of another length than one, which the run never gives, written as its text.
template <class Sortie, class Montant>
void nouvel_enregistrement(bool a_plus_e, std::string_view Code, const Montant& Nouveau_Montant, Sortie& sortie) {
  if (Code.size() == 1) {
    nouvel_enregistrement(a_plus_e, Code[0], Nouveau_Montant, sortie);
  } else {
    sortie.ajouter(Code);
    sortie.ajouter(Nouveau_Montant);
    sortie.ajouter("\r\n"sv);
  }
}

}  // namespace

bool Paire_en_francs(std::string_view Choix) {
  return Choix == "a_plus_d"sv || Choix == "a_plus_e"sv || Choix == "b_plus_e"sv;
}

const Formes_Directes& Formes_trouvees(Contexte& c) {
  Formes_Directes& f = c.formes_directes;
  const Etat_Programme& p = c.programme;
  const bool source_q4 = p.Version_Source == "Q4_ou_6"sv;
  f.permises = reglages_ordinaires(p);
  f.francs = Paire_en_francs(c.execution.Choix);
  f.a_plus_e = c.execution.Choix == "a_plus_e"sv;
  f.source = source_q4 ? Forme_Texte::Quicken_4_6 : Forme_Texte::US;
  f.cible = source_q4 && !f.a_plus_e ? Forme_Texte::Quicken_4_6 : Forme_Texte::US;
  f.connues = true;
  return f;
}

bool Texte_blanc(std::string_view texte) {
  return texte.find_first_not_of(' ') == std::string_view::npos;
}

bool Montant_lisible(std::string_view Montant, std::string_view Version_Source) {
  if (Texte_blanc(Montant)) return true;
  return Version_Source == "Q4_ou_6"sv ? Nombre_de_la_forme(Montant, '.', ',') : Nombre_de_la_forme(Montant, ',', '.');
}

void Signaler_montant_illisible(Contexte& c, const std::string& nom) {
  Signaler_sous_gestionnaire(c, nom, Type_incompatible);
}

void Preparer_Montant(Contexte& c, std::string& Montant) {
  if (c.programme.Version_Source == "Q4_ou_6"sv) {
    Suppression_Point(Montant);
    Virgule_devient_Point(Montant);
  } else {
    Format_US_Vers_Europe(c, Montant);
  }
}

void Montant_Euro(Contexte& c, std::string& Montant, std::string& Nouveau_Montant, int64_t ajustement, Fixe4* euros) {
  if (!Montant_Euro_direct(c, Montant, ajustement, Nouveau_Montant, euros))
    Montant_Euro_general(c, Montant, Nouveau_Montant, ajustement, euros);
}

bool Montant_Euro_direct(Contexte& c, std::string_view Montant, int64_t ajustement, std::string& Nouveau_Montant,
                         Fixe4* euros) {
  Texte_Centimes texte;
  if (!euros_directs(c, Montant, ajustement, texte, euros)) return false;
  // Emptied then appended to: within its room, a copy without assign's general replacement.
  Nouveau_Montant.clear();
  Nouveau_Montant.append(texte.texte());
  return true;
}

void Montant_Euro_general(Contexte& c, std::string& Montant, std::string& Nouveau_Montant, int64_t ajustement,
                          Fixe4* euros) {
  Preparer_Montant(c, Montant);
  // Any code but "I": an amount, to the cent.
  Conversion_Euro(c, Montant, Nouveau_Montant, "T"sv);
  const Reglages_Numeriques& r = c.programme.Réglages;
  if (ajustement != 0) {
    const int64_t centimes = Lecture_regionale_fixe(Nouveau_Montant, r).dix_milliemes / 100 + ajustement;
    Nouveau_Montant = Forme_regionale(chiffres_decimaux(centimes, 2), r.decimal);
  }
  if (euros != nullptr) *euros = Lecture_regionale_fixe(Nouveau_Montant, r);
  Forme_cible(c, Nouveau_Montant);
}

void Forme_cible(Contexte& c, std::string& Nouveau_Montant) {
  const Reglages_Numeriques& r = c.programme.Réglages;
  if (c.programme.Version_Source == "Q4_ou_6"sv && c.execution.Choix != "a_plus_e"sv) {
    Nouveau_Montant = Format_motif(Nouveau_Montant, Motif_Sans_Groupes, r);
    Format_Vers_Q4(c, Nouveau_Montant);
  } else {
    Nouveau_Montant = Format_motif(Nouveau_Montant, Motif_Europeen, r);
    Format_Europe_Vers_US(c, Nouveau_Montant, c.programme.Valeur_Ascii_espace);
  }
}

// The report's line of an amount as far as «Code T -1,234.56 F = », composed in its buffer; the
// caller ends it.
template <size_t Capacite>
void composer_trace_francs(Ligne_Composee<Capacite>& trace, char Code, std::string_view lu) {
  trace.ajouter("Code ");
  trace.ajouter(Code);
  trace.ajouter(' ');
  trace.ajouter(lu);
  trace.ajouter(" F = ");
}

// A plain amount line: nothing can fail, each line is composed whole in its file's buffer, the
// report's «Code T -1,234.56 F = -188.21 €».
[[gnu::always_inline]] inline void ligne_convertie(Contexte& c, char Code, std::string_view lu,
                                                   const Texte_Centimes& euros, bool a_plus_e) {
  c.programme.Procédure_Courante = Nom_Creation_1252;
  constexpr size_t longueur_trace = Longueur_Max_Montant_Simple + Texte_Centimes::Fin + 16;
  Ligne_Composee<longueur_trace> trace(c.compte_rendu->place(longueur_trace));
  composer_trace_francs(trace, Code, lu);
  trace.ajouter(euros);
  trace.ajouter(" \x80\r\n");  // " €" in Windows-1252
  c.compte_rendu->avancer(trace.taille());
  constexpr size_t longueur_lignes = 2 * (1 + Texte_Centimes::Fin + 2);
  Ligne_Composee<longueur_lignes> lignes(c.nouveau->place(longueur_lignes));
  nouvel_enregistrement(a_plus_e, Code, euros, lignes);
  c.nouveau->avancer(lignes.taille());
}

// A line of a pair in francs whose text the plain reading knows to be no number of the form: as
// on the general path, it is written as read and the user told (fault 13), its report's line
// ended after " = " once the fault is told.
[[gnu::noinline]] void ligne_refusee(Contexte& c, char Code, std::string_view lu) {
  constexpr size_t longueur_trace = Longueur_Max_Montant_Simple + 16;
  Ligne_Composee<longueur_trace> trace(c.compte_rendu->place(longueur_trace));
  composer_trace_francs(trace, Code, lu);
  c.compte_rendu->avancer_morceau(trace.taille());
  c.nouveau->ecrire_ligne(c.execution.Enr);
  Sous_gestionnaire(c, Nom_Creation_1252, [&] { Signaler_sous_gestionnaire(c, Nom_Creation_1252, Type_incompatible); });
  c.compte_rendu->terminer_ligne_entamee();
}

bool Ligne_Montant_directe(Contexte& c, int64_t ajustement) {
  const std::string_view Enr = c.execution.Enr;
  const std::string_view Code = c.execution.Code;
  const std::string_view lu = Enr.size() > 1 ? Enr.substr(1) : std::string_view();
  const Formes_Directes& formes = Formes_du_run(c);
  if (Code.size() != 1 || lu.size() > Longueur_Max_Montant_Simple || !formes.permises) return false;
  Lecture_Directe lecture = Lecture_Directe::Simple;
  const Texte_Centimes* euros = euros_de_la_ligne(c, lu, ajustement, lecture);
  if (euros == nullptr && Autre_forme_convertie(formes)) euros = euros_autre_forme(c, lu, ajustement);
  if (euros != nullptr) {
    ligne_convertie(c, Code[0], lu, *euros, formes.a_plus_e);
    return true;
  }
  if (lecture != Lecture_Directe::Hors_forme || !formes.francs) return false;
  ligne_refusee(c, Code[0], lu);
  return true;
}

void Ligne_Montant_generale(Contexte& c, int64_t ajustement) {
  const std::string_view Enr = c.execution.Enr;
  const std::string& Code = c.execution.Code;
  std::string& Nouveau_Montant = c.execution.Nouveau_Montant;
  Compte_Rendu& cr = *c.compte_rendu;
  Sous_gestionnaire(c, nom_creation(), [&] {
    const std::string_view lu = Enr.size() > 1 ? Enr.substr(1) : std::string_view();
    cr.trace_francs(Code, lu);
    if (Paire_en_francs(c.execution.Choix) && !Montant_lisible(lu, c.programme.Version_Source)) {
      // Nothing of the line is lost; its trace line ends after " = ".
      c.nouveau->ecrire_ligne(Enr);
      Signaler_montant_illisible(c, nom_creation());
      return;
    }
    Montant_Euro_general(c, c.execution.Montant.assign(lu), Nouveau_Montant, ajustement);
    Pieces_Fichier pieces{*c.nouveau};
    nouvel_enregistrement(c.execution.Choix == "a_plus_e"sv, Code, Nouveau_Montant, pieces);
    cr.trace_euros(Nouveau_Montant);
  });
  cr.terminer_ligne_entamee();
}

void Sans_groupes_source(std::string_view Version_Source, std::string& texte) {
  if (Version_Source == "Q4_ou_6"sv)
    Suppression_Groupes_Milliers(texte, '.', ',');
  else
    Suppression_Groupes_Milliers(texte, ',', '.');
}

void Cours_en_euros(Contexte& c, std::string& Cours, std::string& Nouveau_Montant) {
  Format_Cours_Valeur_Pour_Conversion(c, Cours);
  std::string& Montant = c.execution.Montant;
  Montant = Cours;
  Conversion_Euro(c, Montant, Nouveau_Montant, "I"sv);
}

void Format_Cours_Valeur_Pour_Nouvel_Enregistrement(Contexte& c, std::string& Montant_Transaction_Bourse) {
  static const std::string nom = en_1252("Format_Cours_Valeur_Pour_Nouvel_Enregistrement");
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
