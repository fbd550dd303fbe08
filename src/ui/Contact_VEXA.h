#pragma once
// The contact window: the program's contact address, and OK.
#include <QDialog>

#include "engine/Etat.h"

class QLabel;
class QPushButton;

namespace orvalis {

class Contact_VEXA : public QDialog {
  Q_OBJECT
 public:
  explicit Contact_VEXA(const Etat_Programme& p, QWidget* parent = nullptr);

 private:
  QLabel* Label1_;
  QPushButton* Command1_;
};

}  // namespace orvalis
