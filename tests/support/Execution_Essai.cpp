/*
 * Drives a whole conversion through OK1_Click and reads back what it wrote. The constructor fills
 * in the settings and the script of answers, convertir writes the input and runs, and relancer
 * runs again on the file already there. The report is found through execution.Fichier_CR, so its
 * readers need a run first.
 */
#include "support/Execution_Essai.h"

#include "amounts/Formes_Nombres.h"
#include "settings/Versions.h"

namespace orvalis::test {

Execution_Essai::Execution_Essai(const std::string& choix, const std::string& nom_fichier) : nom(nom_fichier) {
  choisir_versions(programme, choix);
  Gestion_Label_Source_Cible(programme.Version_Source, programme.Version_Cible, programme.Texte_Version_Source,
                             programme.Texte_Version_Cible);
  programme.DEST = programme.DECR = dossier.chemin();
  programme.CRCR = "O";
  programme.CRHD = "N";
  programme.MELU = "N";
  programme.Réglages = {',', " "};
  programme.Symbole_décimal = ",";
  programme.Valeur_Ascii_espace = 32;
  fenetre.dossier = dossier.chemin();
  fenetre.fichier = nom;
  // A single No is scripted. Once it is used, the window answers Yes, also in a second run, unless
  // the test refills the script.
  fenetre.reponses = {Bouton_Non};  // the question about reading the report
}

Fin_Execution Execution_Essai::convertir(std::string_view contenu) {
  ecrire_fichier(dossier / nom, contenu);
  return relancer();
}

Fin_Execution Execution_Essai::relancer() {
  return OK1_Click(programme, execution, services, options);
}

std::string Execution_Essai::nouveau() const {
  return lire_fichier(dossier / ("New_" + nom));
}

std::string Execution_Essai::compte_rendu() const {
  return lire_fichier(execution.Fichier_CR);
}

std::string Execution_Essai::compte_rendu_sans_source() const {
  std::string r = compte_rendu();
  const size_t debut = r.find("Conversion du fichier: ");
  // The CR LF stays, so the line becomes empty and the number of lines does not change.
  if (debut != std::string::npos) r.erase(debut, r.find("\r\n", debut) - debut);
  return r;
}

bool Execution_Essai::compte_rendu_present() const {
  return fichier_existe(execution.Fichier_CR);
}

std::string Execution_Essai::corps_compte_rendu() const {
  const std::string tout = compte_rendu();
  size_t debut = 0;
  // Each turn steps past one CR LF, so the body starts at the fifth line. The report must hold at
  // least four line ends.
  for (int i = 0; i < 4; ++i) debut = tout.find("\r\n", debut) + 2;
  const std::string pied = " \r\n ***** Fin du compte-rendu *****\r\n";
  // The size is checked first so that the header and the footer cannot overlap and the subtraction
  // cannot wrap. A missing footer is marked in the result, which makes a comparison fail visibly.
  if (tout.size() < debut + pied.size() || tout.compare(tout.size() - pied.size(), pied.size(), pied) != 0)
    return "(no footer) " + tout.substr(debut);
  std::string corps = tout.substr(debut, tout.size() - pied.size() - debut);
  // The lines of the second reading close the body.
  while (!corps.empty()) {
    // fin is the CR that ends the last line, and the search before it finds the end of the
    // previous one. With "A\r\nRelecture x\r\n", fin is 14, d is 1 and the line starts at 3, which
    // leaves "A\r\n".
    const size_t fin = corps.size() - 2;
    const size_t d = corps.rfind("\r\n", fin == 0 ? 0 : fin - 1);
    const size_t ligne = d == std::string::npos ? 0 : d + 2;
    if (corps.compare(ligne, 9, "Relecture") != 0) break;
    corps.erase(ligne);
  }
  return corps;
}

std::vector<Message_Vu> Execution_Essai::messages_sans_relecture() const {
  std::vector<Message_Vu> m;
  for (const Message_Vu& v : fenetre.messages)
    if (v.titre != "Relecture") m.push_back(v);
  return m;
}

std::vector<std::string> Execution_Essai::relecture() const {
  std::vector<std::string> lignes;
  const std::string tout = compte_rendu();
  for (size_t p = 0; p < tout.size();) {
    const size_t f = tout.find("\r\n", p);
    const std::string ligne = tout.substr(p, f == std::string::npos ? std::string::npos : f - p);
    if (ligne.starts_with("Relecture")) lignes.push_back(ligne);
    // A last line without CR LF has been looked at by now, and there is nothing after it.
    if (f == std::string::npos) break;
    p = f + 2;
  }
  return lignes;
}

}  // namespace orvalis::test
