#pragma once
// Answers the program's message boxes in a test: each real QMessageBox, once shown, is recorded
// and one of its buttons is clicked (or its keys typed), the next of the script, else its default
// button.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace orvalis::test {

struct Boite_Vue {
  QString titre, texte;
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  QStringList boutons;  // their captions, in order
  QString defaut;       // the default button's caption
  bool modale = false;
  bool non_prevue = false;  // shown when the script was empty
};

class Repondeur {
 public:
  Repondeur();
  ~Repondeur();
  Repondeur(const Repondeur&) = delete;
  Repondeur& operator=(const Repondeur&) = delete;

  // The captions of the buttons to click, one per box, in order ("Oui", "Non", "OK"), or keys to
  // type on the box, in brackets ("[N]", "[Alt+O]", "[Return]").
  std::deque<QString> script;
  std::vector<Boite_Vue> vues;
  // Called with each box before it is answered (to look at the window behind it, say).
  std::function<void(QMessageBox&)> regard;

  // The titles and texts seen, "titre | texte" each, to compare in one go.
  QStringList resume() const;
};

}  // namespace orvalis::test
