#pragma once
// The windows are laid out in twips (1/1440 inch), turned into pixels at the screen's resolution.
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace orvalis {

inline int twips_x(const QWidget* w, int twips) {
  return static_cast<int>(std::lround(twips * w->logicalDpiX() / 1440.0));
}
inline int twips_y(const QWidget* w, int twips) {
  return static_cast<int>(std::lround(twips * w->logicalDpiY() / 1440.0));
}

// Places the control at left, top, width, height given in twips, inside its parent.
inline void placer(QWidget* w, int gauche, int haut, int largeur, int hauteur) {
  w->setGeometry(twips_x(w, gauche), twips_y(w, haut), twips_x(w, largeur), twips_y(w, hauteur));
}

// Widens the control to its size hint when its text needs more room than the arrangement gave it
// (fonts are wider than those the arrangement was made for); the left edge stays.
inline void elargir_au_texte(QWidget* w) {
  const QSize voulu = w->sizeHint();
  if (voulu.width() > w->width()) w->resize(voulu.width(), w->height());
  if (voulu.height() > w->height()) w->resize(w->width(), voulu.height());
}

}  // namespace orvalis

namespace orvalis {

// The room a push button's caption needs: the text and the style's margins and frame, without the
// minimum size that styles give every button.
inline QSize taille_libelle(const QPushButton* b) {
  const QStyle* s = b->style();
  const int cadre = 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
  return {
      b->fontMetrics().horizontalAdvance(b->text()) + 2 * s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + cadre,
      b->fontMetrics().height() + cadre};
}

// Grows the button when its caption needs more room than the arrangement gave it; the left edge
// stays. A caption that fits keeps the arrangement's size.
inline void elargir_au_libelle(QPushButton* b) {
  b->resize(b->size().expandedTo(taille_libelle(b)));
}

// Where the frame's title needs more height than the arrangement gave it, moves the frame's
// controls down below the title; the frame grows to hold them. Returns how much taller it became.
inline int loger_sous_titre(QGroupBox* cadre) {
  const QList<QWidget*> controles = cadre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  if (controles.isEmpty()) return 0;
  int haut = controles.front()->y();
  for (const QWidget* c : controles) haut = std::min(haut, c->y());
  const int descente = std::max(0, cadre->contentsRect().top() - haut);
  int bas = 0;
  for (QWidget* c : controles) {
    c->move(c->x(), c->y() + descente);
    bas = std::max(bas, c->geometry().bottom() + 1);
  }
  const int hauteur = std::max(cadre->height() + descente, bas + cadre->contentsMargins().bottom());
  const int croissance = hauteur - cadre->height();
  cadre->resize(cadre->width(), hauteur);
  return croissance;
}

}  // namespace orvalis
