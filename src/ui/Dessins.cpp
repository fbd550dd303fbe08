/*
 * Paints the program's pictures with QPainter from proportions of the requested size, so no image
 * file is loaded. The banner is a row of overlapping notes drawn from left to right, each one over
 * the end of the previous one. The icon is one coin painting repeated at several sizes. Both start
 * from a transparent image, so what is not painted lets the background through.
 */
#include "ui/Dessins.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace orvalis {
namespace {

// The colours of the series: grey, red, blue, orange, green, yellow-brown, purple.
constexpr std::array<std::pair<int, QRgb>, 7> Billets = {{
    {5, 0x8C8C8C}, {10, 0xC8504A}, {20, 0x3D6DB5}, {50, 0xE08A2E}, {100, 0x3E9A5A}, {200, 0xC9A23A}, {500, 0x8E5A9E}}};

// The next banknote covers the right part of this one: the value stands on the left, where it
// stays in view.
void dessiner_billet(QPainter& p, const QRectF& r, qreal visible, int valeur, const QColor& teinte) {
  // All sizes follow from the height h; visible is the width left uncovered by the next note, and
  // it places the gateway and the texts.
  const qreal h = r.height();
  QLinearGradient fond(r.topLeft(), r.bottomRight());
  fond.setColorAt(0, teinte.lighter(170));
  fond.setColorAt(1, teinte.lighter(125));
  p.setPen(QPen(teinte.darker(160), 1));
  p.setBrush(fond);
  p.drawRoundedRect(r, h * 0.06, h * 0.06);
  // A gateway, as on the notes of the series, and the circle of twelve stars.
  const QRectF arche(r.left() + visible * 0.55, r.top() + h * 0.3, h * 0.42, h * 0.55);
  QPainterPath chemin;
  chemin.moveTo(arche.bottomLeft());
  chemin.lineTo(arche.left(), arche.top() + arche.width() / 2);
  // Qt counts angles counterclockwise from three o'clock: from 180, a sweep of -180 passes over
  // the top and ends on the right side, where the next line goes down.
  chemin.arcTo(QRectF(arche.left(), arche.top(), arche.width(), arche.width()), 180, -180);
  chemin.lineTo(arche.bottomRight());
  chemin.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(teinte.darker(110));
  p.drawPath(chemin);
  p.setBrush(QColor(245, 210, 60));
  const QPointF centre(r.right() - h * 0.42, r.top() + h * 0.4);
  for (int k = 0; k < 12; ++k) {
    const qreal a = k * 3.14159265358979 / 6;
    p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * h * 0.2, h * 0.03, h * 0.03);
  }
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(static_cast<int>(h * 0.3));
  p.setFont(f);
  p.setPen(teinte.darker(200));
  p.drawText(QRectF(r.left() + h * 0.08, r.top() + h * 0.05, visible, h * 0.4), Qt::AlignLeft | Qt::AlignVCenter,
             QString::number(valeur));
  f.setPixelSize(static_cast<int>(h * 0.14));
  p.setFont(f);
  p.drawText(QRectF(r.left() + h * 0.08, r.bottom() - h * 0.26, visible, h * 0.2), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("EURO"));
}

}  // namespace

QPixmap Bandeau_Billets(QSize taille) {
  QPixmap image(taille);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal h = taille.height() * 0.86, l = h * 1.9;
  // The first note starts at 1 and the last ends 1 pixel before the right edge. For 432 x 83, h is
  // 71.4 and l 135.6, so pas is (432 - 135.6 - 2) / 6, about 49, and the last note runs from 295.4
  // to 431.
  const qreal pas = (taille.width() - l - 2) / static_cast<qreal>(Billets.size() - 1);
  for (size_t k = 0; k < Billets.size(); ++k) {
    const qreal x = 1 + pas * static_cast<qreal>(k);
    const qreal y = (k % 2 == 0) ? 1 : taille.height() - h - 1;
    const qreal visible = k + 1 < Billets.size() ? pas : l;
    dessiner_billet(p, QRectF(x, y, l, h), visible, Billets[k].first, QColor(Billets[k].second));
  }
  return image;
}

QImage Image_Icone(int cote) {
  QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal c = cote;
  QRadialGradient or_(QPointF(c * 0.38, c * 0.35), c * 0.6);
  or_.setColorAt(0, QColor(255, 236, 150));
  or_.setColorAt(1, QColor(196, 150, 40));
  p.setPen(QPen(QColor(130, 95, 20), c * 0.03));
  p.setBrush(or_);
  // The pen straddles the outline: the rim reaches 0.015 c beyond the ellipse and stays within the
  // 0.04 c margin.
  p.drawEllipse(QRectF(c * 0.04, c * 0.04, c * 0.92, c * 0.92));
  p.setPen(QPen(QColor(150, 110, 25), c * 0.02));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(c * 0.13, c * 0.13, c * 0.74, c * 0.74));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(static_cast<int>(c * 0.56));
  p.setFont(f);
  p.setPen(QColor(110, 75, 10));
  p.drawText(QRectF(0, 0, c, c * 0.98), Qt::AlignCenter, QStringLiteral("€"));
  return image;
}

QIcon Icone_Programme() {
  QIcon icone;
  // Each size is painted afresh rather than scaled, which keeps the rim and the sign in
  // proportion.
  for (int cote : {16, 24, 32, 48, 64, 128, 256}) icone.addPixmap(QPixmap::fromImage(Image_Icone(cote)));
  return icone;
}

}  // namespace orvalis
