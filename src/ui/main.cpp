// orvalis: the window program.
#include <QApplication>

#include "platform/posix/Dossier_Parametres_Posix.h"
#include "platform/posix/Fichiers_Posix.h"
#include "platform/posix/Horloge_Posix.h"
#include "platform/posix/Lanceur_Posix.h"
#include "platform/posix/Regional_Posix.h"
#include "platform/posix/Volumes_Posix.h"
#include "ui/Fenetre_Principale.h"
#include "ui/Francais.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvalis"));
  orvalis::Installer_Francais(application);

  orvalis::Fichiers_Posix fichiers;
  orvalis::Horloge_Posix horloge;
  orvalis::Lanceur_Posix lanceur;
  orvalis::Dossier_Parametres_Posix dossier;
  orvalis::Regional_Posix regional;
  orvalis::Volumes_Posix volumes;
  orvalis::Services_Fenetre services{fichiers, horloge, lanceur, dossier, regional, volumes};

  orvalis::Fenetre_Principale fenetre(services);
  fenetre.Form_Load();
  fenetre.show();
  return QApplication::exec();
}
