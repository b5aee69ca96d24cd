/*
 * Paints the program's two small pictures in code, without loading an image file. AboutBanner()
 * lays down a gradient, a floor line, the lattice and two texts; ProgramIcon() links three dots on
 * a transparent ground. Later strokes cover earlier ones, and the helpers leave their pen, brush
 * or font set on the painter they are given.
 */
#include "qt/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kelvane::qt {

namespace {

// A small lattice hanging from two locked nodes, as the editor draws one.
void DrawLattice(QPainter& p) {
  const QPointF anchors[2] = {{300, 18}, {404, 18}};
  QPointF nodes[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // The middle column hangs lowest: the sine gives about 3, 6 and 3 pixels for columns 0, 1
      // and 2.
      const double sag = 6 * std::sin((c + 0.5) * 1.05);
      nodes[r][c] = QPointF(318 + c * 34 + r * 3, 40 + r * 22 + sag);
    }
  p.setPen(QPen(QColor(40, 40, 40), 1.2));
  p.drawLine(anchors[0], nodes[0][0]);
  p.drawLine(anchors[1], nodes[0][2]);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      if (c < 2) p.drawLine(nodes[r][c], nodes[r][c + 1]);
      if (r < 2) p.drawLine(nodes[r][c], nodes[r + 1][c]);
      if (r < 2 && c < 2) p.drawLine(nodes[r][c], nodes[r + 1][c + 1]);
    }
  // One animator link, highlighted as the editor does.
  p.setPen(QPen(QColor(0, 0, 255), 2));
  p.drawLine(nodes[2][0], nodes[1][1]);
  p.setPen(Qt::black);
  // Drawn before a brush is set, so the anchors stay unfilled squares centred on their points,
  // unlike the nodes.
  for (const QPointF& a : anchors) p.drawRect(QRectF(a.x() - 4, a.y() - 4, 8, 8));
  p.setBrush(QColor(200, 30, 30));
  // The nodes come last so that their discs hide the ends of the links.
  for (auto& row : nodes)
    for (const QPointF& n : row) p.drawEllipse(n, 4, 4);
}

// `at` is the left end of the text's baseline, not its top corner.
void Write(QPainter& p, QPointF at, const char* text, int pixels, bool bold, QColor color) {
  QFont font = p.font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  p.setFont(font);
  p.setPen(color);
  p.drawText(at, text);
}

}  // namespace

QImage AboutBanner() {
  QImage image(431, 110, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 110);
  sky.setColorAt(0, QColor(235, 244, 255));
  sky.setColorAt(1, QColor(255, 255, 255));
  p.fillRect(image.rect(), sky);
  // The floor the structures bounce on.
  p.setPen(QPen(QColor(120, 120, 120), 2));
  p.drawLine(0, 104, 431, 104);
  DrawLattice(p);
  Write(p, QPointF(18, 52), "Kelvane", 40, true, QColor(20, 40, 110));
  Write(p, QPointF(20, 76), "Mass-spring structures in motion", 13, false, QColor(60, 60, 60));
  return image;
}

QIcon ProgramIcon() {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF a(3, 12), b(13, 12), c(8, 3);
  p.setPen(QPen(QColor(30, 30, 30), 1.2));
  p.drawLine(a, b);
  p.drawLine(b, c);
  p.drawLine(c, a);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 30, 30));
  for (const QPointF& n : {a, b, c}) p.drawEllipse(n, 2.6, 2.6);
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace kelvane::qt
