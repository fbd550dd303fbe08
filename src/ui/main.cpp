// orvalis: the window program.
#include <QApplication>
#include <exception>

#include "platform/Windows1252.h"
#include "platform/posix/Dossier_Parametres_Posix.h"
#include "platform/posix/Fichiers_Posix.h"
#include "platform/posix/Horloge_Posix.h"
#include "platform/posix/Lanceur_Posix.h"
#include "platform/posix/Regional_Posix.h"
#include "platform/posix/Signaux_Posix.h"
#include "platform/posix/Volumes_Posix.h"
#include "platform/qt/Boite_Message_Qt.h"
#include "ui/Dessins.h"
#include "ui/Fenetre_Principale.h"
#include "ui/Francais.h"

int main(int argc, char* argv[]) {
  orvalis::Ignorer_signaux_ecriture();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvalis"));
  QApplication::setWindowIcon(orvalis::Icone_Programme());
  orvalis::Installer_Francais(application);

  orvalis::Fichiers_Posix fichiers;
  orvalis::Horloge_Posix horloge;
  orvalis::Lanceur_Posix lanceur;
  orvalis::Dossier_Parametres_Posix dossier;
  orvalis::Regional_Posix regional;
  orvalis::Volumes_Posix volumes;
  orvalis::Services_Fenetre services{fichiers, horloge, lanceur, dossier, regional, volumes};

  orvalis::Fenetre_Principale fenetre(services);
  try {
    fenetre.Form_Load();
  } catch (const std::exception& e) {
    // The start-up reports its own faults; what it cannot handle ends the program with a message.
    orvalis::Message_Qt(nullptr, orvalis::T("Orvalis ne peut pas démarrer.") + '\n' + "Cause : " + orvalis::T(e.what()),
                        orvalis::Style_Critique, "Erreur");
    return 1;
  }
  fenetre.show();
  return QApplication::exec();
}
