// orvalis-icone FICHIER.png TAILLE: writes the program's icon, drawn as the window draws it, for
// the desktop's menus.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ui/Dessins.h"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage : orvalis-icone FICHIER.png TAILLE\n");
    return 2;
  }
  const int taille = QString::fromLocal8Bit(argv[2]).toInt();
  if (taille <= 0 || !orvalis::Image_Icone(taille).save(QString::fromLocal8Bit(argv[1]), "PNG")) return 1;
  return 0;
}
