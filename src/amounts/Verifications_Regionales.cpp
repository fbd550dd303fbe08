/*
 * Finds the regional decimal symbol and thousands separator by formatting a known number and
 * taking its second character. Each check stores what it found in the caller's variable before
 * testing it, so an unsupported setting is handed back as well as reported through avertir.
 */
#include "amounts/Verifications_Regionales.h"

#include "amounts/Formes_Nombres.h"
#include "base/Faute.h"
#include "base/Windows1252.h"
#include "errors/Gestionnaire.h"
#include "platform/Interface_Utilisateur.h"

namespace orvalis {
namespace {

// The accented literals go through en_1252 piece by piece, while Adresse_Contact is inserted as it
// is and so must already be in the message's encoding.
void avertir(Rapport_Fautes& r, const std::string& Adresse_Contact, const std::string& premiere_ligne) {
  r.message(premiere_ligne + '\r' + en_1252("n'est pas supportée par cette version d'Orvalis.") + '\r' +
                en_1252("La conversion risque donc d'être erronée !") + "\n\n" +
                "Contacter VEXA Ruvezuda: " + Adresse_Contact + ".",
            Style_Exclamation, en_1252("Problème de configuration"), Reference_Aide{});
}

// The character at a position counted from 1; fault 5 when the text is shorter.
char caractere(const std::string& texte, size_t position) {
  if (texte.size() < position) throw Faute(Argument_incorrect);
  return texte[position - 1];
}

}  // namespace

void Vérification_symbole_décimal(Rapport_Fautes& r, const std::string& Adresse_Contact,
                                  const Reglages_Numeriques& regional, std::string& Symbole_décimal) {
  static const std::string nom = en_1252("Vérification_symbole_décimal");
  Sous_gestionnaire(r, nom, [&] {
    const std::string t = Forme_regionale(Lecture_point_decimal("0.01"), regional.decimal);
    Symbole_décimal = std::string(1, caractere(t, 2));
    const int32_t code = static_cast<unsigned char>(Symbole_décimal[0]);
    if (code != 44 && code != 46)
      avertir(r, Adresse_Contact, en_1252("Le symbole décimal utilisé dans votre configuration"));
  });
}

void Vérification_valeur_Ascii_espace(Rapport_Fautes& r, const std::string& Adresse_Contact,
                                      const Reglages_Numeriques& regional, int32_t& Valeur_Ascii_espace) {
  static const std::string nom = en_1252("Vérification_valeur_Ascii_espace");
  Sous_gestionnaire(r, nom, [&] {
    // Four integer digits put the separator second, as in «9 999,99», and the two decimals match
    // the pattern, so no rounding up to 10000 shifts it.
    const std::string t = Format_motif(9999.99, "##,##0.00", regional);
    // Without the unsigned cast, a no-break space would give -96 instead of 160 where char is
    // signed.
    Valeur_Ascii_espace = static_cast<unsigned char>(caractere(t, 2));
    if (Valeur_Ascii_espace != 32 && Valeur_Ascii_espace != 160)
      avertir(r, Adresse_Contact, en_1252("Le séparateur des milliers utilisé dans votre configuration"));
  });
}

}  // namespace orvalis
