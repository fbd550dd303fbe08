// orvalis-icone FICHIER.png TAILLE: writes the program's icon, drawn as the window draws it, for
// the desktop's menus. orvalis-icone FICHIER.ico: the same icon at the sizes Windows shows, in one
// .ico file (each size a PNG image, as Windows reads them since Vista), for the program's resources.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QtEndian>
#include <cstdio>

#include "ui/Dessins.h"

namespace {

void ajouter_16(QByteArray& octets, quint16 valeur) {
  valeur = qToLittleEndian(valeur);
  octets.append(reinterpret_cast<const char*>(&valeur), sizeof valeur);
}

void ajouter_32(QByteArray& octets, quint32 valeur) {
  valeur = qToLittleEndian(valeur);
  octets.append(reinterpret_cast<const char*>(&valeur), sizeof valeur);
}

bool ecrire_ico(const QString& chemin) {
  const int tailles[] = {16, 24, 32, 48, 64, 256};
  constexpr int nombre = int(sizeof tailles / sizeof tailles[0]);
  QByteArray entete, images;
  ajouter_16(entete, 0);
  ajouter_16(entete, 1);  // an icon, not a cursor
  ajouter_16(entete, nombre);
  quint32 position = 6 + 16 * nombre;
  for (const int taille : tailles) {
    QByteArray png;
    QBuffer tampon(&png);
    if (!tampon.open(QIODevice::WriteOnly) || !orvalis::Image_Icone(taille).save(&tampon, "PNG")) return false;
    entete.append(char(taille == 256 ? 0 : taille));  // 0 stands for 256
    entete.append(char(taille == 256 ? 0 : taille));
    entete.append(char(0));  // no palette
    entete.append(char(0));
    ajouter_16(entete, 1);   // planes
    ajouter_16(entete, 32);  // bits per pixel
    ajouter_32(entete, quint32(png.size()));
    ajouter_32(entete, position);
    position += quint32(png.size());
    images += png;
  }
  QSaveFile fichier(chemin);
  const QByteArray tout = entete + images;
  return fichier.open(QIODevice::WriteOnly) && fichier.write(tout) == tout.size() && fichier.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  const QString chemin = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (argc == 2 && chemin.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive)) return ecrire_ico(chemin) ? 0 : 1;
  if (argc != 3) {
    std::fprintf(stderr, "usage : orvalis-icone FICHIER.png TAILLE | orvalis-icone FICHIER.ico\n");
    return 2;
  }
  const int taille = QString::fromLocal8Bit(argv[2]).toInt();
  if (taille <= 0 || !orvalis::Image_Icone(taille).save(chemin, "PNG")) return 1;
  return 0;
}
