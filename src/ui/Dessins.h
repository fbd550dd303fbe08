#pragma once
// The program's pictures, drawn here: the banner of euro banknotes of the main window and the
// program's icon (a euro coin).
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace orvalis {

// A fan of banknotes from 5 to 500 euros, of the given size (432 x 83 in the window's design).
QPixmap Bandeau_Billets(QSize taille);

// The coin, square, with a transparent background.
QImage Image_Icone(int cote);
QIcon Icone_Programme();

}  // namespace orvalis
