#include "amounts/Verifications_Regionales.h"

#include "amounts/Formes_Nombres.h"
#include "errors/Faute.h"
#include "platform/Windows1252.h"

namespace orvalis {
namespace {

void avertir(Etat_Programme& p, Boite_Message& boite, const std::string& premiere_ligne) {
  p.Texte_Message = premiere_ligne + '\r' + T("n'est pas supportée par cette version d'Orvalis.") + '\r' +
                    T("La conversion risque donc d'être erronée !") + "\n\n" +
                    "Contacter VEXA Ruvezuda: " + p.Adresse_Contact + ".";
  p.Style_Message = Style_Exclamation;
  boite.message(p.Texte_Message, p.Style_Message, T("Problème de configuration"), Reference_Aide{});
}

// The character at a position counted from 1; fault 5 when the text is shorter.
char caractere(const std::string& texte, size_t position) {
  if (texte.size() < position) throw Faute(Argument_incorrect);
  return texte[position - 1];
}

}  // namespace

void Sous_gestionnaire_verification(Etat_Programme& p, Boite_Message& boite, const std::string& nom,
                                    const std::function<void()>& corps) {
  p.Procédure_Courante = nom;
  try {
    corps();
  } catch (const Faute& f) {
    p.Texte_Message = T("L’erreur n° ") + Forme_signee_entier(f.numero()) + T(" a été provoquée par la procédure ") +
                      p.Procédure_Courante + '\r' + "Cause : " + f.description();
    p.Style_Message = Style_OK;
    boite.message(p.Texte_Message, p.Style_Message, "Erreur", f.aide());
  }
}

void Vérification_symbole_décimal(Etat_Programme& p, Boite_Message& boite, const Reglages_Numeriques& regional,
                                  std::string& Symbole_décimal) {
  static const std::string nom = T("Vérification_symbole_décimal");
  Sous_gestionnaire_verification(p, boite, nom, [&] {
    const std::string t = Forme_regionale(Lecture_point_decimal("0.01"), regional.decimal);
    Symbole_décimal = std::string(1, caractere(t, 2));
    const int32_t code = static_cast<unsigned char>(Symbole_décimal[0]);
    if (code != 44 && code != 46) avertir(p, boite, T("Le symbole décimal utilisé dans votre configuration"));
  });
}

void Vérification_valeur_Ascii_espace(Etat_Programme& p, Boite_Message& boite, const Reglages_Numeriques& regional,
                                      int32_t& Valeur_Ascii_espace) {
  static const std::string nom = T("Vérification_valeur_Ascii_espace");
  Sous_gestionnaire_verification(p, boite, nom, [&] {
    const std::string t = Format_motif(9999.99, "##,##0.00", regional);
    Valeur_Ascii_espace = static_cast<unsigned char>(caractere(t, 2));
    if (Valeur_Ascii_espace != 32 && Valeur_Ascii_espace != 160)
      avertir(p, boite, T("Le séparateur des milliers utilisé dans votre configuration"));
  });
}

}  // namespace orvalis
