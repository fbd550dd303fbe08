#pragma once
// The parameters window: whether a report is written and time-stamped, each choice written to the
// settings file as it is clicked; the folders of the new file and of the report, each changed in
// the destination window.
#include <QDialog>
#include <string>

#include "engine/Etat.h"
#include "platform/Fichiers.h"
#include "platform/Interface_Utilisateur.h"
#include "platform/Volumes.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvalis {

class Param : public QDialog {
  Q_OBJECT
 public:
  // Without volumes, the destination window shows the machine's mounted volumes.
  Param(Etat_Programme& p, Systeme_Fichiers& fichiers, Boite_Message& boite, QWidget* parent = nullptr,
        Volumes* volumes = nullptr);

  // Shows the window modally. "Changer le dossier" closes it and opens the destination window;
  // that window's OK opens a fresh parameters window, its close box goes back to the caller.
  int exec() override;

 private:
  // The four options, each with its frame and the setting it writes.
  struct Choix_Reglage;
  static const Choix_Reglage Choix[4];

  void construire_cadres();
  void construire_options();
  void construire_dossiers();
  void construire_boutons();
  void ajuster_au_texte();
  // Each row below a frame whose title needs more room moves down by it; returns how far the last went.
  int descendre_sous_titres();
  void Form_Load();
  void Changer_dossier(const char* type);

  Etat_Programme& p_;
  Systeme_Fichiers& fichiers_;
  Boite_Message& boite_;
  Volumes* volumes_;
  std::string Type_dossier_;  // set when a folder is to be changed
  // The controls, under their names in the program's design.
  QGroupBox *Frame1_ = nullptr, *Frame2_ = nullptr, *Frame3_ = nullptr, *Frame4_ = nullptr;
  QRadioButton *Option1_ = nullptr, *Option2_ = nullptr, *Option3_ = nullptr, *Option4_ = nullptr;
  QLabel *Label1_ = nullptr, *Label2_ = nullptr;
  QPushButton *Command1_ = nullptr, *Command2_ = nullptr, *Command3_ = nullptr;
};

}  // namespace orvalis
