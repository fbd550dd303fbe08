#pragma once
// The user guide: a short guide to the program, a notice on free distribution and warranty, and
// the check box that stops the reminder at start-up (written to the settings file at once).
#include <QDialog>

#include "engine/Etat.h"
#include "platform/Fichiers.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace orvalis {

class Guide : public QDialog {
  Q_OBJECT
 public:
  Guide(Etat_Programme& p, Systeme_Fichiers& fichiers, QWidget* parent = nullptr);

 protected:
  // Esc presses Guide_lu, as Enter does.
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  // The euro sign, the guide's text in its frame and the line under it.
  void construire_guide();
  // Check1 and Guide_lu.
  void construire_reponse();
  void construire_avertissement();
  void ajuster_au_texte();
  void Form_Load();
  void Check1_Click(bool coche);

  Etat_Programme& p_;
  Systeme_Fichiers& fichiers_;
  QGroupBox* Cadre_pour_faire_joli_ = nullptr;
  QLabel* Contenu_Guide_ = nullptr;
  QFrame* Line1_ = nullptr;
  QCheckBox* Check1_ = nullptr;
  QPushButton* Guide_lu_ = nullptr;
  QLabel* Avertissement_ = nullptr;
};

}  // namespace orvalis
