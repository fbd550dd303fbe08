/*
 * Rewrites amount texts in place with two small moves, replacing the first occurrence of a
 * character or removing every occurrence, and judges by shape whether a text is a number. The
 * Format_ functions run their steps inside Sous_gestionnaire; the others let a fault go to their
 * caller. Removing separators blindly would turn «12,5» into «125», so
 * Suppression_Groupes_Milliers first has the whole text checked by groupe_par_milliers.
 */
#include "amounts/Reecritures.h"

#include <algorithm>
#include <string_view>

#include "amounts/Formes_Nombres.h"
#include "base/Windows1252.h"
#include "errors/Gestionnaire.h"

namespace orvalis {
namespace {

void remplacer_premier(std::string& texte, char de, char vers) {
  const auto p = texte.find(de);
  if (p != std::string::npos) texte[p] = vers;
}

void supprimer_tous(std::string& texte, char c) {
  texte.erase(std::remove(texte.begin(), texte.end(), c), texte.end());
}

// A plain range test depends on no locale and accepts negative char values, which accented
// Windows-1252 letters can have.
bool chiffre(char c) {
  return c >= '0' && c <= '9';
}

bool groupe_par_milliers(std::string_view t, char groupe, char decimal) {
  size_t i = 0;
  const size_t n = t.size();
  while (i < n && t[i] == ' ') ++i;
  if (i < n && t[i] == '-') ++i;
  // A leading zero is refused here, so «0,125» with "," as separator is not taken for a grouped
  // 125.
  if (i == n || t[i] < '1' || t[i] > '9') return false;
  const size_t debut = i;
  while (i < n && chiffre(t[i]) && i - debut < 3) ++i;
  size_t groupes = 0;
  // The bound i + 3 < n keeps the three digits looked at inside the text. In «1,2345» the group
  // «,234» is taken, then the «5» left over makes the final i == n fail.
  while (i + 3 < n && t[i] == groupe && chiffre(t[i + 1]) && chiffre(t[i + 2]) && chiffre(t[i + 3])) {
    i += 4;
    ++groupes;
  }
  if (groupes == 0) return false;
  if (i < n && t[i] == decimal) {
    const size_t decimales = ++i;
    while (i < n && chiffre(t[i])) ++i;
    // A decimal symbol needs a digit after it here, so «1,234.» keeps its comma, whereas
    // Nombre_de_la_forme accepts «12.».
    if (i == decimales) return false;
  }
  while (i < n && t[i] == ' ') ++i;
  return i == n;
}

}  // namespace

void Verifier_longueur_16(const std::string& texte) {
  if (texte.size() > 32767) throw Faute(Depassement_capacite);
}

void Point_devient_Virgule(std::string& Nouveau_Montant) {
  Verifier_longueur_16(Nouveau_Montant);
  remplacer_premier(Nouveau_Montant, '.', ',');
}

void Virgule_devient_Point(std::string& Montant) {
  Verifier_longueur_16(Montant);
  remplacer_premier(Montant, ',', '.');
}

void Suppression_Point(std::string& Montant) {
  Verifier_longueur_16(Montant);
  supprimer_tous(Montant, '.');
}

void Suppression_Groupes_Milliers(std::string& texte, char groupe, char decimal) {
  if (texte.size() > 32767 || !groupe_par_milliers(texte, groupe, decimal)) return;
  supprimer_tous(texte, groupe);
}

bool Nombre_de_la_forme(std::string_view texte, char groupe, char decimal) {
  // The characters but the spaces, one after the other.
  size_t i = 0;
  const size_t n = texte.size();
  // Looking also moves i past the spaces, so after a call texte[i] is the character returned; '\0'
  // stands for the end of the text.
  const auto suivant = [&] {
    while (i < n && texte[i] == ' ') ++i;
    return i < n ? texte[i] : '\0';
  };
  const auto chiffre_suivant = [&] {
    const char ch = suivant();
    if (!chiffre(ch)) return false;
    ++i;
    return true;
  };
  if (suivant() == '-' || suivant() == '+') ++i;
  size_t chiffres = 0;
  char premier = '\0';
  while (chiffre(suivant())) {
    if (chiffres++ == 0) premier = texte[i];
    ++i;
  }
  // Without the '\0' test, an empty separator would match the end of the text.
  if (suivant() == groupe && groupe != '\0') {
    if (chiffres == 0 || chiffres > 3 || premier == '0') return false;
    while (suivant() == groupe) {
      ++i;
      if (!chiffre_suivant() || !chiffre_suivant() || !chiffre_suivant()) return false;
      if (chiffre(suivant())) return false;
    }
  }
  if (suivant() == decimal) {
    ++i;
    while (chiffre_suivant()) ++chiffres;
  }
  // The i == n test tells the real end from a '\0' byte inside the text, which suivant returns
  // alike.
  return chiffres > 0 && suivant() == '\0' && i == n;
}

void Format_US_Vers_Europe(Contexte_Montants& c, std::string& Montant) {
  static const std::string nom = en_1252("Format_US_Vers_Europe");
  Sous_gestionnaire(c, nom, [&] {
    Verifier_longueur_16(Montant);
    supprimer_tous(Montant, ',');
  });
}

void Format_Europe_Vers_US(Contexte_Montants& c, std::string& Nouveau_Montant, int32_t& Valeur_Ascii_espace) {
  static const std::string nom = en_1252("Format_Europe_Vers_US");
  Sous_gestionnaire(c, nom, [&] {
    Verifier_longueur_16(Nouveau_Montant);
    // The decimal comma must become a point before the separators become commas: in the other
    // order «1 234,5» would pass through «1,234,5» and end as «1.234,5».
    remplacer_premier(Nouveau_Montant, ',', '.');
    if (Valeur_Ascii_espace < 0 || Valeur_Ascii_espace > 255) throw Faute(Argument_incorrect);
    // Settings without a thousands separator leave a digit there ("9999,99" gives '9'): the
    // number then has no separator to replace, and its digits must stay digits.
    if (Valeur_Ascii_espace >= '0' && Valeur_Ascii_espace <= '9') return;
    std::replace(Nouveau_Montant.begin(), Nouveau_Montant.end(), static_cast<char>(Valeur_Ascii_espace), ',');
  });
}

void Format_Cours_Valeur_Pour_Conversion(Contexte_Montants& c, std::string& Montant_Transaction_Bourse) {
  static const std::string nom = en_1252("Format_Cours_Valeur_Pour_Conversion");
  Sous_gestionnaire(c, nom, [&] {
    Verifier_longueur_16(Montant_Transaction_Bourse);
    remplacer_premier(Montant_Transaction_Bourse, ',', '.');
    if (Test_chiffre_espace(Montant_Transaction_Bourse)) Montant_Transaction_Bourse.erase(1, 1);
  });
}

}  // namespace orvalis
