/*
 * Carries the run through the lists of a file, one line per call. Entete_Liste copies the header
 * and notes in the run's state which list is open; Traitement_Ligne_Liste then sends each line by
 * that kind and its code to the amount rewriting, to the price fields or straight to the new file.
 * In an account list the T line's kind is remembered until a "^", where the list may be closed so
 * that later lines follow the bank or investment rules.
 */
#include "engine/Listes.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "amounts/Formes_Nombres.h"
#include "amounts/Reecritures.h"
#include "base/Windows1252.h"
#include "engine/Compte_Rendu.h"
#include "engine/Creation_Nouvel_Enregistrement.h"
#include "engine/Etat.h"

namespace orvalis {

// Texts compared with literals of known length, without a call.
using namespace std::string_view_literals;

namespace {

const std::string& nom() {
  static const std::string texte = en_1252("Traitement_Ligne_Liste");
  return texte;
}

void montant(Contexte& c) {
  Création_Nouvel_Enregistrement(c);
}

// After the "^" of an "!Account" block: the next record is another account when it holds a T line
// that is not an amount (TBank, TCCard, ...).
bool autre_compte_suit(const Contexte& c) {
  const Etat_Execution& e = c.execution;
  // Indice_Ligne counts from 1 and still names the "^", so the scan starts on the line after it
  // and reads the table at i - 1.
  for (int32_t i = e.Indice_Ligne + 1; i <= e.Nombre_Lignes; ++i) {
    const std::string_view ligne = e.lignes()[static_cast<size_t>(i - 1)];
    const char code = ligne.empty() ? ' ' : majuscule(ligne[0]);
    if (code == '^' || code == '!') return false;
    // A T line that reads as an amount belongs to a transaction and settles nothing; the scan goes
    // on to the record's end.
    if (code == 'T' && !Montant_lisible(ligne.substr(1), c.programme.Version_Source)) return true;
  }
  return false;
}

// The records that follow an account's block take its kind.
void fin_bloc_compte(Contexte& c) {
  Etat_Execution& e = c.execution;
  const std::string_view genre = e.Type_Compte;
  const bool bancaire =
      genre == "Bank"sv || genre == "Cash"sv || genre == "CCard"sv || genre == "Oth A"sv || genre == "Oth L"sv;
  const bool bourse = genre == "Invst"sv;
  // An unlisted or empty kind, or another account ahead, leaves the list open.
  if (!(bancaire || bourse) || autre_compte_suit(c)) return;
  e.Section_Liste = false;
  e.Liste = Genre_Liste::Aucune;
  e.Section_Bourse = bourse ? 1 : 0;
}

bool chiffres(std::string_view t) {
  // Nine digits at most keep valeur far from overflow; it checks nothing itself.
  if (t.empty() || t.size() > 9) return false;
  for (const char ch : t)
    if (ch < '0' || ch > '9') return false;
  return true;
}

int64_t valeur(std::string_view t) {
  int64_t v = 0;
  for (const char ch : t) v = v * 10 + (ch - '0');
  return v;
}

// «1 15/16» -> «1.9375», «15/16» -> «0.9375», «-50 1/2» -> «-50.5»; an empty text for any other.
std::string fraction(std::string_view t) {
  t = sans_espaces(t);
  const bool negatif = !t.empty() && t.front() == '-';
  if (negatif) t.remove_prefix(1);
  const size_t barre = t.find('/');
  if (barre == std::string_view::npos) return {};
  std::string_view entier, numerateur = t.substr(0, barre);
  const size_t espace = numerateur.find(' ');
  if (espace != std::string_view::npos) {
    entier = numerateur.substr(0, espace);
    numerateur = sans_espaces(numerateur.substr(espace));
    if (!chiffres(entier)) return {};
  }
  const std::string_view denominateur = t.substr(barre + 1);
  if (!chiffres(numerateur) || !chiffres(denominateur) || valeur(denominateur) == 0) return {};
  const double v = static_cast<double>(valeur(entier)) +
                   static_cast<double>(valeur(numerateur)) / static_cast<double>(valeur(denominateur));
  return Forme_regionale(negatif ? -v : v, '.');
}

// A price of the band's pattern («2 147,54931») with a point and no group separator («2147.54931»).
std::string forme_point(const std::string& texte, const Reglages_Numeriques& r) {
  std::string t;
  t.reserve(texte.size());
  for (const char ch : texte) {
    // Group separators go first: a comma left in the price would split the field in two.
    if (r.separateur.size() == 1 && ch == r.separateur[0]) continue;
    t += ch == r.decimal ? '.' : ch;
  }
  return t;
}

// One price field; traced «55.400 F = 8.445675 €».
void champ_cours(Contexte& c, std::string_view texte, std::string& ligne) {
  Etat_Execution& e = c.execution;
  if (Texte_blanc(texte)) {
    ligne += texte;
    return;
  }
  std::string& Cours = e.Cours;
  Cours = fraction(texte);
  if (Cours.empty()) {
    // Checked before any trace is begun: a refused price is reported and copied as read, and the
    // line keeps its number of fields.
    if (!Nombre_de_la_forme(texte, ',', '.')) {
      Signaler_montant_illisible(c, nom());
      ligne += texte;
      return;
    }
    Cours.assign(texte);
  }
  Compte_Rendu& cr = *c.compte_rendu;
  cr.morceau(texte);
  cr.morceau(" F = ");
  Cours_en_euros(c, Cours, e.Nouveau_Montant);
  const std::string euros = forme_point(e.Nouveau_Montant, c.programme.Réglages);
  static const std::string euro = en_1252(" €");
  cr.morceau(euros);
  cr.ligne(euro);
  ligne += euros;
}

// "SYMBOL",price,"date"[,high,low,volume]: the second, fourth and fifth fields are prices.
void ligne_cours(Contexte& c) {
  const std::string_view Enr = c.execution.Enr;
  if (Enr.empty() || Enr[0] != '"') {
    c.nouveau->ecrire_ligne(Enr);
    return;
  }
  std::string ligne;
  ligne.reserve(Enr.size() + 8);
  size_t debut = 0;
  for (int champ = 0;; ++champ) {
    size_t fin = debut;
    // A quoted field is passed up to its closing quote before a comma is sought, so a comma inside
    // it separates nothing; without a closing quote it takes the rest of the line.
    if (fin < Enr.size() && Enr[fin] == '"') {
      fin = Enr.find('"', fin + 1);
      fin = fin == std::string::npos ? Enr.size() : fin + 1;
    }
    fin = Enr.find(',', fin);
    if (fin == std::string::npos) fin = Enr.size();
    const std::string_view texte = Enr.substr(debut, fin - debut);
    if (champ == 1 || champ == 3 || champ == 4)
      champ_cours(c, texte, ligne);
    else
      ligne += texte;
    // After a final comma, debut equals the line's length: one more, empty field is read and the
    // comma is kept.
    if (fin == Enr.size()) break;
    ligne += ',';
    debut = fin + 1;
  }
  c.nouveau->ecrire_ligne(ligne);
}

}  // namespace

void Entete_Liste(Contexte& c) {
  Etat_Execution& e = c.execution;
  c.nouveau->ecrire_ligne(e.Enr);
  e.Section_Liste = true;
  e.Liste = Genre_liste(e.Enr);
  if (e.Enr.starts_with("!Option:AutoSwitch"sv)) e.AutoSwitch = true;
  if (e.Enr.starts_with("!Clear:AutoSwitch"sv)) e.AutoSwitch = false;
  // Otherwise a block without a T line would take the kind left by an earlier list.
  if (e.Liste == Genre_Liste::Comptes) e.Type_Compte.clear();
}

void Traitement_Ligne_Liste(Contexte& c) {
  Etat_Execution& e = c.execution;
  const char code = e.Code[0];
  if (Paire_en_francs(e.Choix)) {
    switch (e.Liste) {
      case Genre_Liste::Comptes:
        // The amount path writes the line itself, hence the return before the copy.
        if (code == 'B' || code == 'L' || code == '$') return montant(c);
        if (code == 'T') e.Type_Compte.assign(sans_espaces(e.Enr.substr(1)));
        c.nouveau->ecrire_ligne(e.Enr);
        if (code == '^' && !e.AutoSwitch) fin_bloc_compte(c);
        return;
      case Genre_Liste::Categories:
        if (code == 'B') return montant(c);
        break;
      case Genre_Liste::Cours: return ligne_cours(c);
      default: break;
    }
  }
  c.nouveau->ecrire_ligne(e.Enr);
}

}  // namespace orvalis
