#pragma once
// The user guide: a short guide to the program, a notice on free distribution and warranty, and
// the check box that stops the reminder at start-up (written to the settings file at once).
#include <QDialog>

#include "engine/Etat.h"
#include "platform/Fichiers.h"

class QCheckBox;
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
  void Form_Load();
  void Check1_Click(bool coche);

  Etat_Programme& p_;
  Systeme_Fichiers& fichiers_;
  QCheckBox* Check1_;
  QPushButton* Guide_lu_;
};

}  // namespace orvalis
