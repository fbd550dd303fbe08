/*
 * Prepares the state, files and context that a single conversion procedure needs, without a whole
 * run. The constructor opens the new file and the report and lends them to the context as plain
 * pointers, so the context must not outlive this object. Reading either file back closes both, so
 * a test reads only after its last write.
 */
#include "support/Banc_Essai.h"

#include "amounts/Formes_Nombres.h"

namespace orvalis::test {

void choisir_versions(Etat_Programme& p, const std::string& choix) {
  // The first and last letters decide: b_plus_d gives source b and target d. An empty choice
  // counts as c and e.
  const char source = choix.empty() ? 'c' : choix[0];
  const char cible = choix.empty() ? 'e' : choix.back();
  p.Version_Source = source == 'a' ? "Q4_ou_6" : source == 'b' ? "Q98_ou_2000_Titres_Francs" : "Q2000_Titres_Euros";
  p.Version_Cible = cible == 'd' ? "Q4_ou_6" : "Q2000";
}

Banc_Essai::Banc_Essai(const std::string& choix) {
  choisir_versions(programme_, choix);
  execution_.Choix = choix;
  reglages(',', " ");
  nouveau_ = fichiers_.ouvrir_ecriture(dossier_ / "New_essai.qif");
  rapport_ = fichiers_.ouvrir_ecriture(dossier_ / "CR_Orvalis.WRI");
  compte_rendu_ = std::make_unique<Compte_Rendu>(*rapport_);
  contexte_.nouveau = nouveau_.get();
  contexte_.compte_rendu = compte_rendu_.get();
}

void Banc_Essai::reglages(char decimal, const std::string& separateur) {
  programme_.Réglages = {decimal, separateur};
  programme_.Symbole_décimal = std::string(1, decimal);
  // In "9 999,99" the character at index 1 is the thousands separator, here 32. The cast keeps a
  // byte above 127 positive.
  programme_.Valeur_Ascii_espace =
      static_cast<unsigned char>(Format_motif(9999.99, "##,##0.00", programme_.Réglages)[1]);
}

void Banc_Essai::lignes(const std::vector<std::string>& lignes) {
  execution_.Table_Lignes = lignes;
  execution_.Nombre_Lignes = static_cast<int32_t>(lignes.size());
  execution_.Indice_Ligne = 1;
}

void Banc_Essai::fermer() {
  if (ferme_) return;
  ferme_ = true;
  nouveau_->fermer();
  rapport_->fermer();
}

std::string Banc_Essai::nouveau() {
  fermer();
  return lire_fichier(dossier_ / "New_essai.qif");
}

std::string Banc_Essai::compte_rendu() {
  fermer();
  return lire_fichier(dossier_ / "CR_Orvalis.WRI");
}

}  // namespace orvalis::test
