#pragma once
// The message box of the windows: a modal QMessageBox with the icon and the buttons of the style
// number (0 OK, 16 critical, 20 Yes/No critical, 48 exclamation, 64 information, 68 Yes/No
// information; Yes the default of every question), French buttons, plain text.
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/Interface_Utilisateur.h"

namespace orvalis {

class Boite_Message_Qt final : public Boite_Message {
 public:
  explicit Boite_Message_Qt(QWidget* parent = nullptr) : parent_(parent) {}
  void parent(QWidget* parent) { parent_ = parent; }

  // Returns 6 Yes, 7 No or 1 OK. The fault's help reference is not offered: there are no help files.
  int32_t message(const std::string& texte, int32_t style, const std::string& titre,
                  const Reference_Aide& aide) override;

  // Tests answer the boxes: the function is called with each box once it is shown, inside its modal
  // loop, and presses one of its buttons. An empty function gives the boxes back to the user.
  using Reponse = std::function<void(QMessageBox&)>;
  static void repondre_par(Reponse reponse);

 private:
  QPointer<QWidget> parent_;
};

// The same box with no window behind it.
int32_t Message_Qt(QWidget* parent, const std::string& texte, int32_t style, const std::string& titre);

}  // namespace orvalis
