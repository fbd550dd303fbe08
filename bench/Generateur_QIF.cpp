/*
 * Builds the text of a QIF file in memory from a seeded pseudo-random stream. A fixed category
 * list comes first, then account sections drawn one after another until the requested number of
 * lines is reached. Every line goes through one counting method that drops whatever exceeds the
 * limit, so the record writers need not watch for the end. All the draws share one generator, so
 * adding, removing or moving one changes what follows for the same seed. Amounts, prices and
 * quantities stay integers until they are written.
 */
#include "bench/Generateur_QIF.h"

#include <array>
#include <string_view>
#include <vector>

namespace orvalis::banc {
namespace {

// splitmix64: the same numbers on every system and standard library.
class Hasard {
 public:
  explicit Hasard(uint64_t graine) : etat_(graine) {}
  uint64_t suivant() {
    // Only this addition changes the state; the mixing below works on a copy. The unsigned
    // arithmetic wraps modulo 2^64, as the algorithm requires.
    uint64_t z = (etat_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // In [0, n).
  uint64_t sous(uint64_t n) { return suivant() % n; }
  bool pourcent(uint64_t p) { return sous(100) < p; }
  template <typename T, size_t N>
  const T& parmi(const std::array<T, N>& valeurs) {
    return valeurs[sous(N)];
  }

 private:
  uint64_t etat_;
};

using Texte = std::string_view;

// Windows-1252 bytes. A literal is split where a hex digit follows the escape: unsplit, the "c" of
// "com" would be read as part of \xE9. The array size must follow the list, since a larger one
// would leave empty names to be drawn.
constexpr std::array<Texte, 14> Beneficiaires = {"Super March\xE9",
                                                 "Boulangerie Martin",
                                                 "EDF-GDF",
                                                 "France T\xE9l\xE9"
                                                 "com",
                                                 "Pharmacie du Centre",
                                                 "Station Total",
                                                 "SNCF",
                                                 "Cr\xE9"
                                                 "dit Mutuel",
                                                 "Mutuelle G\xE9n\xE9rale",
                                                 "Loyer",
                                                 "Salaire",
                                                 "Carte bleue",
                                                 "Caf\xE9 de la Gare",
                                                 "Librairie Gibert"};
constexpr std::array<Texte, 10> Categories = {"Alimentation", "Logement",  "Loisirs",      "Transport", "Sant\xE9",
                                              "Salaire",      "Imp\xF4ts", "V\xEAtements", "Cadeaux",   "Divers"};
constexpr std::array<Texte, 8> Titres = {"SICAV Monet", "FONDS A", "Lyonnaise Eaux", "Total Fina",
                                         "Peugeot SA",  "Alcatel", "Danone",         "FCP Europe"};
constexpr std::array<Texte, 6> Memos = {"ch\xE8que remis", "virement",         "pr\xE9l\xE8vement",
                                        "remboursement",   "facture n\xB0 12", "r\xE9gularisation"};
// BuyX stands twice to be drawn twice as often, 2 times in 7.
constexpr std::array<Texte, 7> Actions = {"BuyX", "BuyX", "SellX", "Div", "ReinvDiv", "ShrsIn", "Buy"};

class Generateur {
 public:
  explicit Generateur(const Options_Generation& o) : o_(o), h_(o.graine) {}

  std::string produire() {
    liste_categories();
    // Ends because each section writes at least its first line while there is room. With lignes at
    // 0 nothing is written and the result is empty.
    while (nombre_ < o_.lignes) {
      const uint64_t genre = h_.sous(100);
      if (genre < 55) {
        compte("Compte courant", "Bank", [this] { enregistrement_bancaire(false); });
      } else if (genre < 70) {
        compte("Carte Visa", "CCard", [this] { enregistrement_bancaire(true); });
      } else {
        compte("Portefeuille", "Invst", [this] { enregistrement_bourse(); });
      }
    }
    // A member is not moved by a plain return, hence the explicit move. It gives the text away, so
    // produire() serves once per object.
    return std::move(fichier_);
  }

 private:
  // Stops once the file holds its lines: the last record may be cut short.
  void ligne(std::string_view texte) {
    if (nombre_ >= o_.lignes) return;
    fichier_ += texte;
    fichier_ += "\r\n";
    ++nombre_;
  }
  void ligne(char code, std::string_view texte) {
    std::string l(1, code);
    l += texte;
    ligne(l);
  }

  // Makes no draw, so these 44 lines are the same for every seed: 2 of header, 4 for each of nine
  // categories, 5 for Salaire, 1 of closing. A file of 44 lines or fewer holds no account.
  void liste_categories() {
    ligne("!Option:AutoSwitch");
    ligne("!Type:Cat");
    for (const Texte c : Categories) {
      ligne('N', c);
      ligne('D', std::string("Cat\xE9gorie ") + std::string(c));
      if (c == "Salaire") {
        ligne("I");
        ligne("T");
      } else {
        ligne("E");
      }
      ligne("^");
    }
    ligne("!Clear:AutoSwitch");
  }

  template <typename Enregistrement>
  void compte(std::string_view nom, std::string_view type, Enregistrement enregistrement) {
    ligne("!Account");
    ligne('N', nom);
    ligne('T', type);
    ligne("^");
    ligne(std::string("!Type:") + std::string(type));
    const uint64_t enregistrements = 20 + h_.sous(400);
    // The test on nombre_ only saves work: without it the remaining records would be built and
    // then dropped by ligne().
    for (uint64_t k = 0; k < enregistrements && nombre_ < o_.lignes; ++k) enregistrement();
  }

  void enregistrement_bancaire(bool carte) {
    ligne('D', date());
    const int64_t centimes = montant(carte ? 20 : 85);
    const std::string m = forme(centimes);
    ligne('U', m);
    ligne('T', m);
    // Card records skip the draw as well as the line, because && stops at !carte. The number has
    // seven digits, 1000000 to 9999999.
    if (!carte && h_.pourcent(30)) ligne('N', std::to_string(1000000 + h_.sous(9000000)));
    // Two draws in a row: about 42 % of the records get X, 18 % get * and 40 % have no mark.
    if (h_.pourcent(60)) ligne('C', h_.pourcent(70) ? "X" : "*");
    ligne('P', h_.parmi(Beneficiaires));
    if (h_.pourcent(25)) ligne('M', h_.parmi(Memos));
    if (h_.pourcent(20)) {
      // Splits whose amounts add up to the whole.
      const uint64_t parts = 2 + h_.sous(3);
      int64_t reste = centimes;
      for (uint64_t k = 0; k < parts; ++k) {
        // Each part is an equal share of what is left, and the last takes the remainder, so
        // truncation loses nothing. -1000 in three parts gives -333, -333 and -334; 1 centime in
        // two gives 0 and 1.
        const int64_t part = k + 1 == parts ? reste : reste / static_cast<int64_t>(parts - k);
        reste -= part;
        ligne('S', h_.parmi(Categories));
        if (h_.pourcent(30)) ligne('E', h_.parmi(Memos));
        ligne('$', forme(part));
      }
    } else {
      // The brackets mark a transfer to an account instead of a category.
      ligne('L', h_.pourcent(10) ? std::string("[Livret A]") : std::string(h_.parmi(Categories)));
    }
    ligne("^");
  }

  void enregistrement_bourse() {
    const Texte action = h_.parmi(Actions);
    ligne('D', date());
    ligne('N', action);
    ligne('Y', h_.parmi(Titres));
    // A dividend has neither price nor quantity, only an amount from 10.00 to 5,009.99 francs, and
    // its record ends here.
    if (action == "Div") {
      const std::string m = forme(static_cast<int64_t>(1000 + h_.sous(500000)));
      ligne('U', m);
      ligne('T', m);
      if (h_.pourcent(50)) ligne('L', "[Compte courant]");
      if (h_.pourcent(50)) ligne('$', m);
      ligne("^");
      return;
    }
    // A price in francs with up to three decimals, a quantity sometimes fractional.
    const int64_t cours_milliemes = static_cast<int64_t>(5000 + h_.sous(2000000)) * (h_.pourcent(30) ? 1 : 10);
    // The factor 10 turns tenths into whole shares: 125 is 12.5 shares, 1250 is 125.
    const int64_t quantite_dixiemes = static_cast<int64_t>(10 + h_.sous(2000)) * (h_.pourcent(70) ? 10 : 1);
    const int64_t commission = action == "ShrsIn" ? 0 : static_cast<int64_t>(h_.sous(30000));
    // Thousandths times tenths are ten-thousandths of a franc, so dividing by 100 leaves centimes,
    // truncated: 12.345 F x 12.5 is 12345 * 125 / 100 = 15431, or 154.31 F. The product can pass
    // 32 bits.
    const int64_t brut = cours_milliemes * quantite_dixiemes / 100;  // centimes
    const bool achat = action == "BuyX" || action == "Buy" || action == "ReinvDiv" || action == "ShrsIn";
    const int64_t total = achat ? brut + commission : brut - commission;
    ligne('I', cours(cours_milliemes));
    ligne('Q', quantite(quantite_dixiemes));
    const std::string m = forme(total);
    ligne('U', m);
    ligne('T', m);
    if (h_.pourcent(40)) ligne('C', "X");
    if (h_.pourcent(15)) ligne('M', h_.parmi(Memos));
    if (commission != 0) ligne('O', forme(commission));
    if (action == "BuyX" || action == "SellX") {
      ligne('L', "[Compte courant]");
      ligne('$', m);
    }
    ligne("^");
  }

  // Month/day'year, the years 1998 to 2001 ("/" before 2000, as Quicken writes them).
  std::string date() {
    const uint64_t annee = 1998 + h_.sous(4);
    // Days stop at 28 so that the date exists in every month. The month is drawn before the day.
    const std::string mois = std::to_string(1 + h_.sous(12)), jour = std::to_string(1 + h_.sous(28));
    if (annee < 2000) return mois + "/" + jour + "/" + std::to_string(annee - 1900);
    const uint64_t an = annee - 2000;
    if (o_.forme == Forme_Montants::Quicken_4_6)
      return mois + "/" + jour + "'" + (an < 10 ? " " : "") + std::to_string(an);
    return mois + "/" + jour + "'" + (an < 10 ? "0" : "") + std::to_string(an);
  }

  // Centimes, mostly small, a few beyond a million francs; negative for a debit.
  int64_t montant(uint64_t pourcent_debit) {
    const uint64_t ordre = h_.sous(100);
    // Ceilings in centimes: 1,000 francs for 60 % of the amounts, 10,000 for 30 %, 100,000 for 9 %
    // and 10,000,000 for the last 1 %.
    const uint64_t plafond = ordre < 60 ? 100000 : ordre < 90 ? 1000000 : ordre < 99 ? 10000000 : 1000000000;
    // Starting at 1 keeps a zero amount from being drawn.
    const int64_t c = static_cast<int64_t>(1 + h_.sous(plafond));
    return h_.pourcent(pourcent_debit) ? -c : c;
  }

  // -1,234.56 or -1.234,56.
  std::string forme(int64_t centimes) const {
    const bool q4 = o_.forme == Forme_Montants::Quicken_4_6;
    // The sign is passed apart because the division truncates toward zero: -56 centimes has 0
    // francs, and would lose its minus. The remainder is negative too, which deux_chiffres()
    // undoes.
    return groupe(centimes / 100, centimes < 0, q4 ? '.' : ',') + (q4 ? "," : ".") + deux_chiffres(centimes % 100);
  }

  static std::string deux_chiffres(int64_t centimes) {
    const int64_t c = centimes < 0 ? -centimes : centimes;
    return std::string(1, static_cast<char>('0' + c / 10)) + static_cast<char>('0' + c % 10);
  }

  static std::string groupe(int64_t entier, bool negatif, char separateur) {
    const std::string chiffres = std::to_string(entier < 0 ? -entier : entier);
    std::string r = negatif ? "-" : "";
    for (size_t i = 0; i < chiffres.size(); ++i) {
      // Separates wherever a multiple of three digits remains, except at the start: 1234567 gives
      // 1,234,567 and 123 stays as it is.
      if (i > 0 && (chiffres.size() - i) % 3 == 0) r += separateur;
      r += chiffres[i];
    }
    return r;
  }

  // Francs with a decimal comma, trailing zeros dropped; the US-form files group the thousands with
  // a space ("1 234,5"), the Quicken 4/6 ones do not ("1234,5").
  std::string cours(int64_t milliemes) const {
    const int64_t entier = milliemes / 1000;
    // Only four-digit whole parts get the space; 12345 is written without one. Adding 1000 and
    // cutting the first digit keeps the leading zeros, so 1005 gives "1 005".
    std::string r = o_.forme == Forme_Montants::US && entier >= 1000 && entier < 10000
                        ? std::to_string(entier / 1000) + " " + std::to_string(entier % 1000 + 1000).substr(1)
                        : std::to_string(entier);
    // The same padding for the decimals: 12050 thousandths give "050", then "05", hence "12,05". A
    // whole price loses its comma too.
    std::string decimales = std::to_string(milliemes % 1000 + 1000).substr(1);
    while (!decimales.empty() && decimales.back() == '0') decimales.pop_back();
    if (!decimales.empty()) r += "," + decimales;
    return r;
  }

  // 125 gives "12,5" and 120 gives "12"; the comma is used in both forms, unlike in amounts.
  static std::string quantite(int64_t dixiemes) {
    return std::to_string(dixiemes / 10) + (dixiemes % 10 != 0 ? "," + std::to_string(dixiemes % 10) : "");
  }

  // Held by reference: the options must outlive the generator.
  const Options_Generation& o_;
  Hasard h_;
  std::string fichier_;
  // Lines written so far; dropped ones are not counted, so it never passes lignes.
  int32_t nombre_ = 0;
};

}  // namespace

std::string Generer_QIF(const Options_Generation& options) {
  Generateur g(options);
  return g.produire();
}

}  // namespace orvalis::banc
