// orvalis: the window program.
#include <QApplication>
#include <exception>
#include <memory>

#include "base/Windows1252.h"
#include "platform/Systeme.h"
#include "platform/qt/Boite_Message_Qt.h"
#include "ui/Dessins.h"
#include "ui/Fenetre_Principale.h"
#include "ui/Francais.h"

int main(int argc, char* argv[]) {
  const std::unique_ptr<orvalis::Systeme> systeme = orvalis::Systeme_du_programme();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvalis"));
  QApplication::setWindowIcon(orvalis::Icone_Programme());
  orvalis::Installer_Francais(application);

  orvalis::Fenetre_Principale fenetre(*systeme);
  try {
    fenetre.Form_Load();
  } catch (const std::exception& e) {
    // The start-up reports its own faults; what it cannot handle ends the program with a message.
    orvalis::Message_Qt(
        nullptr, orvalis::en_1252("Orvalis ne peut pas démarrer.") + '\n' + "Cause : " + orvalis::en_1252(e.what()),
        orvalis::Style_Critique, "Erreur");
    return 1;
  }
  fenetre.show();
  return QApplication::exec();
}
