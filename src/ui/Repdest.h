#pragma once
// The destination window: a drive list and a folder list; OK writes the folder opened in the list
// as the folder of the new QIF file (Type_dossier "QIF") or of the report ("CR").
#include <QDialog>
#include <memory>
#include <string>

#include "engine/Etat.h"
#include "platform/Fichiers.h"
#include "platform/Interface_Utilisateur.h"
#include "platform/Volumes.h"

class QPushButton;

namespace orvalis {

class Liste_Dossiers;
class Liste_Unites;

class Repdest : public QDialog {
  Q_OBJECT
 public:
  // Without volumes, the drive list shows the machine's mounted volumes.
  Repdest(Etat_Programme& p, Systeme_Fichiers& fichiers, Boite_Message& boite, const std::string& Type_dossier,
          QWidget* parent = nullptr, Volumes* volumes = nullptr);
  ~Repdest() override;

 private:
  void Form_Load();
  void Drive2_Change();
  void OK_Rep_Dest_Click();

  Etat_Programme& p_;
  Systeme_Fichiers& fichiers_;
  Boite_Message& boite_;
  std::string Type_dossier_;
  std::unique_ptr<Volumes> volumes_machine_;
  Liste_Unites* Drive2_;
  Liste_Dossiers* Dir2_;
  QPushButton* OK_Rep_Dest_;
};

}  // namespace orvalis
