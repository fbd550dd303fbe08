#include "engine/Relecture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "amounts/Formes_Nombres.h"
#include "base/Copie_Courte.h"
#include "base/Windows1252.h"
#include "engine/Compte_Rendu.h"
#include "engine/Relecture_Ecart.h"
#include "engine/Relecture_Montants.h"
#include "engine/Seize_Octets.h"

namespace orvalis {
namespace {

using namespace std::string_view_literals;

// ---------------------------------------------------------------------------------------------
// The lines of both files and their blocks: a header line is a block of its own; any other block
// runs to its "^" line, or stops before a header or at the end of the file.

struct Bloc {
  size_t debut = 0, fin = 0;  // lines [debut, fin), numbered from 0
};

// The new file's lines, each kept as where its text ends: the next one starts after its CR LF.
// Half the memory of a view a line. They may start at a line `premiere` of the file other than its
// first, the lines before it left uncut: they keep their numbers in the file.
class Lignes_Nouvelles {
 public:
  Lignes_Nouvelles() = default;
  // `texte` starts with line `premiere`.
  explicit Lignes_Nouvelles(std::string_view texte, size_t premiere = 0) : texte_(texte), premiere_(premiere) {}
  // The lines of another text, the room kept.
  void recommencer(std::string_view texte) {
    texte_ = texte;
    premiere_ = 0;
    fins_.clear();
  }
  void reserve(size_t n) { fins_.reserve(n); }
  void ajouter(size_t fin) { fins_.push_back(fin); }
  size_t size() const { return premiere_ + fins_.size(); }
  [[gnu::always_inline]] std::string_view operator[](size_t k) const {
    const size_t i = k - premiere_;
    const size_t debut = i == 0 ? 0 : fins_[i - 1] + 2;
    return {texte_.data() + debut, fins_[i] - debut};
  }

 private:
  std::string_view texte_;
  size_t premiere_ = 0;
  std::vector<size_t> fins_;
};

// The block of the input that starts at line `debut`.
Bloc bloc_a(const Tableau_Lignes& lignes, size_t debut) {
  const std::string_view l = lignes[debut];
  if (!l.empty() && l[0] == '!') return {debut, debut + 1};
  size_t k = debut;
  for (; k < lignes.size(); ++k) {
    const std::string_view x = lignes[k];
    if (x.empty()) continue;
    if (x[0] == '^') return {debut, k + 1};
    if (x[0] == '!') return {debut, k};
  }
  return {debut, k};
}

char code_de(std::string_view l) {
  return l.empty() ? ' ' : majuscule(l[0]);
}

// The same, an ASCII code taken at once: in the loops over every line of a file forced into the
// other form, where the compiler leaves majuscule out of line.
inline char code_ascii_de(std::string_view l) {
  if (l.empty()) return ' ';
  const auto c = static_cast<unsigned char>(l[0]);
  if (c < 0x80) return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return majuscule(l[0]);
}

std::string_view apres_code(std::string_view l) {
  return l.size() > 1 ? std::string_view(l.data() + 1, l.size() - 1) : std::string_view();
}

// The code of a written line is the one asked for, in upper or lower case.
bool code_egal(char ecrit, char code) {
  return ecrit == code || (code >= 'A' && code <= 'Z' && ecrit == static_cast<char>(code | 0x20));
}

inline bool blanc(std::string_view t) {
  for (const char c : t)
    if (c != ' ' && c != '\t') return false;
  return true;
}

std::string_view sans_espaces_finaux(std::string_view t) {
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// The same line on both sides.
[[gnu::always_inline]] inline bool meme_ligne(std::string_view a, std::string_view b) {
  return a.size() == b.size() && egal_court(a.data(), b.data(), a.size());
}

// A Quicken 6 year: the space right after the first apostrophe stands for "0".
bool date_q6_egale(std::string_view lue, std::string_view ecrite) {
  if (lue.size() != ecrite.size()) return false;
  // A date is a few bytes: looked through without a call.
  size_t p = 0;
  while (p < lue.size() && lue[p] != '\'') ++p;
  if (p + 1 >= lue.size() || lue[p + 1] != ' ') return egal_court(lue.data(), ecrite.data(), lue.size());
  // The bytes before and after the year's space, and the "0" in its place.
  const size_t apres = p + 2;
  return ecrite[p + 1] == '0' && egal_court(lue.data(), ecrite.data(), p + 1) &&
         egal_court(lue.data() + apres, ecrite.data() + apres, lue.size() - apres);
}

// ---------------------------------------------------------------------------------------------
// The rules of the pair.

struct Regles {
  bool francs = true;      // securities in francs: every list and record is converted
  bool a_plus_e = false;   // a T line is written as U and T; a U line is not written
  bool a_plus_d = false;   // dates corrected, amounts in the Quicken 4/6 form
  bool source_q4 = false;  // franc amounts -1.234,56
  char groupe_source = ',', decimal_source = '.';
  char groupe_cible = ',', decimal_cible = '.';
  // Where the bytes of the input and of the new file end: every amount text read lies in one of
  // them, and may be read eight bytes at once up to there.
  const char* fin_entree = nullptr;
  const char* fin_nouveau = nullptr;
};

Regles regles_de(std::string_view Choix, const Tableau_Lignes& entree, std::string_view nouveau) {
  Regles r;
  r.fin_entree = entree.empty() ? nullptr : entree[entree.size() - 1].data() + entree[entree.size() - 1].size();
  r.fin_nouveau = nouveau.data() + nouveau.size();
  r.francs = Choix != "c_plus_e"sv;
  r.a_plus_e = Choix == "a_plus_e"sv;
  r.a_plus_d = Choix == "a_plus_d"sv;
  r.source_q4 = !Choix.empty() && Choix[0] == 'a';
  if (r.source_q4) {
    r.groupe_source = '.';
    r.decimal_source = ',';
  }
  if (r.a_plus_d) {
    r.groupe_cible = '.';
    r.decimal_cible = ',';
  }
  return r;
}

// ---------------------------------------------------------------------------------------------
// What each line of a block of the input becomes in the new file.

enum class Sorte : uint8_t {
  Identique,         // the line as read (a Quicken 6 date corrected)
  Code_Texte,        // the code, then `texte`; `lue` conforms too when `lue_admise`
  Montant,           // a bank amount: the franc value `francs` converted
  Cours,             // a price: the franc price `francs` converted in its band
  Calcule,           // an investment amount worked out: `calcule` euros to the cent
  Commission_Euros,  // securities in euros: the commission, «3.81»
  Ligne_Prix,        // "SYMBOL",price,"date"[,high,low,volume]
  Perdue,            // a line that the conversion leaves out of the new file: always a difference
};

enum Drapeau : uint8_t {
  Facultative = 1,  // may be absent
  Date_Q6 = 2,
  Ventilation = 4,  // a split of a bank record
  Total = 8,        // the T line of a record with splits
  Vide = 16,        // an amount line without text: zero, or the line as read
  Non_Nombre = 32,  // an amount line whose text is no number: the line as read
  Lue_Admise = 64,
};

struct Attente {
  Sorte sorte = Sorte::Identique;
  char code = ' ';
  uint8_t drapeaux = 0;
  int32_t source = 0;      // the input's line number
  std::string_view lue;    // the input line
  std::string_view texte;  // Code_Texte
  Decimal_Exact francs;
  double calcule = 0;
  bool a(uint8_t d) const { return (drapeaux & d) != 0; }
};

struct Attentes_Bloc {
  std::vector<Attente> lignes;
  bool operation = false;
  bool ventilations = false;  // the record's splits must add up to its total
  void clear() {
    lignes.clear();
    operation = false;
    ventilations = false;
  }
};

// A line that is a difference wherever it stands: an amount line kept as read, which is always
// told, or a line that the conversion leaves out. A block that holds one conforms to no block.
bool jamais_conforme(const Attentes_Bloc& a) {
  return std::any_of(a.lignes.begin(), a.lignes.end(), [](const Attente& x) {
    return x.sorte == Sorte::Perdue || (x.sorte == Sorte::Montant && x.a(Non_Nombre) && !x.a(Facultative));
  });
}

enum class Mode : uint8_t { Banque, Bourse, Liste };
enum class Liste : uint8_t { Comptes, Budgets, Cours, Autre };
enum class Genre_Compte : uint8_t { Aucun, Banque, Bourse };

int sens_commission(std::string_view action) {
  action = sans_espaces_finaux(action);
  if (action == "Buy"sv || action == "BuyX"sv || action == "ShrsIn"sv || action.starts_with("Reinv"sv)) return 1;
  if (action == "Sell"sv || action == "SellX"sv) return -1;
  return 0;
}

// The franc value of an amount line of the franc pairs: its plain form read straight into cents,
// any other through the general reader. None when the text is no number of the source's form.
std::optional<Decimal_Exact> francs_source(std::string_view texte, const Regles& r) {
  int64_t centimes = 0;
  if (Lire_centimes_simples(texte, r.groupe_source, r.decimal_source, centimes)) return Decimal_Exact{centimes, 2};
  return Lire_nombre_source(texte, r.groupe_source, r.decimal_source);
}

// Whether the text of an amount line of the franc pairs is a number of the source's form, as
// francs_source says, its plain short form seen at once.
[[gnu::always_inline]] inline bool est_un_montant(std::string_view texte, const Regles& r) {
  int64_t centimes = 0;
  return Lire_centimes_par_mot(texte, r.groupe_source, r.decimal_source, r.fin_entree, centimes) ||
         francs_source(texte, r).has_value();
}

// The same for a text that is not blank, one in the other amount form seen at once as none: in a
// file forced into that form, nearly all of them.
[[gnu::always_inline]] inline bool montant_de_la_source(std::string_view texte, const Regles& r) {
  return !relecture_detail::groupe_avant_deux_derniers(texte, r.groupe_source, r.decimal_source) &&
         est_un_montant(texte, r);
}

// An amount line's text that the expectations take as no number (Non_Nombre), for the franc pairs.
bool pas_un_montant(std::string_view texte, const Regles& r) {
  // The other form's decimal mark where the source has its groups: no number, and not blank.
  if (relecture_detail::groupe_avant_deux_derniers(texte, r.groupe_source, r.decimal_source)) return true;
  return !blanc(texte) && !francs_source(texte, r).has_value();
}

// An amount read on both sides, as the full comparison reads it: false when the full comparison
// would have something to say about it, or might.
struct Montant_Relu {
  int64_t euros = 0;
  Decimal_Exact francs;
  bool dans_arrondi = false;
};

// Out of the way of the usual amounts, read inline below (cold: placed and called as rare).
[[gnu::cold]] bool montant_relu_general(const Regles& r, std::string_view francs, std::string_view euros,
                                        Montant_Relu& m);

// Short amounts, nearly all of them, read at once on each side; "-0.00" is no euro amount. Both
// are below a hundred million: within reach (Centimes_a_portee).
[[gnu::always_inline]] inline bool montant_relu(const Regles& r, std::string_view francs, std::string_view euros,
                                                Montant_Relu& m) {
  int64_t centimes = 0;
  if (Lire_centimes_par_mot(euros, r.groupe_cible, r.decimal_cible, r.fin_nouveau, m.euros) &&
      (m.euros != 0 || euros[0] != '-') &&
      Lire_centimes_par_mot(francs, r.groupe_source, r.decimal_source, r.fin_entree, centimes)) {
    m.francs = Decimal_Exact{centimes, 2};
    m.dans_arrondi = Centimes_dans_arrondi(centimes, m.euros);
    return true;
  }
  return montant_relu_general(r, francs, euros, m);
}

[[gnu::cold]] bool montant_relu_general(const Regles& r, std::string_view francs, std::string_view euros,
                                        Montant_Relu& m) {
  // Short amounts read first on each side; "-0.00" is no euro amount.
  if (Lire_centimes_courts(euros, r.groupe_cible, r.decimal_cible, m.euros)) {
    if (m.euros == 0 && euros[0] == '-') return false;
  } else {
    const auto ecrits = Lire_euros(euros, r.groupe_cible, r.decimal_cible);
    if (!ecrits) return false;
    m.euros = *ecrits;
  }
  // The plain form reads alike under both readings below, the strict one of the franc pairs and
  // the plain reading of the euro pair.
  int64_t centimes = 0;
  if ((Lire_centimes_courts(francs, r.groupe_source, r.decimal_source, centimes) ||
       Lire_centimes_simples(francs, r.groupe_source, r.decimal_source, centimes)) &&
      Centimes_a_portee(centimes, m.euros)) {
    m.francs = Decimal_Exact{centimes, 2};
    m.dans_arrondi = Centimes_dans_arrondi(centimes, m.euros);
    return true;
  }
  if (r.francs) {
    const auto v = Lire_nombre_source(francs, r.groupe_source, r.decimal_source);
    if (!v) return false;
    m.francs = *v;
  } else {
    m.francs = Lire_point_decimal_exact(francs, true);
  }
  if (!Convertible(m.francs, 2)) return false;
  m.dans_arrondi = Dans_arrondi_centimes(m.francs, m.euros);
  return true;
}

// The amount read last in a record: a record's U and T lines nearly always hold the same amount,
// written the same, which is then read once.
struct Montant_Precedent {
  std::string_view francs, euros;
  Montant_Relu lu;
  bool vu = false;

  [[gnu::always_inline]] bool relire(const Regles& r, std::string_view f, std::string_view e, Montant_Relu& m) {
    if (vu && meme_ligne(f, francs) && meme_ligne(e, euros)) {
      m = lu;
      return true;
    }
    if (!montant_relu(r, f, e, m)) return false;
    francs = f;
    euros = e;
    lu = m;
    vu = true;
    return true;
  }
};

// The franc quantity of an investment record, its group separators gone and a decimal comma a point.
double quantite(std::string_view texte, const Regles& r) {
  std::string t(texte);
  if (const auto g = Lire_nombre_source(t, r.groupe_source, r.decimal_source);
      g && t.find(r.groupe_source) != std::string::npos)
    return static_cast<double>(g->entier) / std::pow(10.0, g->decimales);
  if (const auto v = t.find(','); v != std::string::npos) t[v] = '.';
  return Lecture_point_decimal(t);
}

// The franc text of a price as an exact decimal (a fraction taken to twelve decimals).
std::optional<Decimal_Exact> cours_francs(std::string_view texte, const Regles& r) {
  if (auto exact = Lire_cours_source_exact(texte, r.groupe_source, r.decimal_source)) return exact;
  const auto v = Lire_cours_source(texte, r.groupe_source, r.decimal_source);
  if (!v) return std::nullopt;
  Decimal_Exact d;
  d.entier = std::llround(*v * 1e12);
  d.decimales = 12;
  d.coupe = true;
  return d;
}

// An amount within its rounding, on a line of the code given.
bool montant_conforme(const Regles& r, char code, std::string_view l, std::string_view s,
                      Montant_Precedent& precedent) {
  Montant_Relu m;
  return !s.empty() && code_egal(s[0], code) && precedent.relire(r, apres_code(l), apres_code(s), m) && m.dans_arrondi;
}

// A price within half a unit of the last decimal of its band, its franc value read.
[[gnu::always_inline]] inline bool cours_conforme(const Decimal_Exact& francs, std::string_view s) {
  if (s.empty() || majuscule(s[0]) != 'I') return false;
  const int32_t k = Decimales_cours(francs);
  const auto ecrit = Lire_cours_ecrit(apres_code(s));
  return ecrit && Convertible(francs, k) && Dans_arrondi(francs, *ecrit, k);
}
bool cours_conforme(const Regles& r, std::string_view l, std::string_view s) {
  const auto francs = cours_francs(apres_code(l), r);
  return francs && cours_conforme(*francs, s);
}

// The lines of a record in francs, one a code, in the order they are written.
constexpr std::string_view ordre_bourse = "DNYIQCUTPMOL$";
// The place of each code in that order, found without a search.
constexpr uint8_t Hors_Ordre = 0xFF;
constexpr std::array<uint8_t, 256> places_bourse = [] {
  std::array<uint8_t, 256> places{};
  places.fill(Hors_Ordre);
  for (size_t k = 0; k < ordre_bourse.size(); ++k)
    places[static_cast<unsigned char>(ordre_bourse[k])] = static_cast<uint8_t>(k);
  return places;
}();
struct Case {
  std::string_view ligne;
  int32_t source = 0;
};
using Cases_Bourse = std::array<Case, ordre_bourse.size()>;

class Lecteur {
 public:
  explicit Lecteur(const Regles& r) : r_(&r) {}

  // A record of securities already in euros whose lines match one for one, in one pass; the
  // state moves on only when it holds.
  bool bourse_euros_conforme(const Tableau_Lignes& entree, Bloc b, const Lignes_Nouvelles& nouvelles, Bloc n,
                             int64_t& montants) {
    if (mode_ != Mode::Bourse || r_->francs || b.fin - b.debut != n.fin - n.debut) return false;
    // The record's last U or T text, which its $ line takes (a record without one keeps its $ line).
    std::string_view titres;
    bool lus = false;
    int64_t compte = 0;
    for (size_t k = 0; k < b.fin - b.debut; ++k) {
      const std::string_view l = entree[b.debut + k], s = nouvelles[n.debut + k];
      switch (code_de(l)) {
        case 'D':
        case 'N':
        case 'Y':
        case 'I':
        case 'Q':
        case 'C':
        case 'P':
        case 'L':
        case 'M':
        case '^':
          if (l != s) return false;
          break;
        case 'U':
        case 'T':
          if (l != s) return false;
          titres = apres_code(l);
          lus = true;
          break;
        case 'O': {
          if (s.empty() || s[0] != 'O') return false;
          const Decimal_Exact francs = Lire_point_decimal_exact(apres_code(l), true);
          const auto euros = Lire_euros_simples(apres_code(s));
          if (!euros || !Convertible(francs, 2) || !Dans_arrondi_centimes(francs, *euros)) return false;
          ++compte;
          break;
        }
        case '$':
          if (!lus || titres.empty() || s.size() != titres.size() + 1 || s[0] != '$' || s.substr(1) != titres)
            return false;
          ++compte;
          break;
        default: return false;
      }
    }
    montants += compte;
    return true;
  }

  // A record in francs whose lines come once each, in upper case, an amount or a price wherever
  // one stands: checked against the new file's block in one pass, in the order they are written,
  // without the expectations of the full comparison.
  bool bourse_francs_conforme(const Tableau_Lignes& entree, Bloc b, const Lignes_Nouvelles& nouvelles, Bloc n,
                              int64_t& montants) const {
    size_t m = n.debut;
    auto suivante = [&](std::string_view& s) {
      if (m == n.fin) return false;
      s = nouvelles[m++];
      return true;
    };
    std::string_view fin;
    int64_t compte = 0;
    if (!bourse_francs_lue(entree, b, suivante, compte, fin)) return false;
    if (!fin.empty() && (m == n.fin || nouvelles[m++] != fin)) return false;
    if (m != n.fin) return false;
    montants += compte;
    return true;
  }

  // The same record against the lines that `suivante` gives, its "^" line left to the caller in `fin`.
  template <class Suivante>
  bool bourse_francs_lue(const Tableau_Lignes& entree, Bloc b, Suivante& suivante, int64_t& compte,
                         std::string_view& fin) const {
    if (mode_ != Mode::Bourse || !r_->francs) return false;
    Cases_Bourse cases{};
    for (size_t k = b.debut; k < b.fin; ++k) {
      const std::string_view l = entree[k];
      if (l.empty()) return false;
      if (l[0] == '^') {
        fin = l;
        continue;
      }
      const uint8_t p = places_bourse[static_cast<unsigned char>(l[0])];
      if (p == Hors_Ordre || !cases[p].ligne.empty()) return false;
      cases[p].ligne = l;
    }
    Montant_Precedent precedent;
    for (size_t p = 0; p < ordre_bourse.size(); ++p) {
      const std::string_view l = cases[p].ligne;
      if (!l.empty() && !ligne_bourse_conforme(ordre_bourse[p], l, suivante, compte, precedent)) return false;
    }
    return true;
  }

  // Bank records leave the section state as it is.
  bool en_banque() const { return mode_ == Mode::Banque; }
  bool en_bourse() const { return mode_ == Mode::Bourse; }
  bool memorises() const { return memorises_; }

  // The expectations of one block of the input; the section state moves on with it.
  void attentes(const Tableau_Lignes& entree, Bloc b, Attentes_Bloc& a) {
    a.clear();
    const std::string_view premiere = entree[b.debut];
    if (!premiere.empty() && premiere[0] == '!') {
      identique(a, premiere, static_cast<int32_t>(b.debut + 1));
      entete(premiere);
      return;
    }
    switch (mode_) {
      case Mode::Banque: enregistrement_bancaire(entree, b, a, memorises_); break;
      case Mode::Bourse: enregistrement_bourse(entree, b, a); break;
      case Mode::Liste: liste(entree, b, a); break;
    }
  }

 private:
  void entete(std::string_view ligne) {
    const std::string_view nom = sans_espaces_finaux(ligne);
    constexpr std::string_view listes[] = {"!Account",       "!Type:Cat",     "!Type:Class",
                                           "!Type:Security", "!Type:Prices",  "!Type:Budget",
                                           "!Type:Payee",    "!Type:Invitem", "!Type:Template"};
    bool est_liste = nom.starts_with("!Option:"sv) || nom.starts_with("!Clear:"sv);
    for (const std::string_view l : listes) est_liste = est_liste || nom == l;
    if (nom == "!Option:AutoSwitch"sv) autoswitch_ = true;
    if (nom == "!Clear:AutoSwitch"sv) autoswitch_ = false;
    const bool bourse = ligne.find("Type:Invst") != std::string_view::npos;
    memorises_ = nom == "!Type:Memorized"sv;
    if (est_liste) {
      mode_ = Mode::Liste;
      liste_ = nom == "!Account"sv                                 ? Liste::Comptes
               : (nom == "!Type:Cat"sv || nom == "!Type:Budget"sv) ? Liste::Budgets
               : nom == "!Type:Prices"sv                           ? Liste::Cours
                                                                   : Liste::Autre;
      compte_suit_ = true;
      genre_compte_ = Genre_Compte::Aucun;
    } else if (mode_ == Mode::Bourse) {
      // Only another account's "!Type:" header ends an investment section.
      if (!bourse && ligne.starts_with("!Type:"sv)) mode_ = Mode::Banque;
    } else {
      mode_ = bourse ? Mode::Bourse : Mode::Banque;
    }
  }

  static void identique(Attentes_Bloc& a, std::string_view lue, int32_t source, uint8_t drapeaux = 0) {
    Attente& x = a.lignes.emplace_back();
    x.lue = lue;
    x.source = source;
    x.drapeaux = drapeaux;
  }

  // An amount line of the franc pairs (or of the euro pair's bank records, read as before).
  void montant(Attentes_Bloc& a, std::string_view lue, int32_t source, char code, uint8_t drapeaux = 0) {
    Attente& x = a.lignes.emplace_back();
    x.sorte = Sorte::Montant;
    x.code = code;
    x.lue = lue;
    x.source = source;
    x.drapeaux = drapeaux;
    const std::string_view texte = apres_code(lue);
    if (!r_->francs) {
      // Thousands commas removed, then the plain reading up to the first character that is no number.
      x.francs = Lire_point_decimal_exact(texte, true);
    } else if (blanc(texte)) {
      x.drapeaux |= Vide;
    } else if (const auto v = francs_source(texte, *r_)) {
      x.francs = *v;
    } else {
      x.drapeaux |= Non_Nombre;
    }
  }

  void cours(Attentes_Bloc& a, std::string_view lue, int32_t source) {
    Attente x;
    x.sorte = Sorte::Cours;
    x.code = 'I';
    x.lue = lue;
    x.source = source;
    if (const auto v = cours_francs(apres_code(lue), *r_)) {
      x.francs = *v;
    } else {
      x.drapeaux |= blanc(apres_code(lue)) ? Vide : Non_Nombre;
    }
    a.lignes.push_back(x);
  }

  void enregistrement_bancaire(const Tableau_Lignes& entree, Bloc b, Attentes_Bloc& a, bool memorises) {
    bool contenu = false;
    size_t total = SIZE_MAX;
    bool ventilations = false;
    for (size_t k = b.debut; k < b.fin; ++k) {
      const std::string_view l = entree[k];
      const auto source = static_cast<int32_t>(k + 1);
      const char c = code_de(l);
      contenu = contenu || !blanc(l);
      if (c == 'D') {
        identique(a, l, source, r_->a_plus_d ? Date_Q6 : 0);
      } else if (c == 'U' || c == 'T' || c == '$') {
        if (r_->a_plus_e) {
          montant(a, l, source, c);
          Attente x = a.lignes.back();
          a.lignes.pop_back();
          if (c == 'U') {
            // Not written, unless it holds no number, which is then kept as read.
            if (x.a(Non_Nombre) || x.a(Vide)) identique(a, l, source, Facultative);
          } else if (c == 'T') {
            Attente u = x;
            u.code = 'U';
            if (x.a(Non_Nombre)) {
              u.sorte = Sorte::Code_Texte;
              u.texte = apres_code(l);
              u.drapeaux |= Facultative;
            } else if (x.a(Vide)) {
              u.drapeaux |= Facultative;
            }
            a.lignes.push_back(u);
            x.drapeaux |= Total;
            total = a.lignes.size();
            a.lignes.push_back(x);
          } else {
            x.drapeaux |= Ventilation;
            ventilations = true;
            a.lignes.push_back(x);
          }
        } else {
          uint8_t d = 0;
          if (c == 'T') {
            d = Total;
            total = a.lignes.size();
          } else if (c == '$') {
            d = Ventilation;
            ventilations = true;
          }
          montant(a, l, source, c, d);
        }
      } else if (memorises && r_->francs && (c == '6' || c == '7')) {
        montant(a, l, source, c);
      } else if (memorises && r_->francs && c == 'I') {
        cours(a, l, source);
      } else {
        identique(a, l, source);
      }
    }
    a.ventilations = r_->francs && ventilations && total != SIZE_MAX;
    a.operation = contenu;
  }

  void enregistrement_bourse(const Tableau_Lignes& entree, Bloc b, Attentes_Bloc& a) {
    if (r_->francs)
      bourse_francs(entree, b, a);
    else
      bourse_euros(entree, b, a);
  }

  void bourse_euros(const Tableau_Lignes& entree, Bloc b, Attentes_Bloc& a) {
    std::string_view titres;
    bool lus = false;
    for (size_t k = b.debut; k < b.fin; ++k) {
      const std::string_view l = entree[k];
      const auto source = static_cast<int32_t>(k + 1);
      switch (code_de(l)) {
        case 'D':
        case 'N':
        case 'Y':
        case 'I':
        case 'Q':
        case 'C':
        case 'P':
        case 'L':
        case 'M':
        case '^': identique(a, l, source); break;
        case 'U':
        case 'T':
          identique(a, l, source);
          titres = apres_code(l);
          lus = true;
          break;
        case 'O': {
          Attente x;
          x.sorte = Sorte::Commission_Euros;
          x.code = 'O';
          x.lue = l;
          x.source = source;
          x.francs = Lire_point_decimal_exact(apres_code(l), true);
          a.lignes.push_back(x);
          break;
        }
        case '$': {
          // The record's last U or T text; a $ line before any keeps its own, as the conversion does.
          Attente x;
          x.sorte = Sorte::Code_Texte;
          x.code = '$';
          x.lue = l;
          x.source = source;
          x.texte = lus ? titres : apres_code(l);
          if (!lus || titres.empty()) x.drapeaux |= Lue_Admise;
          a.lignes.push_back(x);
          break;
        }
        default: perdue(a.lignes, l, source); break;
      }
    }
    a.operation = !a.lignes.empty();
  }

  // Lines without anything in them are left out of an investment record; any other is lost.
  static void perdue(std::vector<Attente>& lignes, std::string_view l, int32_t source) {
    if (blanc(l)) return;
    Attente x;
    x.sorte = Sorte::Perdue;
    x.lue = l;
    x.source = source;
    lignes.push_back(x);
  }

  // One line of a record in francs against the line(s) it becomes, which `suivante` gives in turn.
  template <class Suivante>
  bool ligne_bourse_conforme(char code, std::string_view l, Suivante& suivante, int64_t& compte,
                             Montant_Precedent& precedent) const {
    std::string_view s;
    if (!suivante(s)) return false;
    switch (code) {
      case 'D': return r_->a_plus_d ? date_q6_egale(l, s) : meme_ligne(l, s);
      case 'I': ++compte; return cours_conforme(*r_, l, s);
      case 'T':
        if (r_->a_plus_e) {
          // Quicken 4/6 to Quicken 2000: a U line with T's amount, before T.
          ++compte;
          if (!montant_conforme(*r_, 'U', l, s, precedent) || !suivante(s)) return false;
          ++compte;
          return montant_conforme(*r_, 'T', l, s, precedent);
        }
        [[fallthrough]];
      case 'U':
      case '$':
      case 'O': ++compte; return montant_conforme(*r_, code, l, s, precedent);
      default: return meme_ligne(l, s);
    }
  }

  void bourse_francs(const Tableau_Lignes& entree, Bloc b, Attentes_Bloc& a) {
    Cases_Bourse cases{};
    std::vector<Attente>& perdues = perdues_;
    perdues.clear();
    std::string_view fin;
    int32_t source_fin = 0;
    for (size_t k = b.debut; k < b.fin; ++k) {
      const std::string_view l = entree[k];
      const auto source = static_cast<int32_t>(k + 1);
      const char c = code_de(l);
      if (c == '^') {
        fin = l;
        source_fin = source;
        continue;
      }
      const uint8_t p = places_bourse[static_cast<unsigned char>(c)];
      if (p == Hors_Ordre) {
        perdue(perdues, l, source);
        continue;
      }
      // A second line of the same code replaces the first.
      if (!cases[p].ligne.empty()) perdue(perdues, cases[p].ligne, cases[p].source);
      cases[p] = {l, source};
    }
    auto case_de = [&](char c) -> Case& { return cases[places_bourse[static_cast<unsigned char>(c)]]; };
    const bool contenu =
        source_fin != 0 || !perdues.empty() ||
        std::any_of(std::begin(cases), std::end(cases), [](const Case& x) { return !x.ligne.empty(); });
    if (!contenu) return;
    a.operation = true;

    // The worked-out amount serves only an amount line without text.
    auto vide = [&](char c) { return !case_de(c).ligne.empty() && blanc(apres_code(case_de(c).ligne)); };
    const double calcule = vide('U') || vide('T') || vide('$')
                               ? montant_calcule(case_de('I').ligne, case_de('Q').ligne, case_de('O').ligne,
                                                 case_de('N').ligne, case_de('U').ligne, case_de('T').ligne)
                               : 0.0;
    attentes_cases(cases, calcule, a);
    for (const Attente& p : perdues) a.lignes.push_back(p);
    if (source_fin != 0) identique(a, fin, source_fin);
  }

  // What the record's lines become, in their order: the amounts converted, an empty one worked out.
  void attentes_cases(const Cases_Bourse& cases, double calcule, Attentes_Bloc& a) {
    auto montant_bourse = [&](const Case& x, char code) {
      montant(a, x.ligne, x.source, code);
      Attente& m = a.lignes.back();
      if (m.a(Vide)) {
        m.sorte = Sorte::Calcule;
        m.drapeaux &= static_cast<uint8_t>(~Vide);
        m.calcule = calcule;
      }
    };
    for (size_t p = 0; p < ordre_bourse.size(); ++p) {
      const Case& x = cases[p];
      const char c = ordre_bourse[p];
      if (x.ligne.empty()) continue;
      switch (c) {
        case 'D': identique(a, x.ligne, x.source, r_->a_plus_d ? Date_Q6 : 0); break;
        case 'I': cours(a, x.ligne, x.source); break;
        case 'U':
        case '$': montant_bourse(x, c); break;
        case 'T':
          if (r_->a_plus_e) {
            montant_bourse(x, 'U');
            if (a.lignes.back().a(Non_Nombre)) {
              a.lignes.back().sorte = Sorte::Code_Texte;
              a.lignes.back().texte = apres_code(x.ligne);
              a.lignes.back().drapeaux |= Facultative;
            }
          }
          montant_bourse(x, 'T');
          break;
        case 'O': montant(a, x.ligne, x.source, 'O'); break;
        default: identique(a, x.ligne, x.source); break;
      }
    }
  }

  // The amount of an investment record in francs worked out as for an empty amount line: the
  // price in euros to four decimals times the quantity, with the commission for the actions that
  // carry it; without a price, the record's own U line (T for Quicken 4/6), or the other one.
  double montant_calcule(std::string_view I, std::string_view Q, std::string_view O, std::string_view N,
                         std::string_view U, std::string_view T) const {
    int64_t cours4 = 0;  // ten-thousandths of a euro
    if (!I.empty()) {
      if (const auto francs = cours_francs(apres_code(I), *r_)) {
        const int32_t k = Decimales_cours(*francs);
        if (const auto n = Conversion_exacte(*francs, k)) {
          cours4 = *n;
          if (k > 4) {
            int64_t div = 1;
            for (int32_t j = 4; j < k; ++j) div *= 10;
            const int64_t q = cours4 / div, reste = cours4 % div;
            const int64_t deux_r = 2 * (reste < 0 ? -reste : reste);
            int64_t arrondi = q;
            if (deux_r > div || (deux_r == div && (q % 2) != 0)) arrondi += cours4 < 0 ? -1 : 1;
            cours4 = arrondi;
          } else {
            for (int32_t j = k; j < 4; ++j) cours4 *= 10;
          }
        }
      }
    }
    auto centimes = [&](std::string_view ligne) -> int64_t {
      std::string t;
      for (const char c : apres_code(ligne)) {
        if (r_->source_q4 ? c == '.' : c == ',') continue;
        t += (r_->source_q4 && c == ',') ? '.' : c;
      }
      return Conversion_exacte(Lire_point_decimal_exact(t), 2).value_or(0);
    };
    if (cours4 == 0) {
      std::string_view propre = r_->source_q4 ? T : U;
      if (blanc(apres_code(propre))) propre = r_->source_q4 ? U : T;
      return static_cast<double>(centimes(propre)) / 100.0;
    }
    const double produit = static_cast<double>(cours4) / 10000.0 * (Q.empty() ? 0.0 : quantite(apres_code(Q), *r_));
    const int64_t commission = O.empty() ? 0 : centimes(O);
    const int sens = sens_commission(apres_code(N));
    if (commission == 0 || sens == 0) return produit;
    return std::round(produit * 10000.0) / 10000.0 + sens * static_cast<double>(commission) / 100.0;
  }

  void liste(const Tableau_Lignes& entree, Bloc b, Attentes_Bloc& a) {
    if (liste_ == Liste::Comptes) {
      if (autoswitch_ || compte_suit_) {
        bloc_compte(entree, b, a);
        // Outside AutoSwitch the records after an account's block are of its kind, unless the
        // kind is not one of records or the next record is another account.
        compte_suit_ = autoswitch_ || genre_compte_ == Genre_Compte::Aucun || autre_compte_a(entree, b.fin);
        return;
      }
      // Records after an account's block, without a header of their own: of the account's kind.
      if (r_->francs && genre_compte_ == Genre_Compte::Banque) return enregistrement_bancaire(entree, b, a, false);
      if (r_->francs && genre_compte_ == Genre_Compte::Bourse) return bourse_francs(entree, b, a);
    }
    for (size_t k = b.debut; k < b.fin; ++k) {
      const std::string_view l = entree[k];
      const auto source = static_cast<int32_t>(k + 1);
      const char c = code_de(l);
      if (r_->francs && liste_ == Liste::Budgets && c == 'B') {
        montant(a, l, source, c);
      } else if (r_->francs && liste_ == Liste::Cours && !l.empty() && l[0] == '"') {
        Attente x;
        x.sorte = Sorte::Ligne_Prix;
        x.lue = l;
        x.source = source;
        a.lignes.push_back(x);
      } else {
        identique(a, l, source);
      }
    }
  }

  // A record that holds a T line that is not an amount (TBank, TCCard, ...) is one more account.
  bool autre_compte_a(const Tableau_Lignes& entree, size_t debut) const {
    for (size_t k = debut; k < entree.size(); ++k) {
      const std::string_view l = entree[k];
      const char c = code_de(l);
      if (c == '^' || c == '!') return false;
      if (c == 'T' && !blanc(apres_code(l)) &&
          !Lire_nombre_source(apres_code(l), r_->groupe_source, r_->decimal_source))
        return true;
    }
    return false;
  }

  void bloc_compte(const Tableau_Lignes& entree, Bloc b, Attentes_Bloc& a) {
    for (size_t k = b.debut; k < b.fin; ++k) {
      const std::string_view l = entree[k];
      const auto source = static_cast<int32_t>(k + 1);
      const char c = code_de(l);
      if (r_->francs && (c == 'B' || c == 'L' || c == '$')) {
        montant(a, l, source, c);
        continue;
      }
      if (c == 'T') {
        const std::string_view genre = sans_espaces_finaux(apres_code(l));
        genre_compte_ =
            genre == "Invst"sv ? Genre_Compte::Bourse
            : (genre == "Bank"sv || genre == "Cash"sv || genre == "CCard"sv || genre == "Oth A"sv || genre == "Oth L"sv)
                ? Genre_Compte::Banque
                : Genre_Compte::Aucun;
      }
      identique(a, l, source);
    }
  }

  const Regles* r_;  // a pointer, so that a reader saved before a block can be put back
  Mode mode_ = Mode::Banque;
  Liste liste_ = Liste::Autre;
  bool memorises_ = false;
  bool autoswitch_ = false;
  bool compte_suit_ = true;  // the next block of an "!Account" list is an account's
  Genre_Compte genre_compte_ = Genre_Compte::Aucun;
  std::vector<Attente> perdues_;
};

// ---------------------------------------------------------------------------------------------
// The comparison of a block of the input with a block of the new file.

// The words of the differences in Windows-1252, as literals: their sizes known where they are
// copied.
namespace mots {
constexpr char ouvre[] = "\xAB ";  // "« "
constexpr char ferme[] = " \xBB";  // " »"
constexpr char coupe[] = "\x85";   // "…"
constexpr char euro[] = " \x80";   // " €"
constexpr char a[] = " \xE0 ";     // " à "
constexpr char non_converti[] = " n'a pas pu \xEAtre converti";
constexpr char francs_non_converti[] = " F n'a pas pu \xEAtre converti";
constexpr char tel_quel[] = " est rest\xE9 tel quel : ce n'est pas un montant";
constexpr char cours_quantite[] = " (cours \xD7 quantit\xE9 et commission, ligne ";
}  // namespace mots

template <class Texte>
void citer(Texte& t, std::string_view texte) {
  t += mots::ouvre;
  t.append(texte.data(), std::min<size_t>(texte.size(), 80));
  if (texte.size() > 80) t += mots::coupe;
  t += mots::ferme;
}

// A text made of pieces, cited as one.
template <class Texte>
void citer(Texte& t, std::initializer_list<std::string_view> morceaux) {
  t += mots::ouvre;
  size_t reste = 80, longueur = 0;
  for (const std::string_view m : morceaux) {
    const size_t n = std::min(m.size(), reste);
    t.append(m.data(), n);
    reste -= n;
    longueur += m.size();
  }
  if (longueur > 80) t += mots::coupe;
  t += mots::ferme;
}

std::string cite(std::string_view texte) {
  std::string t;
  t.reserve(texte.size() + 8);
  citer(t, texte);
  return t;
}

// The line of an amount line kept as read, «Relecture, ligne 12 : « T-1,234.56 » est resté tel
// quel : ce n'est pas un montant (ligne 12 du fichier d'origine).», its text cited as citer cites
// it: its size known before a byte is written, then its bytes put in place at once. A file forced
// into the other form has one such line an amount. `ligne`, `source`: the numbers of the new
// file's and of the input's line, written.
class Ligne_Tel_Quel {
 public:
  Ligne_Tel_Quel(std::string_view ligne, std::string_view s, std::string_view source)
      : ligne_(ligne), cite_(s.substr(0, 80)), coupe_(s.size() > 80), source_(source) {}

  [[gnu::always_inline]] size_t taille() const {
    return debut.size() + ligne_.size() + deux_points.size() + (sizeof mots::ouvre - 1) + cite_.size() +
           (coupe_ ? sizeof mots::coupe - 1 : 0) + (sizeof mots::ferme - 1) + (sizeof mots::tel_quel - 1) +
           ouvre_origine.size() + source_.size() + ferme_origine.size();
  }
  // Its taille() bytes at `p`.
  [[gnu::always_inline]] void poser_a(char* p) const {
    poser(p, debut);
    poser(p, ligne_);
    poser(p, deux_points);
    poser(p, mots::ouvre);
    poser(p, cite_);
    if (coupe_) poser(p, mots::coupe);
    poser(p, mots::ferme);
    poser(p, mots::tel_quel);
    poser(p, ouvre_origine);
    poser(p, source_);
    poser(p, ferme_origine);
  }
  // In `l`, empty.
  void composer(Ligne_Ecart& l) const {
    // The longest, with numbers of twenty digits, fits in the line's room.
    static_assert(debut.size() + 20 + deux_points.size() + sizeof mots::ouvre + 80 + sizeof mots::coupe +
                      sizeof mots::ferme + sizeof mots::tel_quel + ouvre_origine.size() + 20 + ferme_origine.size() <=
                  Ligne_Ecart::Capacite);
    const size_t n = taille();
    if (char* const p = l.place(n)) {
      poser_a(p);
      l.avancer(n);
    }
  }

 private:
  static constexpr std::string_view debut = "Relecture, ligne ", deux_points = " : ", ouvre_origine = " (ligne ",
                                    ferme_origine = " du fichier d'origine).";
  std::string_view ligne_, cite_;
  bool coupe_;
  std::string_view source_;
};

// The difference handed on as Resultat_Relecture::ajouter hands it, composed straight in the
// report's buffer when the report is given.
void dire(Resultat_Relecture& resultat, const Ligne_Tel_Quel& ligne) {
  if (resultat.compte_rendu == nullptr) {
    Ligne_Ecart l;
    ligne.composer(l);
    resultat.ajouter(l.vue());
    return;
  }
  const size_t n = ligne.taille();
  char* const p = resultat.compte_rendu->place(n + 2);
  ligne.poser_a(p);
  p[n] = '\r';
  p[n + 1] = '\n';
  resultat.compte_rendu->avancer(n + 2);
  resultat.compter({p, n});
}

class Comparaison {
 public:
  Comparaison(const Regles& regles, const Reglages_Numeriques& r, const Lignes_Nouvelles& nouvelles)
      : regles_(regles), r_(r), nouvelles_(nouvelles) {}

  // The differences between the expectations and the new file's block, told to `messages` when
  // it is given. Without messages, the count stops at the first: only whether the block conforms
  // is asked.
  size_t comparer(const Attentes_Bloc& a, Bloc b, Resultat_Relecture* messages, int64_t* montants) {
    if (messages == nullptr) return comparer_bloc(a, b, nullptr, montants);
    const size_t ecarts = retenir(a, b, montants);
    transmettre(*messages);
    return ecarts;
  }

  // The whole comparison, its lines held until transmettre tells them: a block that differs is
  // compared once, before it is known whether it is one of the input or a block too many.
  size_t retenir(const Attentes_Bloc& a, Bloc b, int64_t* montants) {
    retenus_.vider();
    return comparer_bloc(a, b, &retenus_, montants);
  }
  void transmettre(Resultat_Relecture& resultat) const {
    for (size_t k = 0; k < retenus_.size(); ++k) resultat.ajouter(retenus_[k]);
  }

  // A bank record of a file forced into the other amount form, in one pass: its lines are the new
  // file's block `n` one for one, and its U, T and $ lines hold no number of the source's form and
  // are kept as read. The full comparison of its expectations finds there those lines, one
  // difference each in their order, and nothing else: their number, which dire_tel_quel tells.
  // None for any other record. For Quicken 4/6 to Quicken 2000, a U line kept as read is expected
  // as it is, and told as nothing (the U line that a T line would bring is then not there, and may
  // not be). Not for securities in euros, whose amounts are always read.
  size_t tel_quel_en_un_passage(const Tableau_Lignes& entree, Bloc b, Bloc n, bool& operation) {
    if (!regles_.francs || b.fin - b.debut != n.fin - n.debut) return 0;
    tels_quels_.clear();
    bool contenu = false;
    for (size_t k = 0; k < b.fin - b.debut; ++k) {
      const std::string_view l = entree[b.debut + k], s = nouvelles_[n.debut + k];
      const char c = code_ascii_de(l);
      contenu = contenu || !blanc(l);
      const bool montant = c == 'U' || c == 'T' || c == '$';
      const bool egale = (montant || c != 'D' || !regles_.a_plus_d) ? meme_ligne(l, s) : date_q6_egale(l, s);
      if (!egale || (montant && !pas_un_montant(apres_code(l), regles_))) return 0;
      if (montant && !(c == 'U' && regles_.a_plus_e)) tels_quels_.push_back(k);
    }
    operation = contenu;
    return tels_quels_.size();
  }
  // The lines that tel_quel_en_un_passage found, told.
  void dire_tel_quel(Bloc b, Bloc n, Resultat_Relecture& resultat) const {
    for (const size_t k : tels_quels_)
      dire_tel_quel_a(resultat, n.debut + k, nouvelles_[n.debut + k], static_cast<int32_t>(b.debut + k + 1));
  }

  // An investment record in francs of a file forced into the other amount form, in one pass: its
  // lines come once each, in upper case, and are the new file's block `n` in the order they are
  // written (as bourse_francs_lue reads them), an amount line that holds no number of the
  // source's form kept as read or rewritten all the same. The full comparison of its expectations
  // finds there those lines, in their order, and nothing else: their number, which
  // dire_bourse_forcee tells; `montants`, the amounts it counts. None for any other record.
  size_t bourse_forcee_en_un_passage(const Tableau_Lignes& entree, Bloc b, Bloc n, int64_t& montants) {
    Cases_Bourse cases{};
    Case fin;
    if (!regles_.francs || !cases_uniques(entree, b, cases, fin)) return 0;
    forcees_.clear();
    Montant_Precedent precedent;
    int64_t compte = 0;
    size_t m = n.debut;
    for (size_t p = 0; p < ordre_bourse.size(); ++p)
      if (!cases[p].ligne.empty() && !ligne_forcee(ordre_bourse[p], cases[p], n.fin, m, precedent, compte)) return 0;
    if (!fin.ligne.empty() && (m == n.fin || !meme_ligne(nouvelles_[m++], fin.ligne))) return 0;
    if (m != n.fin) return 0;
    montants = compte;
    return forcees_.size();
  }
  // The lines that bourse_forcee_en_un_passage found, told as the full comparison tells them.
  void dire_bourse_forcee(Resultat_Relecture& resultat) {
    for (const Ligne_Forcee& f : forcees_) {
      const std::string_view s = nouvelles_[f.ligne];
      if (!f.changee) {
        dire_tel_quel_a(resultat, f.ligne, s, f.source);
        continue;
      }
      Ligne_Ecart l;
      changee(l, f.ligne, s, f.lue, f.source);
      if (!l.deborde()) {
        resultat.ajouter(l.vue());
        continue;
      }
      tampon_.clear();
      changee(tampon_, f.ligne, s, f.lue, f.source);
      resultat.ajouter(tampon_);
    }
  }

 private:
  // The lines of a record, each in the case of its code, in upper case and once; its "^" line in `fin`.
  static bool cases_uniques(const Tableau_Lignes& entree, Bloc b, Cases_Bourse& cases, Case& fin) {
    for (size_t k = b.debut; k < b.fin; ++k) {
      const std::string_view l = entree[k];
      if (l.empty()) return false;
      if (l[0] == '^') {
        fin = {l, static_cast<int32_t>(k + 1)};
        continue;
      }
      const uint8_t p = places_bourse[static_cast<unsigned char>(l[0])];
      if (p == Hors_Ordre || !cases[p].ligne.empty()) return false;
      cases[p] = {l, static_cast<int32_t>(k + 1)};
    }
    return true;
  }

  // One line `x` of code `c` of that record against the new file's line(s) from `m`, which moves
  // past them, up to `fin`.
  bool ligne_forcee(char c, const Case& x, size_t fin, size_t& m, Montant_Precedent& precedent, int64_t& compte) {
    if (m == fin) return false;
    const std::string_view l = x.ligne, s = nouvelles_[m];
    switch (c) {
      case 'D': ++m; return regles_.a_plus_d ? date_q6_egale(l, s) : meme_ligne(l, s);
      case 'I': {
        ++m;
        ++compte;
        // A price that is no number is expected as read.
        const auto francs = cours_francs(apres_code(l), regles_);
        return francs ? cours_conforme(*francs, s) : meme_ligne(s, l);
      }
      case 'T':
        if (regles_.a_plus_e && !copie_u(l, fin, m, precedent, compte)) return false;
        return montant_force(c, x, fin, m, precedent, compte);
      case 'U':
      case '$':
      case 'O': return montant_force(c, x, fin, m, precedent, compte);
      default: ++m; return meme_ligne(l, s);
    }
  }

  // Quicken 4/6 to Quicken 2000: the U line that a T line brings before it. When T holds no
  // number it is T's text, and may be absent: told as nothing either way.
  bool copie_u(std::string_view t, size_t fin, size_t& m, Montant_Precedent& precedent, int64_t& compte) {
    const std::string_view texte = apres_code(t);
    // An empty amount is worked out from the price: the full comparison's.
    if (blanc(texte)) return false;
    if (montant_de_la_source(texte, regles_)) {
      if (m == fin || !montant_conforme(regles_, 'U', t, nouvelles_[m], precedent)) return false;
      ++m;
      ++compte;
      return true;
    }
    if (m < fin && nouvelles_[m].starts_with('U') && meme_ligne(apres_code(nouvelles_[m]), texte)) ++m;
    return true;
  }

  // An amount line `x` of code `c`: within its rounding when it holds a number; else kept as read
  // (counted, told), or rewritten all the same, told as a line changed (not counted) when no later
  // line of the block can be taken for it: each code comes once, but for the U line that Quicken
  // 2000 brings before T.
  bool montant_force(char c, const Case& x, size_t fin, size_t& m, Montant_Precedent& precedent, int64_t& compte) {
    if (m == fin) return false;
    const std::string_view l = x.ligne, s = nouvelles_[m], texte = apres_code(l);
    if (blanc(texte)) return false;
    if (montant_de_la_source(texte, regles_)) {
      if (!montant_conforme(regles_, c, l, s, precedent)) return false;
      ++compte;
    } else if (meme_ligne(s, l)) {
      ++compte;
      forcees_.push_back({m, x.source, l, false});
    } else if (!s.empty() && s[0] == c && !(c == 'U' && regles_.a_plus_e)) {
      forcees_.push_back({m, x.source, l, true});
    } else {
      return false;
    }
    ++m;
    return true;
  }

  // «Relecture, ligne 18 : « O3.765,95 » au lieu de « O247.03 » (ligne 18 du fichier d'origine).»
  template <class Texte>
  static void changee(Texte& t, size_t m, std::string_view s, std::string_view lue, int32_t source) {
    debut_de_ligne(t, m);
    citer(t, s);
    t += " au lieu de ";
    citer(t, lue);
    origine(t, source);
  }

  // An amount line kept as read, the new file's line `m`, its text `s`, the input's line `source`.
  static void dire_tel_quel_a(Resultat_Relecture& resultat, size_t m, std::string_view s, int32_t source) {
    // Both files' line numbers are nearly always the same: written once, then.
    const Entier_Ecrit ligne(static_cast<int64_t>(m + 1));
    const std::optional<Entier_Ecrit> autre =
        static_cast<int64_t>(m + 1) == source ? std::nullopt : std::optional<Entier_Ecrit>(source);
    dire(resultat, Ligne_Tel_Quel(ligne.vue(), s, autre ? autre->vue() : ligne.vue()));
  }

  size_t comparer_bloc(const Attentes_Bloc& a, Bloc b, Ecarts_Retenus* messages, int64_t* montants) {
    messages_ = messages;
    ecarts_ = 0;
    montants_ = 0;
    ventilations_.clear();
    total_ = nullptr;
    total_centimes_ = 0;
    size_t k = 0, m = b.debut;
    const std::vector<Attente>& att = a.lignes;
    while (k < att.size()) {
      // Without messages, whether the block conforms is all that is asked.
      if (sonde_satisfaite()) return ecarts_;
      const Attente& x = att[k];
      if (x.sorte == Sorte::Perdue) {
        difference(m, [&](auto& t) { il_manque(t, x); });
        ++k;
        continue;
      }
      if (m < b.fin && correspond(x, nouvelles_[m])) {
        if (x.sorte != Sorte::Identique) verifier(x, m);
        ++k;
        ++m;
        continue;
      }
      if (x.a(Facultative)) {
        ++k;
        continue;
      }
      if (m >= b.fin) {
        difference(m, [&](auto& t) { il_manque(t, x); });
        ++k;
        continue;
      }
      // Each way below tells at least one difference: a probe needs not look further.
      if (messages_ == nullptr) return ecarts_ + 1;
      realigner(att, k, b, m);
    }
    for (; m < b.fin && !sonde_satisfaite(); ++m) difference(m, [&](auto& t) { sans_origine(t, nouvelles_[m]); });
    if (a.ventilations && !sonde_satisfaite()) verifier_ventilations();
    if (montants != nullptr) *montants += montants_;
    return ecarts_;
  }

  // At a line that is not the one expected: lines missing before one that comes later, lines too
  // many before the one expected, or a line changed.
  void realigner(const std::vector<Attente>& att, size_t& k, Bloc b, size_t& m) {
    const Attente& x = att[k];
    size_t k2 = k + 1;
    while (k2 < att.size() && !(att[k2].sorte != Sorte::Perdue && correspond(att[k2], nouvelles_[m]))) ++k2;
    if (k2 < att.size()) {
      for (; k < k2; ++k)
        if (!att[k].a(Facultative)) difference(m, [&](auto& t) { il_manque(t, att[k]); });
      return;
    }
    size_t m2 = m + 1;
    while (m2 < b.fin && !correspond(x, nouvelles_[m2])) ++m2;
    if (m2 < b.fin) {
      for (; m < m2; ++m) difference(m, [&](auto& t) { sans_origine(t, nouvelles_[m]); });
      return;
    }
    difference(m, [&](auto& t) {
      citer(t, nouvelles_[m]);
      t += " au lieu de ";
      citer_attendu(t, x);
      origine(t, x);
    });
    ++k;
    ++m;
  }

  bool sonde_satisfaite() const { return messages_ == nullptr && ecarts_ > 0; }

  // The text is made only when the differences are told: in place in one buffer when `texte`
  // composes it so and it fits, else as a std::string.
  template <class Texte>
  void difference(size_t m, Texte&& texte) {
    ++ecarts_;
    if (messages_ == nullptr) return;
    if constexpr (std::is_invocable_v<Texte, Ligne_Ecart&>) {
      Ligne_Ecart l;
      debut_de_ligne(l, m);
      texte(l);
      if (!l.deborde()) return messages_->ajouter(l.vue());
    }
    tampon_.clear();
    debut_de_ligne(tampon_, m);
    if constexpr (std::is_invocable_v<Texte, std::string&>) {
      texte(tampon_);
    } else {
      tampon_ += texte();
    }
    messages_->ajouter(tampon_);
  }

  // `ligne`: the number of the new file's line, written.
  template <class Texte>
  static void debut_de_ligne(Texte& t, std::string_view ligne) {
    t += "Relecture, ligne ";
    t += ligne;
    t += " : ";
  }
  template <class Texte>
  static void debut_de_ligne(Texte& t, size_t m) {
    debut_de_ligne(t, Entier_Ecrit(static_cast<int64_t>(m + 1)).vue());
  }

  // `source`: the number of the input's line, written.
  template <class Texte>
  static void origine(Texte& t, std::string_view source) {
    t += " (ligne ";
    t += source;
    t += " du fichier d'origine).";
  }
  template <class Texte>
  static void origine(Texte& t, int32_t source) {
    origine(t, Entier_Ecrit(source).vue());
  }
  template <class Texte>
  static void origine(Texte& t, const Attente& x) {
    origine(t, x.source);
  }

  template <class Texte>
  static void il_manque(Texte& t, const Attente& x) {
    t += "il manque ";
    citer(t, x.lue);
    origine(t, x);
  }

  template <class Texte>
  static void sans_origine(Texte& t, std::string_view s) {
    citer(t, s);
    t += " n'a pas de ligne d'origine.";
  }

  // An amount line left as read, as a file forced into the other form has one an amount.
  void tel_quel(size_t m, std::string_view s, int32_t source) {
    ++ecarts_;
    if (messages_ == nullptr) return;
    const Entier_Ecrit ligne(static_cast<int64_t>(m + 1));
    const std::optional<Entier_Ecrit> autre =
        static_cast<int64_t>(m + 1) == source ? std::nullopt : std::optional<Entier_Ecrit>(source);
    Ligne_Ecart l;
    Ligne_Tel_Quel(ligne.vue(), s, autre ? autre->vue() : ligne.vue()).composer(l);
    messages_->ajouter(l.vue());
  }
  static std::string origine(const Attente& x) {
    std::string t;
    origine(t, x);
    return t;
  }

  // The line expected, cited: a Quicken 6 year's space as "0", a code and its text.
  template <class Texte>
  static void citer_attendu(Texte& t, const Attente& x) {
    if (x.sorte == Sorte::Identique && x.a(Date_Q6)) {
      const std::string_view l = x.lue;
      const size_t p = l.find('\'');
      if (p != std::string_view::npos && p + 1 < l.size() && l[p + 1] == ' ')
        return citer(t, {l.substr(0, p + 1), "0"sv, l.substr(p + 2)});
    }
    if (x.sorte == Sorte::Code_Texte) return citer(t, {std::string_view(&x.code, 1), x.texte});
    citer(t, x.lue);
  }

  // The line is the one this expectation stands for, its value aside.
  bool correspond(const Attente& x, std::string_view s) const {
    switch (x.sorte) {
      case Sorte::Identique: return x.a(Date_Q6) ? date_q6_egale(x.lue, s) : meme_ligne(s, x.lue);
      case Sorte::Code_Texte:
        return (!s.empty() && s[0] == x.code && meme_ligne(apres_code(s), x.texte)) ||
               (x.a(Lue_Admise) && meme_ligne(s, x.lue));
      case Sorte::Ligne_Prix: {
        const size_t v = x.lue.find(',');
        return v != std::string_view::npos && s.substr(0, v + 1) == x.lue.substr(0, v + 1);
      }
      case Sorte::Perdue: return false;
      default:
        if (x.a(Non_Nombre)) return meme_ligne(s, x.lue);
        return !s.empty() && majuscule(s[0]) == x.code;
    }
  }

  std::string euros(int64_t unites, int32_t k) const {
    return Format_motif(chiffres_decimaux(unites, k), Motif{k, true}, r_) + mots::euro;
  }

  std::string francs_de(const Attente& x) const {
    const std::string_view t = sans_espaces_finaux(apres_code(x.lue));
    return std::string(t.substr(0, 80)) + (t.size() > 80 ? mots::coupe : std::string()) + " F";
  }

  void verifier(const Attente& x, size_t m) {
    const std::string_view s = nouvelles_[m];
    const std::string_view texte = apres_code(s);
    switch (x.sorte) {
      case Sorte::Identique:
      case Sorte::Code_Texte:
        if (x.code == '$') ++montants_;
        return;
      case Sorte::Perdue: return;
      case Sorte::Ligne_Prix: ligne_prix(x, m); return;
      case Sorte::Commission_Euros: {
        ++montants_;
        const auto c = Lire_euros_simples(texte);
        if (!Convertible(x.francs, 2))
          return difference(m, [&] { return cite(s) + " : " + francs_de(x) + mots::non_converti + origine(x); });
        if (!c || !Dans_arrondi_centimes(x.francs, *c)) ecart_montant(x, m);
        return;
      }
      case Sorte::Calcule: {
        ++montants_;
        const auto c = Lire_euros(texte, regles_.groupe_cible, regles_.decimal_cible);
        const double attendu = x.calcule * 100.0;
        if (!c || std::fabs(static_cast<double>(*c) - attendu) > 0.5 + 1e-6) {
          const auto arrondi = static_cast<int64_t>(std::llround(attendu));
          difference(m, [&] {
            return cite(s) + " au lieu de " + euros(arrondi, 2) + mots::cours_quantite + Forme_entier(x.source) +
                   " du fichier d'origine).";
          });
        }
        return;
      }
      case Sorte::Cours:
        ++montants_;
        cours(x, m);
        return;
      case Sorte::Montant:
        ++montants_;
        montant(x, m);
        return;
    }
  }

  void montant(const Attente& x, size_t m) {
    const std::string_view s = nouvelles_[m];
    const std::string_view texte = apres_code(s);
    if (x.a(Non_Nombre)) {
      tel_quel(m, s, x.source);
      return;
    }
    const auto c = Lire_euros(texte, regles_.groupe_cible, regles_.decimal_cible);
    if (x.a(Vide)) {
      if (s != x.lue && (!c || *c != 0))
        difference(m, [&] {
          return cite(s) + " au lieu de " + euros(0, 2) + " (montant vide, ligne " + Forme_entier(x.source) +
                 " du fichier d'origine).";
        });
      return;
    }
    if (!Convertible(x.francs, 2)) {
      difference(m, [&] { return cite(s) + " : " + francs_de(x) + mots::non_converti + origine(x); });
      return;
    }
    if (!c) {
      difference(m, [&] {
        return cite(s) + " n'a pas la forme d'un montant en euros (" + francs_de(x) + ", ligne " +
               Forme_entier(x.source) + " du fichier d'origine).";
      });
      return;
    }
    if (x.a(Ventilation)) {
      ventilations_.push_back({&x, m, *c});
      return;
    }
    if (x.a(Total) && x.code == 'T') {
      total_ = &x;
      total_ligne_ = m;
      total_centimes_ = *c;
    }
    if (!Dans_arrondi_centimes(x.francs, *c)) ecart_montant(x, m);
  }

  void ecart_montant(const Attente& x, size_t m) {
    difference(m, [&] {
      return cite(nouvelles_[m]) + " au lieu de " + euros(Conversion_exacte(x.francs, 2).value_or(0), 2) + " (" +
             francs_de(x) + ", ligne " + Forme_entier(x.source) + " du fichier d'origine).";
    });
  }

  // Each split is its own conversion, but one: the one that takes the rounding difference, so
  // that the splits add up to the total, when their francs add up to the franc total.
  void verifier_ventilations() {
    if (ventilations_.empty()) return;
    bool francs_egaux = total_ != nullptr && !total_->a(Vide) && !total_->a(Non_Nombre);
    if (francs_egaux) {
      parts_.clear();
      for (const auto& v : ventilations_) parts_.push_back(v.attente->francs);
      francs_egaux = Somme_egale(parts_, total_->francs);
    }
    int64_t somme_ecrite = 0;
    size_t hors_arrondi = 0;
    for (const auto& v : ventilations_) {
      somme_ecrite += v.ecrit;
      if (!Dans_arrondi_centimes(v.attente->francs, v.ecrit)) ++hors_arrondi;
    }
    if (!francs_egaux) {
      for (const auto& v : ventilations_)
        if (!Dans_arrondi_centimes(v.attente->francs, v.ecrit)) ecart_montant(*v.attente, v.ligne);
      return;
    }
    if (somme_ecrite != total_centimes_)
      difference(total_ligne_, [&] {
        return "les ventilations font " + euros(somme_ecrite, 2) + " pour un total de " + euros(total_centimes_, 2) +
               ".";
      });
    if (hors_arrondi > 1 || somme_ecrite != total_centimes_)
      for (const auto& v : ventilations_)
        if (!Dans_arrondi_centimes(v.attente->francs, v.ecrit)) ecart_montant(*v.attente, v.ligne);
  }

  void cours(const Attente& x, size_t m) {
    const std::string_view s = nouvelles_[m];
    const auto ecrit = Lire_cours_ecrit(apres_code(s));
    if (x.a(Non_Nombre) || x.a(Vide)) {
      if (s != x.lue && (!ecrit || !ecrit->est_zero()))
        difference(m, [&] { return cite(s) + " au lieu de " + cite(x.lue) + origine(x); });
      return;
    }
    verifier_cours(x, m, s, x.francs, ecrit, apres_code(x.lue));
  }

  void verifier_cours(const Attente& x, size_t m, std::string_view s, const Decimal_Exact& francs,
                      const std::optional<Decimal_Exact>& ecrit, std::string_view lu) {
    const int32_t k = Decimales_cours(francs);
    if (!Convertible(francs, k)) {
      difference(m, [&] { return cite(s) + " : " + std::string(lu) + mots::francs_non_converti + origine(x); });
      return;
    }
    if (!ecrit || !Dans_arrondi(francs, *ecrit, k))
      difference(m, [&] {
        return cite(s) + " au lieu de " + euros(Conversion_exacte(francs, k).value_or(0), k) + " (" + std::string(lu) +
               " F, ligne " + Forme_entier(x.source) + " du fichier d'origine).";
      });
  }

  // "SYMBOL",price,"date"[,high,low,volume]: price, high and low converted, with a point; one
  // difference for the line, naming the values it should hold.
  void ligne_prix(const Attente& x, size_t m) {
    const std::string_view s = nouvelles_[m];
    const std::vector<std::string_view> lus = champs(x.lue), ecrits = champs(s);
    if (lus.size() != ecrits.size()) {
      difference(m, [&] { return cite(s) + " au lieu de " + cite(x.lue) + origine(x); });
      return;
    }
    std::string attendus, francs;
    bool ecart = false;
    // The comma separates the fields: a price there has a decimal point, whatever the source.
    Regles point = regles_;
    point.groupe_source = ',';
    point.decimal_source = '.';
    for (size_t k = 0; k < lus.size(); ++k) {
      const bool prix = k == 1 || k == 3 || k == 4;
      const auto lu = prix && !blanc(lus[k]) ? cours_francs(lus[k], point) : std::nullopt;
      if (!lu) {
        ecart = ecart || ecrits[k] != lus[k];
        continue;
      }
      ++montants_;
      const int32_t d = Decimales_cours(*lu);
      const auto attendu = Conversion_exacte(*lu, d);
      const auto ecrit = ecrits[k].find(',') == std::string_view::npos ? Lire_cours_ecrit(ecrits[k]) : std::nullopt;
      if (!attendu || !ecrit || !Dans_arrondi(*lu, *ecrit, d)) ecart = true;
      attendus += (attendus.empty() ? "" : ", ") + (attendu ? euros(*attendu, d) : "impossible");
      francs += (francs.empty() ? "" : ", ") + std::string(lus[k]) + " F";
    }
    if (ecart)
      difference(m, [&] {
        return cite(s) + " au lieu de " + attendus + " (" + francs + ", ligne " + Forme_entier(x.source) +
               " du fichier d'origine).";
      });
  }

  // The fields of a price line, split at the commas outside double quotes.
  static std::vector<std::string_view> champs(std::string_view l) {
    std::vector<std::string_view> c;
    bool guillemets = false;
    size_t debut = 0;
    for (size_t k = 0; k < l.size(); ++k) {
      if (l[k] == '"') guillemets = !guillemets;
      if (l[k] == ',' && !guillemets) {
        c.push_back(l.substr(debut, k - debut));
        debut = k + 1;
      }
    }
    c.push_back(l.substr(debut));
    return c;
  }

  struct Ventilation_Lue {
    const Attente* attente;
    size_t ligne;
    int64_t ecrit;
  };

  const Regles& regles_;
  const Reglages_Numeriques& r_;
  const Lignes_Nouvelles& nouvelles_;
  Ecarts_Retenus* messages_ = nullptr;
  Ecarts_Retenus retenus_;
  std::vector<size_t> tels_quels_;  // the lines of the block that tel_quel_en_un_passage found
  struct Ligne_Forcee {
    size_t ligne;  // of the new file
    int32_t source;
    std::string_view lue;
    bool changee;  // rewritten, not kept as read
  };
  std::vector<Ligne_Forcee> forcees_;  // those that bourse_forcee_en_un_passage found
  std::string tampon_;
  size_t ecarts_ = 0;
  int64_t montants_ = 0;
  std::vector<Ventilation_Lue> ventilations_;
  std::vector<Decimal_Exact> parts_;
  const Attente* total_ = nullptr;
  size_t total_ligne_ = 0;
  int64_t total_centimes_ = 0;
};

// `lue` is the input's line of code `code`: never empty.
[[gnu::always_inline]] inline bool relire_montant(const Regles& r, char code, std::string_view lue,
                                                  std::string_view ecrite, Montant_Relu& m,
                                                  Montant_Precedent& precedent) {
  if (ecrite.empty() || !code_egal(ecrite[0], code)) return false;
  return precedent.relire(r, {lue.data() + 1, lue.size() - 1}, {ecrite.data() + 1, ecrite.size() - 1}, m);
}

// The splits of a bank record as the full comparison sees them: each within its rounding, or all
// but the one that takes the rounding difference when their francs add up to the franc total and
// the euros to the euro total.
struct Ventilations_Relues {
  bool vues = false, total_vu = false, en_centimes = true;
  int64_t total = 0, somme = 0, francs_total = 0, francs_somme = 0;
  int32_t hors_arrondi = 0;

  void total_lu(const Montant_Relu& m) {
    total_vu = true;
    total = m.euros;
    en_centimes = en_centimes && m.francs.decimales == 2 && !m.francs.coupe;
    francs_total = m.francs.entier;
  }
  void part_lue(const Montant_Relu& m) {
    vues = true;
    somme += m.euros;
    en_centimes = en_centimes && m.francs.decimales == 2 && !m.francs.coupe;
    francs_somme += m.francs.entier;
    if (!m.dans_arrondi) ++hors_arrondi;
  }
  bool conformes(const Regles& r) const {
    // Without the rule of the splits (securities in euros, no total), the full comparison decides.
    if (!r.francs || !vues || !total_vu) return hors_arrondi == 0;
    if (!en_centimes) return hors_arrondi == 0 && somme == total;
    if (francs_somme != francs_total) return hors_arrondi == 0;
    return somme == total && hors_arrondi <= 1;
  }
};

// The common case at little cost: a bank record whose lines match one for one, each amount within
// its rounding and the splits adding up to the total. Anything else is left to the full comparison.
// Quicken 4/6 to Quicken 2000, the same check: a U line that holds a number is left out, and a T
// line is written twice, as U and T, with the same amount.
bool bancaire_conforme_q2000(const Regles& r, bool memorises, const Tableau_Lignes& entree, Bloc b,
                             const Lignes_Nouvelles& nouvelles, Bloc n, int64_t& montants, bool& operation) {
  Ventilations_Relues ventilations;
  Montant_Precedent precedent;
  int64_t compte = 0;
  bool contenu = false;
  size_t m = n.debut;
  for (size_t k = b.debut; k < b.fin; ++k) {
    const std::string_view l = entree[k];
    const char c = code_de(l);
    contenu = contenu || !blanc(l);
    // A U line without a number stays as read, which the full comparison checks.
    if (c == 'U' && !est_un_montant(apres_code(l), r)) return false;
    if (c == 'U') continue;
    if (m == n.fin) return false;
    const std::string_view s = nouvelles[m++];
    Montant_Relu u, t;
    if (c == 'T') {
      if (m == n.fin || !relire_montant(r, 'U', l, s, u, precedent) ||
          !relire_montant(r, 'T', l, nouvelles[m++], t, precedent) || !u.dans_arrondi || !t.dans_arrondi)
        return false;
      compte += 2;
      ventilations.total_lu(t);
    } else if (c == '$') {
      if (!relire_montant(r, c, l, s, t, precedent)) return false;
      ++compte;
      ventilations.part_lue(t);
    } else if ((memorises && (c == '6' || c == '7' || c == 'I')) || l != s) {
      return false;
    }
  }
  if (m != n.fin || !ventilations.conformes(r)) return false;
  montants += compte;
  operation = contenu;
  return true;
}

// A U, T or $ line of a bank record read back: counted, a split weighed, a total kept; false when
// it is not within the rounding of its franc value (a split is judged with the others). Inlined in
// both readings of a record, as it runs on every amount line.
[[gnu::always_inline]] inline bool montant_bancaire_conforme(const Regles& r, char c, std::string_view l,
                                                             std::string_view s, Ventilations_Relues& ventilations,
                                                             int64_t& compte, Montant_Precedent& precedent) {
  Montant_Relu m;
  if (!relire_montant(r, c, l, s, m, precedent)) return false;
  ++compte;
  if (c == '$') {
    ventilations.part_lue(m);
  } else if (!m.dans_arrondi) {
    return false;
  } else if (c == 'T') {
    ventilations.total_lu(m);
  }
  return true;
}

bool bancaire_conforme(const Regles& r, bool memorises, const Tableau_Lignes& entree, Bloc b,
                       const Lignes_Nouvelles& nouvelles, Bloc n, int64_t& montants, bool& operation) {
  if (r.a_plus_e) return bancaire_conforme_q2000(r, memorises, entree, b, nouvelles, n, montants, operation);
  if (b.fin - b.debut != n.fin - n.debut) return false;
  Ventilations_Relues ventilations;
  Montant_Precedent precedent;
  int64_t compte = 0;
  bool contenu = false;
  for (size_t k = 0; k < b.fin - b.debut; ++k) {
    const std::string_view l = entree[b.debut + k], s = nouvelles[n.debut + k];
    const char c = code_de(l);
    contenu = contenu || !blanc(l);
    if (c == 'U' || c == 'T' || c == '$') {
      if (!montant_bancaire_conforme(r, c, l, s, ventilations, compte, precedent)) return false;
    } else if (c == 'D' && r.a_plus_d) {
      if (!date_q6_egale(l, s)) return false;
    } else if ((memorises && r.francs && (c == '6' || c == '7' || c == 'I')) || l != s) {
      // Lines that differ, and a memorized record's investment lines in francs, go the long way.
      return false;
    }
  }
  if (!ventilations.conformes(r)) return false;
  montants += compte;
  operation = contenu;
  return true;
}

std::string lignes_de(size_t debut, size_t fin) {
  if (fin - debut == 1) return "la ligne " + Forme_entier(static_cast<int64_t>(debut + 1));
  return "les lignes " + Forme_entier(static_cast<int64_t>(debut + 1)) + mots::a +
         Forme_entier(static_cast<int64_t>(fin));
}

}  // namespace

namespace {

// The new file's lines, each ended by CR LF, and its blocks, found in the same pass.
struct Nouveau_Fichier_Lu {
  Lignes_Nouvelles lignes;
  std::vector<Bloc> blocs;
  bool sans_fin = false;  // the last line does not end with CR LF
};

// Each LF of the text, in order, to `lf(position)`: sixteen bytes looked at once where the
// processor allows.
template <class Lf>
void chaque_lf(std::string_view t, Lf&& lf) {
  size_t k = 0;
#ifdef ORVALIS_SSE2
  const __m128i lfs = _mm_set1_epi8('\n');
  for (; t.size() - k >= 16; k += 16) {
    const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data() + k));
    for (auto m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, lfs))); m != 0; m &= m - 1)
      lf(k + static_cast<size_t>(std::countr_zero(m)));
  }
#endif
  for (; k < t.size(); ++k)
    if (t[k] == '\n') lf(k);
}

// The lines and blocks of the new file from its line `ligne`, which starts at byte `octet` and
// starts a block: those before it are not cut. `lignes_entree`: the input's lines that they stand
// for, to make room.
Nouveau_Fichier_Lu decouper(std::string_view nouveau, size_t lignes_entree, size_t octet = 0, size_t ligne = 0) {
  const std::string_view t = nouveau.substr(octet);
  Nouveau_Fichier_Lu n;
  n.lignes = Lignes_Nouvelles(t, ligne);
  n.lignes.reserve(lignes_entree + lignes_entree / 8 + 16);
  n.blocs.reserve(lignes_entree / 4 + 1);
  size_t debut_bloc = ligne, k = ligne, p = 0;  // where the block starts, the line's number and its start
  auto ligne_finie = [&](size_t fin_ligne) __attribute__((always_inline)) {
    n.lignes.ajouter(fin_ligne);
    const char c = fin_ligne != p ? t[p] : ' ';
    if (c == '!') {
      if (debut_bloc < k) n.blocs.push_back({debut_bloc, k});
      n.blocs.push_back({k, k + 1});
      debut_bloc = k + 1;
    } else if (c == '^') {
      n.blocs.push_back({debut_bloc, k + 1});
      debut_bloc = k + 1;
    }
    ++k;
  };
  chaque_lf(
      t, [&](size_t f) __attribute__((always_inline)) {
        // A lone LF belongs to the line: only CR LF ends one.
        if (f == p || t[f - 1] != '\r') return;
        ligne_finie(f - 1);
        p = f + 1;
      });
  if (p != t.size()) {
    ligne_finie(t.size());
    n.sans_fin = true;
  }
  if (debut_bloc < k) n.blocs.push_back({debut_bloc, k});
  return n;
}

// A block of the input that the new file lacks, told at the line of the new file where it belongs.
std::string manque(const Tableau_Lignes& entree, Bloc b, size_t ligne) {
  std::string texte = "il manque " + lignes_de(b.debut, b.fin) + " du fichier d'origine";
  texte += b.fin - b.debut == 1 ? " " + cite(entree[b.debut]) + "." : std::string(".");
  return "Relecture, ligne " + Forme_entier(static_cast<int64_t>(ligne + 1)) + " : " + texte;
}

// A block of the new file that stands for nothing of the input.
std::string en_trop(const Lignes_Nouvelles& nouvelles, Bloc b) {
  if (b.fin - b.debut == 1)
    return "Relecture, ligne " + Forme_entier(static_cast<int64_t>(b.debut + 1)) + " : " + cite(nouvelles[b.debut]) +
           " n'a pas de ligne d'origine.";
  return "Relecture, " + lignes_de(b.debut, b.fin).substr(4) + " : absentes du fichier d'origine.";
}

// The records that most files hold, a bank record whose lines match one for one or a record of
// securities already in euros, checked in one pass without their expectations.
// `banque_vue`: the bank check was already made on this very block, and failed.
bool conforme_en_un_passage(const Regles& regles, Lecteur& lecteur, const Tableau_Lignes& entree, Bloc bi,
                            const Nouveau_Fichier_Lu& lu, size_t j, Resultat_Relecture& resultat,
                            bool banque_vue = false) {
  if (entree[bi.debut].starts_with('!')) return false;
  bool operation = false;
  if (!banque_vue && lecteur.en_banque() &&
      bancaire_conforme(regles, lecteur.memorises(), entree, bi, lu.lignes, lu.blocs[j], resultat.montants,
                        operation)) {
    if (operation) ++resultat.operations;
    return true;
  }
  if (!lecteur.bourse_euros_conforme(entree, bi, lu.lignes, lu.blocs[j], resultat.montants) &&
      !lecteur.bourse_francs_conforme(entree, bi, lu.lignes, lu.blocs[j], resultat.montants))
    return false;
  ++resultat.operations;
  return true;
}

// The same check for a bank record, its block of the input taken as long as the new file's block
// `j`, without looking for its end first: when the lines match one for one, none of them but the
// last can be a "^" or a header, so it is the input's block if it ends with a "^", or if a header
// or the end of the file follows. `debut` moves past it when it conforms.
// `essaye`: the block the bank check was made on, when it was made.
bool bancaire_a_la_suite(const Regles& regles, const Lecteur& lecteur, const Tableau_Lignes& entree, size_t& debut,
                         const Nouveau_Fichier_Lu& lu, size_t j, Resultat_Relecture& resultat, Bloc& essaye) {
  // Quicken 4/6 to Quicken 2000 changes the number of lines: its blocks are looked for first.
  if (regles.a_plus_e || j >= lu.blocs.size() || !lecteur.en_banque() || entree[debut].starts_with('!')) return false;
  const Bloc n = lu.blocs[j];
  const Bloc bi{debut, debut + (n.fin - n.debut)};
  if (bi.fin > entree.size()) return false;
  if (!entree[bi.fin - 1].starts_with('^') && bi.fin < entree.size() && !entree[bi.fin].starts_with('!')) return false;
  bool operation = false;
  essaye = bi;
  if (!bancaire_conforme(regles, lecteur.memorises(), entree, bi, lu.lignes, n, resultat.montants, operation))
    return false;
  if (operation) ++resultat.operations;
  debut = bi.fin;
  return true;
}

// The block of the input from `debut` on, `debut` moved past it: true when `un_passage` allows the
// one-pass checks and it conforms to the new file's block `j` by them; else `bi` is that block.
// `connu`: the block from `debut`, when it was already looked for.
bool bloc_suivant(const Regles& regles, Lecteur& lecteur, const Tableau_Lignes& entree, size_t& debut,
                  const Nouveau_Fichier_Lu& lu, size_t j, bool un_passage, Resultat_Relecture& resultat, Bloc& bi,
                  Bloc connu) {
  Bloc essaye{SIZE_MAX, SIZE_MAX};
  if (un_passage && bancaire_a_la_suite(regles, lecteur, entree, debut, lu, j, resultat, essaye)) return true;
  bi = connu.debut == debut ? connu : bloc_a(entree, debut);
  debut = bi.fin;
  // The bank check is not made twice on the same block.
  const bool banque_vue = essaye.debut == bi.debut && essaye.fin == bi.fin;
  return un_passage && j < lu.blocs.size() &&
         conforme_en_un_passage(regles, lecteur, entree, bi, lu, j, resultat, banque_vue);
}

// The expectations of the block after one that differs, worked out to see whether that one is
// missing from the new file: kept for the next turn, which would work them out again.
struct Attentes_Suivantes {
  Lecteur apres;  // the reader once past that block
  Attentes_Bloc attentes;
  size_t debut = SIZE_MAX;        // where the block starts; SIZE_MAX: nothing kept
  Bloc bloc{SIZE_MAX, SIZE_MAX};  // the block itself, kept for the next turn whatever it brings

  // The expectations of block `b`, the reader moving on with it, from those kept when they are its.
  void attentes_de(Lecteur& lecteur, const Tableau_Lignes& entree, Bloc b, Attentes_Bloc& a) {
    if (b.debut == debut) {
      std::swap(a, attentes);
      lecteur = std::move(apres);
    } else {
      lecteur.attentes(entree, b, a);
    }
    debut = SIZE_MAX;
  }
};

// Whether the input's block `b`, read in the state of `lecteur`, conforms to no block of the new
// file that starts with a line other than a header: a header, or a record that holds an amount
// line kept as read (jamais_conforme of its expectations), seen without them.
bool conforme_nulle_part(const Regles& regles, const Lecteur& lecteur, const Tableau_Lignes& entree, Bloc b) {
  if (entree[b.debut].starts_with('!')) return true;
  if (lecteur.memorises() || !regles.francs) return false;
  if (lecteur.en_bourse()) {
    // Of an investment record, its U, T, $ and O lines; one that is not blank and holds no number.
    for (size_t k = b.debut; k < b.fin; ++k) {
      const std::string_view l = entree[k], texte = apres_code(l);
      const char c = code_de(l);
      if ((c == 'U' || c == 'T' || c == '$' || c == 'O') && pas_un_montant(texte, regles)) return true;
    }
    return false;
  }
  if (!lecteur.en_banque()) return false;
  for (size_t k = b.debut; k < b.fin; ++k) {
    // Quicken 4/6 to Quicken 2000 keeps such a U line as it may keep any: no difference.
    const std::string_view l = entree[k];
    const char c = code_ascii_de(l);
    if ((c == 'T' || c == '$' || (c == 'U' && !regles.a_plus_e)) && pas_un_montant(apres_code(l), regles)) return true;
  }
  return false;
}

// Whether the block after `bi` cannot stand in its place (conforme_nulle_part), as the full
// comparison would look for it were `bi` missing from the new file: `suivant` is then that block.
bool suivant_ailleurs(const Regles& regles, const Lecteur& lecteur, const Tableau_Lignes& entree, Bloc bi,
                      Bloc& suivant) {
  if (bi.fin >= entree.size()) return true;
  const Bloc apres = bloc_a(entree, bi.fin);
  if (!conforme_nulle_part(regles, lecteur, entree, apres)) return false;
  suivant = apres;
  return true;
}

// A bank record `bi` of a file forced into the other amount form, told in one pass
// (Comparaison::tel_quel_en_un_passage) against the new file's block `j`, when the block after it
// cannot stand in its place: what the full comparison finds and counts, `j` moved past it. False,
// with nothing told or counted, when the full comparison is to decide.
bool bancaire_forcee(Resultat_Relecture& resultat, const Tableau_Lignes& entree, const Nouveau_Fichier_Lu& lu,
                     const Regles& regles, const Lecteur& lecteur, Comparaison& comparaison, Bloc bi, size_t& j,
                     Bloc& suivant) {
  // The expectations of a block worked out already are the full comparison's to use.
  if (j >= lu.blocs.size() || !lecteur.en_banque() || lecteur.memorises() || entree[bi.debut].starts_with('!'))
    return false;
  bool operation = false;
  const size_t ecarts = comparaison.tel_quel_en_un_passage(entree, bi, lu.blocs[j], operation);
  // Its block is no block too many (it conforms nowhere); the next one must not be its own.
  if (ecarts == 0 || !suivant_ailleurs(regles, lecteur, entree, bi, suivant)) return false;
  if (operation) ++resultat.operations;
  comparaison.dire_tel_quel(bi, lu.blocs[j], resultat);
  resultat.montants += static_cast<int64_t>(ecarts);
  ++j;
  return true;
}

// The same for an investment record in francs (Comparaison::bourse_forcee_en_un_passage).
bool bourse_forcee(Resultat_Relecture& resultat, const Tableau_Lignes& entree, const Nouveau_Fichier_Lu& lu,
                   const Regles& regles, const Lecteur& lecteur, Comparaison& comparaison, Bloc bi, size_t& j,
                   Bloc& suivant) {
  if (j >= lu.blocs.size() || !lecteur.en_bourse() || entree[bi.debut].starts_with('!')) return false;
  int64_t montants = 0;
  if (comparaison.bourse_forcee_en_un_passage(entree, bi, lu.blocs[j], montants) == 0 ||
      !suivant_ailleurs(regles, lecteur, entree, bi, suivant))
    return false;
  ++resultat.operations;
  comparaison.dire_bourse_forcee(resultat);
  resultat.montants += montants;
  ++j;
  return true;
}

// The full comparison of the input's block `bi`, its expectations `a`, with the new file's block
// `j`, which exists: it conforms, or a block too many comes before it, or it is missing, or its
// differences are told; `j` moves past the blocks it stands for. The expectations of the block
// after it are kept in `suivant` when they are worked out.
void comparer_au_bloc(Resultat_Relecture& resultat, const Tableau_Lignes& entree, const Nouveau_Fichier_Lu& lu,
                      Comparaison& comparaison, const Lecteur& lecteur, const Attentes_Bloc& a, Bloc bi, size_t& j,
                      Attentes_Suivantes& suivant) {
  const std::vector<Bloc>& blocs = lu.blocs;
  // Compared once, its differences held: they are told unless the block stands elsewhere.
  int64_t montants = 0;
  if (comparaison.retenir(a, blocs[j], &montants) == 0) {
    resultat.montants += montants;
    ++j;
    return;
  }
  // A block too many in the new file, or one of the input missing from it: the next ones agree.
  int64_t montants_apres = 0;
  if (j + 1 < blocs.size() && !jamais_conforme(a) &&
      comparaison.comparer(a, blocs[j + 1], nullptr, &montants_apres) == 0) {
    resultat.ajouter(en_trop(lu.lignes, blocs[j]));
    resultat.montants += montants_apres;
    j += 2;
    return;
  }
  if (bi.fin < entree.size()) {
    suivant.bloc = bloc_a(entree, bi.fin);
    suivant.apres = lecteur;
    suivant.apres.attentes(entree, suivant.bloc, suivant.attentes);
    suivant.debut = bi.fin;
    if (!suivant.attentes.lignes.empty() && !jamais_conforme(suivant.attentes) &&
        comparaison.comparer(suivant.attentes, blocs[j], nullptr, nullptr) == 0) {
      resultat.ajouter(manque(entree, bi, blocs[j].debut));
      return;
    }
  }
  comparaison.transmettre(resultat);
  resultat.montants += montants;
  ++j;
}

// The full comparison from the input's line `debut` and the new file's block `j` on.
void comparer_la_suite(Resultat_Relecture& resultat, const Tableau_Lignes& entree, const Nouveau_Fichier_Lu& lu,
                       const Regles& regles, const Reglages_Numeriques& r, Lecteur& lecteur, size_t debut, size_t j,
                       bool tout_comparer) {
  const Lignes_Nouvelles& nouvelles = lu.lignes;
  const std::vector<Bloc>& blocs_nouveaux = lu.blocs;
  Comparaison comparaison(regles, r, nouvelles);
  Attentes_Bloc a;
  Attentes_Suivantes suivant{lecteur, {}, SIZE_MAX, {SIZE_MAX, SIZE_MAX}};
  // Blocks in a row that the one-pass checks did not pass: in a file that differs throughout (one
  // forced into the other form), they are tried on one block in sixteen only.
  size_t recales = 0;
  while (debut < entree.size()) {
    Bloc bi;
    const bool un_passage = !tout_comparer && (recales < 16 || recales % 16 == 0);
    if (bloc_suivant(regles, lecteur, entree, debut, lu, j, un_passage, resultat, bi, suivant.bloc)) {
      recales = 0;
      ++j;
      continue;
    }
    ++recales;
    if (!tout_comparer && suivant.debut != bi.debut &&
        (bancaire_forcee(resultat, entree, lu, regles, lecteur, comparaison, bi, j, suivant.bloc) ||
         bourse_forcee(resultat, entree, lu, regles, lecteur, comparaison, bi, j, suivant.bloc)))
      continue;
    suivant.attentes_de(lecteur, entree, bi, a);
    if (a.lignes.empty()) continue;
    if (a.operation) ++resultat.operations;
    if (j >= blocs_nouveaux.size()) {
      resultat.ajouter(manque(entree, bi, nouvelles.size()));
      continue;
    }
    comparer_au_bloc(resultat, entree, lu, comparaison, lecteur, a, bi, j, suivant);
  }
  for (; j < blocs_nouveaux.size(); ++j) resultat.ajouter(en_trop(nouvelles, blocs_nouveaux[j]));
  if (lu.sans_fin)
    resultat.ajouter("Relecture, ligne " + Forme_entier(static_cast<int64_t>(nouvelles.size())) +
                     " : la ligne ne finit pas par CR LF.");
}

// ---------------------------------------------------------------------------------------------
// The walk: the new file's bytes read against the input's lines, without a table of its lines.
// An unchanged line is its input line and CR LF, compared byte for byte; only the lines that the
// conversion rewrites are looked for to their end. The walk stops before the first record that
// does not conform: the full comparison takes it and the rest, with the blocks walked behind it.

// The next line of `t` from `q`, `q` moved past its CR LF; false at an LF that has no CR before
// it, or at the end of the text, which the full comparison tells.
// The LF is looked for sixteen bytes at a time where the processor allows, inline: the lines the
// conversion rewrites are short, and nearly always end in the first sixteen.
[[gnu::always_inline]] inline size_t lf_suivant(std::string_view t, size_t q) {
#ifdef ORVALIS_SSE2
  const __m128i lf = _mm_set1_epi8('\n');
  for (; t.size() - q >= 16; q += 16) {
    const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data() + q));
    const auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, lf)));
    if (lfs != 0) return q + static_cast<size_t>(std::countr_zero(lfs));
  }
#endif
  const void* const lf_trouve = std::memchr(t.data() + q, '\n', t.size() - q);
  return lf_trouve == nullptr ? std::string_view::npos
                              : static_cast<size_t>(static_cast<const char*>(lf_trouve) - t.data());
}

[[gnu::always_inline]] inline bool ligne_suivante(std::string_view t, size_t& q, std::string_view& s) {
  const size_t fin = lf_suivant(t, q);
  if (fin == std::string_view::npos) return false;
  if (fin == q || t[fin - 1] != '\r') return false;
  s = std::string_view(t.data() + q, fin - 1 - q);
  q = fin + 1;
  return true;
}

// The same `n` bytes, sixteen or thirty-two at once where both texts hold as many from there
// (`lisibles`): the line's own and those after it, which the mask leaves out.
[[gnu::always_inline]] inline bool memes_octets(const char* a, const char* b, size_t n, size_t lisibles) {
#ifdef ORVALIS_SSE2
  auto egaux_seize = [](const char* x, const char* y) {
    const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x));
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(u, v)));
  };
  if (n <= 16 && lisibles >= 16) return ((egaux_seize(a, b) | (0xFFFFU << n)) & 0xFFFFU) == 0xFFFFU;
  if (n <= 32 && lisibles >= 32)
    return egaux_seize(a, b) == 0xFFFFU && ((egaux_seize(a + 16, b + 16) | (0xFFFFU << (n - 16))) & 0xFFFFU) == 0xFFFFU;
#endif
  static_cast<void>(lisibles);
  return egal_court(a, b, n);
}

// The input's line `l` and its CR LF at `q` of the new file `t`, `q` moved past them.
[[gnu::always_inline]] inline bool ligne_identique(const Regles& r, std::string_view t, size_t& q, std::string_view l) {
  const size_t n = l.size();
  const char* const a = t.data() + q;
  if (t.size() - q < n + 2 || a[n] != '\r' || a[n + 1] != '\n') return false;
  const auto lisibles = std::min(t.size() - q, static_cast<size_t>(r.fin_entree - l.data()));
  if (!memes_octets(a, l.data(), n, lisibles)) return false;
  q += n + 2;
  return true;
}

// The LF of a text: as many as its lines when each ends with CR LF and none holds another LF.
// Sixteen bytes at a time where the processor allows, counted in bytes up to 255 pieces, then added.
size_t fins_de_ligne(std::string_view t) {
  size_t n = 0, k = 0;
#ifdef ORVALIS_SSE2
  const __m128i lf = _mm_set1_epi8('\n'), zero = _mm_setzero_si128();
  while (t.size() - k >= 16) {
    __m128i compte = zero;
    for (int tours = 0; tours < 255 && t.size() - k >= 16; ++tours, k += 16) {
      const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data() + k));
      compte = _mm_sub_epi8(compte, _mm_cmpeq_epi8(octets, lf));
    }
    const __m128i somme = _mm_sad_epu8(compte, zero);
    n += static_cast<size_t>(_mm_cvtsi128_si32(somme)) + static_cast<size_t>(_mm_extract_epi16(somme, 4));
  }
#endif
  return n + static_cast<size_t>(std::count(t.begin() + static_cast<std::ptrdiff_t>(k), t.end(), '\n'));
}

// A bank record from the input's line `b.debut` against the new file's bytes from `q`, as
// bancaire_conforme reads it against its block; its end found on the way, as bloc_a finds it:
// after a "^", before a header or at the end. `q` moves past the record's lines.
bool bancaire_en_marche(const Regles& r, bool memorises, const Tableau_Lignes& entree, Bloc& b, std::string_view t,
                        size_t& q, int64_t& montants, bool& operation) {
  Ventilations_Relues ventilations;
  Montant_Precedent precedent;
  int64_t compte = 0;
  bool contenu = false;
  std::string_view s;
  size_t p = q;  // a copy, that stays in a register; `q` moves only when the record conforms
  size_t k = b.debut;
  for (const size_t n = entree.size(); k < n; ++k) {
    const std::string_view l = entree[k];
    const char c = code_de(l);
    if (c == '^') {
      if (!ligne_identique(r, t, p, l)) return false;
      contenu = true;
      ++k;
      break;
    }
    if (c == '!' && k != b.debut) break;
    contenu = contenu || !blanc(l);
    if (c == 'U' || c == 'T' || c == '$') {
      if (!ligne_suivante(t, p, s) || !montant_bancaire_conforme(r, c, l, s, ventilations, compte, precedent))
        return false;
    } else if (c == 'D' && r.a_plus_d) {
      if (!ligne_suivante(t, p, s) || !date_q6_egale(l, s)) return false;
    } else if ((memorises && r.francs && (c == '6' || c == '7' || c == 'I')) || !ligne_identique(r, t, p, l)) {
      return false;
    }
  }
  if (!ventilations.conformes(r)) return false;
  b.fin = k;
  q = p;
  montants += compte;
  operation = contenu;
  return true;
}

// Quicken 4/6 to Quicken 2000, the same walk as bancaire_conforme_q2000 reads a block: a U line
// that holds a number is left out, a T line is written as U and T. `lignes`: those of the new file.
bool bancaire_q2000_en_marche(const Regles& r, bool memorises, const Tableau_Lignes& entree, Bloc& b,
                              std::string_view t, size_t& q, int64_t& montants, bool& operation, size_t& lignes) {
  Ventilations_Relues ventilations;
  Montant_Precedent precedent;
  int64_t compte = 0;
  bool contenu = false;
  std::string_view s;
  size_t p = q;  // a copy, that stays in a register; `q` moves only when the record conforms
  size_t k = b.debut, n = 0;
  for (; k < entree.size(); ++k) {
    const std::string_view l = entree[k];
    if (!l.empty() && l[0] == '!' && k != b.debut) break;
    const char c = code_de(l);
    contenu = contenu || !blanc(l);
    // A U line without a number stays as read, which the full comparison checks.
    if (c == 'U' && !est_un_montant(apres_code(l), r)) return false;
    if (c == 'U') continue;
    Montant_Relu u, m;
    if (c == 'T') {
      if (!ligne_suivante(t, p, s) || !relire_montant(r, 'U', l, s, u, precedent) || !ligne_suivante(t, p, s) ||
          !relire_montant(r, 'T', l, s, m, precedent) || !u.dans_arrondi || !m.dans_arrondi)
        return false;
      n += 2;
      compte += 2;
      ventilations.total_lu(m);
    } else if (c == '$') {
      if (!ligne_suivante(t, p, s) || !relire_montant(r, c, l, s, m, precedent)) return false;
      ++n;
      ++compte;
      ventilations.part_lue(m);
    } else if ((memorises && (c == '6' || c == '7' || c == 'I')) || !ligne_identique(r, t, p, l)) {
      return false;
    } else {
      ++n;
    }
    if (c == '^') {
      ++k;
      break;
    }
  }
  if (!ventilations.conformes(r)) return false;
  b.fin = k;
  q = p;
  lignes = n;
  montants += compte;
  operation = contenu;
  return true;
}

// The new file's block from `q`, cut as decouper cuts it, in `lu` (its lines numbered from `q`);
// `q` moves past it. False when it is empty, or when a line has no CR LF or an LF without CR.
bool bloc_en_marche(std::string_view t, size_t& q, Nouveau_Fichier_Lu& lu) {
  lu.lignes.recommencer(t.substr(q));
  lu.blocs.clear();
  const size_t origine = q;
  size_t p = q;
  std::string_view s;
  while (p < t.size()) {
    const size_t avant = p;
    if (!ligne_suivante(t, p, s)) return false;
    const bool entete = !s.empty() && s[0] == '!';
    if (entete && lu.lignes.size() != 0) {
      p = avant;
      break;
    }
    lu.lignes.ajouter(avant - origine + s.size());
    if (entete || (!s.empty() && s[0] == '^')) break;
  }
  if (lu.lignes.size() == 0) return false;
  lu.blocs.push_back({0, lu.lignes.size()});
  q = p;
  return true;
}

class Marche {
 public:
  Marche(const Regles& regles, const Reglages_Numeriques& r, Lecteur& lecteur, const Tableau_Lignes& entree,
         std::string_view nouveau)
      : regles_(regles), lecteur_(lecteur), entree_(entree), t_(nouveau), comparaison_(regles, r, local_.lignes) {}

  size_t debut() const { return debut_; }
  size_t lignes() const { return lignes_; }
  bool au_bout() const { return q_ == t_.size(); }
  // The new file's bytes at hand, from its start; `complet` once they are all of them. Before
  // that, the end of `t` is not the file's end: a record that ends where nothing follows waits.
  void voir(std::string_view t, bool complet) {
    t_ = t;
    complet_ = complet;
  }

  // The next block of the input, when it conforms: its findings counted, the walk past it. Else
  // nothing moves, the reader and the counts as they were before it.
  bool avancer(Resultat_Relecture& resultat) {
    const std::string_view premiere = entree_[debut_];
    if (!premiere.empty() && premiere[0] == '!') return entete(premiere);
    if (lecteur_.en_banque() && bancaire(resultat)) return true;
    if (bourse_francs(resultat)) return true;
    return bloc(resultat);
  }

  // The walk ends where decouper would start a block of the new file: every line walked ends with
  // the one LF it holds, and the last one ends a block ("^" or a header), or a header follows, or
  // nothing. Its blocks are then those that decouper cuts in the whole file, one for one (each
  // walked as decouper cuts it: a header alone, a record to its "^" or before a header): what
  // follows is cut from there.
  bool accordee(std::string_view nouveau) const {
    if (fins_de_ligne(nouveau.substr(0, q_)) != lignes_) return false;
    if (q_ == 0 || q_ == nouveau.size() || nouveau[q_] == '!') return true;
    // The last line walked, which ends with the CR LF before q_.
    const size_t fin = q_ - 2;
    size_t debut = fin;
    while (debut > 0 && nouveau[debut - 1] != '\n') --debut;
    return debut != fin && (nouveau[debut] == '^' || nouveau[debut] == '!');
  }
  size_t octets() const { return q_; }

 private:
  // A header: the line as read, the section state moving on with it.
  bool entete(std::string_view ligne) {
    size_t q = q_;
    if (!ligne_identique(regles_, t_, q, ligne)) return false;
    lecteur_.attentes(entree_, {debut_, debut_ + 1}, attentes_);
    passer(debut_ + 1, q, 1);
    return true;
  }

  bool bancaire(Resultat_Relecture& resultat) {
    Bloc b{debut_, debut_};
    size_t q = q_, lignes = 0;
    bool operation = false;
    int64_t montants = 0;
    if (regles_.a_plus_e
            ? !bancaire_q2000_en_marche(regles_, lecteur_.memorises(), entree_, b, t_, q, montants, operation, lignes)
            : !bancaire_en_marche(regles_, lecteur_.memorises(), entree_, b, t_, q, montants, operation))
      return false;
    if (!regles_.a_plus_e) lignes = b.fin - b.debut;
    // A record without its "^" ends where the new file's block ends: before a header, or at the end.
    if (!entree_[b.fin - 1].starts_with('^') && !fin_de_bloc(q)) return false;
    resultat.montants += montants;
    if (operation) ++resultat.operations;
    passer(b.fin, q, lignes);
    return true;
  }

  // A record of securities in francs, its lines found on the way in the order they are written.
  bool bourse_francs(Resultat_Relecture& resultat) {
    if (!lecteur_.en_bourse() || !regles_.francs) return false;
    const Bloc b = bloc_a(entree_, debut_);
    size_t q = q_, lignes = 0;
    auto suivante = [&](std::string_view& s) {
      ++lignes;
      return ligne_suivante(t_, q, s);
    };
    std::string_view fin;
    int64_t compte = 0;
    if (!lecteur_.bourse_francs_lue(entree_, b, suivante, compte, fin)) return false;
    // Its "^" ends the new file's block; without one, a header or the end must follow.
    if (fin.empty() ? !fin_de_bloc(q) : !ligne_identique(regles_, t_, q, fin)) return false;
    resultat.montants += compte;
    ++resultat.operations;
    passer(b.fin, q, lignes + (fin.empty() ? 0 : 1));
    return true;
  }

  // Any other block: the new file's block cut on its own, then the checks of the full comparison.
  bool bloc(Resultat_Relecture& resultat) {
    size_t q = q_;
    if (!bloc_en_marche(t_, q, local_)) return false;
    // Cut at the end of the bytes at hand, the block may go on past them.
    if (q == t_.size() && !complet_) return false;
    const Bloc b = bloc_a(entree_, debut_);
    // The one-pass checks move the reader and the counts only when the block conforms.
    if (conforme_en_un_passage(regles_, lecteur_, entree_, b, local_, 0, resultat)) {
      passer(b.fin, q, local_.lignes.size());
      return true;
    }
    const Lecteur avant = lecteur_;
    lecteur_.attentes(entree_, b, attentes_);
    if (attentes_.lignes.empty()) {
      // Nothing of it is written: the new file's block is the next block's.
      debut_ = b.fin;
      return true;
    }
    int64_t comptes = 0;
    if (comparaison_.comparer(attentes_, local_.blocs[0], nullptr, &comptes) == 0) {
      if (attentes_.operation) ++resultat.operations;
      resultat.montants += comptes;
      passer(b.fin, q, local_.lignes.size());
      return true;
    }
    lecteur_ = avant;
    return false;
  }

  // A record without its "^" ends before a header, or at the file's end.
  bool fin_de_bloc(size_t q) const { return q < t_.size() ? t_[q] == '!' : complet_; }

  void passer(size_t fin, size_t q, size_t lignes) {
    debut_ = fin;
    q_ = q;
    lignes_ += lignes;
  }

  const Regles& regles_;
  Lecteur& lecteur_;
  const Tableau_Lignes& entree_;
  std::string_view t_;
  Nouveau_Fichier_Lu local_;
  Comparaison comparaison_;
  Attentes_Bloc attentes_;
  size_t debut_ = 0, q_ = 0, lignes_ = 0;
  bool complet_ = true;
};
}  // namespace

// Its own cache lines: written at every block by the thread that follows a file, it shares none
// with what the conversion writes at every line.
struct alignas(64) Relecture_Progressive::Etat {
  Etat(const Tableau_Lignes& e, std::string_view Choix, const Reglages_Numeriques& reglages)
      : entree(e), r(reglages), regles(regles_de(Choix, e, {})), lecteur(regles), marche(regles, r, lecteur, e, {}) {}

  // The walk sees `t`; the amounts read eight bytes at once stay within it.
  void voir(std::string_view t, bool complet) {
    regles.fin_nouveau = t.data() + t.size();
    marche.voir(t, complet);
  }

  const Tableau_Lignes& entree;
  const Reglages_Numeriques& r;
  Regles regles;
  Lecteur lecteur;
  Marche marche;
  Resultat_Relecture comptes;  // the records and amounts of the blocks walked
};

Relecture_Progressive::Relecture_Progressive(const Tableau_Lignes& entree, std::string_view Choix,
                                             const Reglages_Numeriques& r)
    : etat_(std::make_unique<Etat>(entree, Choix, r)) {}

Relecture_Progressive::~Relecture_Progressive() = default;

void Relecture_Progressive::avancer(std::string_view debut, size_t fin) {
  Etat& e = *etat_;
  e.voir(debut, false);
  fin = std::min(fin, e.entree.size());
  while (e.marche.debut() < fin && e.marche.avancer(e.comptes)) {
  }
}

size_t Relecture_Progressive::lignes_marchees() const {
  return etat_->marche.debut();
}

void Relecture_Progressive::finir(Resultat_Relecture& resultat, std::string_view nouveau) {
  Etat& e = *etat_;
  const Tableau_Lignes& entree = e.entree;
  e.voir(nouveau, true);
  Marche& marche = e.marche;
  while (marche.debut() < entree.size() && marche.avancer(e.comptes)) {
  }
  // Every line walked ends with the one LF it holds: all the file's lines were read.
  if (marche.debut() == entree.size() && marche.au_bout()) {
    resultat.operations += e.comptes.operations;
    resultat.montants += e.comptes.montants;
    return;
  }
  if (marche.accordee(nouveau)) {
    // Only what the walk left is cut and compared.
    resultat.operations += e.comptes.operations;
    resultat.montants += e.comptes.montants;
    const Nouveau_Fichier_Lu lu = decouper(nouveau, entree.size() - marche.debut(), marche.octets(), marche.lignes());
    comparer_la_suite(resultat, entree, lu, e.regles, e.r, e.lecteur, marche.debut(), 0, false);
  } else {
    // The walk and the lines of the new file disagree: everything again, from the start.
    e.lecteur = Lecteur(e.regles);
    comparer_la_suite(resultat, entree, decouper(nouveau, entree.size()), e.regles, e.r, e.lecteur, 0, 0, false);
  }
}

void Resultat_Relecture::ecrire_au_compte_rendu(std::string_view difference) {
  compte_rendu->ligne(difference);
}

void Relecture_Nouveau_Fichier(Resultat_Relecture& resultat, const Tableau_Lignes& entree, std::string_view nouveau,
                               std::string_view Choix, const Reglages_Numeriques& r, bool tout_comparer) {
  if (!tout_comparer) {
    Relecture_Progressive progressive(entree, Choix, r);
    progressive.finir(resultat, nouveau);
    return;
  }
  const Regles regles = regles_de(Choix, entree, nouveau);
  Lecteur lecteur(regles);
  comparer_la_suite(resultat, entree, decouper(nouveau, entree.size()), regles, r, lecteur, 0, 0, true);
}

Resultat_Relecture Relecture_Nouveau_Fichier(const Tableau_Lignes& entree, std::string_view nouveau,
                                             std::string_view Choix, const Reglages_Numeriques& r, bool tout_comparer) {
  Resultat_Relecture resultat;
  Relecture_Nouveau_Fichier(resultat, entree, nouveau, Choix, r, tout_comparer);
  return resultat;
}

std::string Bilan_relecture(const Resultat_Relecture& resultat, const Reglages_Numeriques& r) {
  auto nombre = [&](int64_t n, const char* mot) {
    std::string t = Format_motif(chiffres_decimaux(n, 0), Motif{0, true}, r) + " " + en_1252(mot);
    if (n > 1) t += "s";
    return t;
  };
  std::string bilan = "Relecture du nouveau fichier : " + nombre(resultat.operations, "opération") + ", " +
                      nombre(resultat.montants, "montant") + ", ";
  if (resultat.nombre_differences == 0) return bilan + "tous conformes.";
  return bilan + nombre(resultat.nombre_differences, "différence") + ".";
}

}  // namespace orvalis
