#pragma once
// The small windows open in the middle of the screen, whatever window opened them.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orvalis {

inline void centrer_sur_ecran(QWidget* fenetre) {
  const QScreen* ecran = fenetre->screen() != nullptr ? fenetre->screen() : QGuiApplication::primaryScreen();
  if (ecran == nullptr) return;
  const QRect zone = ecran->geometry();
  fenetre->move(zone.x() + (zone.width() - fenetre->width()) / 2, zone.y() + (zone.height() - fenetre->height()) / 2);
}

}  // namespace orvalis
