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
  fenetre.reponses = {Bouton_Non};  // the question about reading the report
}

Fin_Execution Execution_Essai::convertir(std::string_view contenu) {
  ecrire_fichier(dossier / nom, contenu);
  return relancer();
}

Fin_Execution Execution_Essai::relancer() { return OK1_Click(programme, execution, services); }

std::string Execution_Essai::nouveau() const { return lire_fichier(dossier / ("New_" + nom)); }

std::string Execution_Essai::compte_rendu() const { return lire_fichier(execution.Fichier_CR); }

bool Execution_Essai::compte_rendu_present() const { return fichier_existe(execution.Fichier_CR); }

std::string Execution_Essai::corps_compte_rendu() const {
  const std::string tout = compte_rendu();
  size_t debut = 0;
  for (int i = 0; i < 4; ++i) debut = tout.find("\r\n", debut) + 2;
  const std::string pied = " \r\n ***** Fin du compte-rendu *****\r\n";
  if (tout.size() < debut + pied.size() || tout.compare(tout.size() - pied.size(), pied.size(), pied) != 0)
    return "(no footer) " + tout.substr(debut);
  return tout.substr(debut, tout.size() - pied.size() - debut);
}

}  // namespace orvalis::test
