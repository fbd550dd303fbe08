#include "ui/Fenetre_Principale.h"

#include <QApplication>

#include "settings/Demarrage.h"

namespace orvalis {

Fenetre_Principale::Fenetre_Principale(Services_Fenetre& services, QWidget* parent)
    : QMainWindow(parent), services_(services), boite_(this) {
  setObjectName(QString::fromUtf8("Fenêtre_Principale"));
}

Fenetre_Principale::~Fenetre_Principale() = default;

void Fenetre_Principale::Form_Load() {
  Services_Demarrage demarrage{services_.fichiers, services_.dossier, services_.regional, boite_};
  Démarrage(programme_, demarrage);
}

void Fenetre_Principale::Paramètres_Click() {}
void Fenetre_Principale::Quitter_Click() { QApplication::quit(); }
void Fenetre_Principale::Contenu_Guide_Click() {}
void Fenetre_Principale::Contact_Click() {}

int32_t Fenetre_Principale::message(const std::string& texte, int32_t style, const std::string& titre,
                                    const Reference_Aide& aide) {
  return boite_.message(texte, style, titre, aide);
}
std::string Fenetre_Principale::dossier_Dir1() { return {}; }
std::string Fenetre_Principale::fichier_File1() { return {}; }
void Fenetre_Principale::legende_Selection(const std::string&) {}
void Fenetre_Principale::legende_Commentaire(const std::string&) {}
void Fenetre_Principale::visible_Source_Cible(bool) {}
void Fenetre_Principale::visible_OK1(bool) {}
void Fenetre_Principale::visible_Annuler1(bool) {}
void Fenetre_Principale::relire_File1() {}
void Fenetre_Principale::bornes_ProgressBar1(int32_t, int32_t) {}
void Fenetre_Principale::valeur_ProgressBar1(int32_t) {}
void Fenetre_Principale::visible_ProgressBar1(bool) {}

}  // namespace orvalis
