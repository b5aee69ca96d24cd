/*
 * Draws toolbar glyphs in code and hands them out as images or icons. A key selects a drawing
 * function from a table; ToolbarImage runs it on a silver 16 x 16 image and then turns the
 * remaining silver transparent, and ToolbarIcon wraps the result. Small helpers set pen and brush
 * on the shared painter, and what they set stays in force for the shapes that follow. The order of
 * drawing matters too, as later shapes cover earlier ones. Images are drawn afresh on each call;
 * just the table is kept.
 */
#include "qt/toolbar_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>
#include <cmath>
#include <map>

namespace kelvane::qt {

namespace {

// Glyphs are drawn pixel by pixel, without smoothing, on silver; every
// pixel left silver becomes transparent.
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr int kSize = 16;

const QColor kInk(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 64, 208);
const QColor kGreen(0, 150, 0);
const QColor kDarkGreen(0, 90, 0);
const QColor kRed(210, 0, 0);
const QColor kOrange(240, 150, 0);
const QColor kYellow(255, 220, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(110, 110, 110);

using Glyph = void (*)(QPainter&);

// Flat caps end a thick line at its end points instead of half a width beyond, and mitred joins
// keep corners sharp at this size.
void Pen(QPainter& p, const QColor& c, int width = 1) {
  QPen pen(c);
  pen.setWidth(width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
}

void Fill(QPainter& p, const QColor& c) { p.setBrush(c); }

// Leaves the outline pen and the fill brush set on the painter, so a shape drawn afterwards must
// set its own if it needs others.
void Polygon(QPainter& p, std::initializer_list<QPoint> points, const QColor& fill, const QColor& outline) {
  Pen(p, outline);
  Fill(p, fill);
  p.drawPolygon(QPolygon(QList<QPoint>(points)));
}

// Covers exactly w by h pixels and ignores pen and brush, unlike drawRect, whose one-pixel outline
// makes it a pixel larger each way.
void Box(QPainter& p, int x, int y, int w, int h, const QColor& fill) { p.fillRect(x, y, w, h, fill); }

void Letters(QPainter& p, const char* text, int pixelSize, const QColor& color) {
  QFont font("DejaVu Sans");
  font.setPixelSize(pixelSize);
  font.setBold(true);
  // Smoothed letters would blend ink with silver, and those mixed pixels would not be cleared
  // later but stay as a fringe.
  font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
  Pen(p, color);
  p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// A sheet of paper with a folded corner.
void Page(QPainter& p, int left, int right) {
  // With left 3 and right 13 the top edge runs from 3 to 10 and the corner is cut down to (13, 4).
  // The two lines after it draw the fold along x = 10 and y = 4.
  Polygon(p, {{left, 1}, {right - 3, 1}, {right, 4}, {right, 14}, {left, 14}}, kWhite, kInk);
  Pen(p, kInk);
  p.drawLine(right - 3, 1, right - 3, 4);
  p.drawLine(right - 3, 4, right, 4);
}

// A thick arrow pointing up, turned by `quarterTurns` clockwise.
void MoveArrow(QPainter& p, int quarterTurns) {
  // Moves the glyph's centre to the origin, turns, and moves back. With one quarter turn the tip
  // at (8, 1) lands on (15, 8), so the arrow points right.
  p.translate(8, 8);
  p.rotate(90.0 * quarterTurns);
  p.translate(-8, -8);
  Polygon(p, {{8, 1}, {14, 7}, {10, 7}, {10, 14}, {6, 14}, {6, 7}, {2, 7}}, kOrange, kInk);
  // Shapes drawn later would otherwise be turned as well.
  p.resetTransform();
}

// An arc travelling clockwise round (cx, cy) that ends at `endDegrees`
// (counter-clockwise from 3 o'clock), with its head there.
void ClockwiseArrow(QPainter& p, const QColor& c, double cx, double cy, double r, double endDegrees,
                    double spanDegrees) {
  Pen(p, c, 2);
  p.setBrush(Qt::NoBrush);
  // Qt counts arcs in sixteenths of a degree and runs them counter-clockwise, so the arc is drawn
  // from its head back to its tail. An end of 50 with a span of 290 runs to 340 and leaves a gap
  // of 70 degrees.
  p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), static_cast<int>(endDegrees * 16),
            static_cast<int>(spanDegrees * 16));
  const double a = endDegrees * M_PI / 180;
  // The sine is subtracted because y grows downwards on the screen.
  const QPointF end(cx + r * std::cos(a), cy - r * std::sin(a));
  // The direction of travel at the end point: at 0 degrees, 3 o'clock, it is (0, 1), straight
  // down.
  const QPointF ahead(std::sin(a), std::cos(a));  // clockwise on the screen
  const QPointF side(-ahead.y(), ahead.x());
  Pen(p, c);
  p.setBrush(c);
  // The tip lies 3.5 pixels beyond the arc's end and the base half a pixel before it, 7 pixels
  // wide, so the head covers the blunt end of the line.
  p.drawPolygon(QPolygonF({end + ahead * 3.5, end - ahead * 0.5 + side * 3.5, end - ahead * 0.5 - side * 3.5}));
}

const std::map<std::string, Glyph>& Glyphs() {
  // Built on the first call and kept. The lambdas capture nothing, which lets them convert to
  // plain function pointers. Each key must be listed once, as a map would keep just one of two
  // equal entries.
  static const std::map<std::string, Glyph> glyphs = {
      // Project commands.
      {"blank", [](QPainter& p) { Page(p, 3, 13); }},
      {"save",
       [](QPainter& p) {
         Pen(p, kInk);
         Fill(p, kNavy);
         // With its outline the square covers pixels 1 to 14, and the boxes that follow lie inside
         // it.
         p.drawRect(1, 1, 13, 13);
         Box(p, 4, 2, 8, 5, kWhite);
         Box(p, 4, 10, 8, 4, kGrey);
         Box(p, 9, 11, 2, 2, kNavy);
       }},
      {"refresh", [](QPainter& p) { ClockwiseArrow(p, kGreen, 7.5, 8, 5.5, 50, 290); }},
      // Run control.
      {"start", [](QPainter& p) { Polygon(p, {{4, 2}, {12, 8}, {4, 14}}, kGreen, kDarkGreen); }},
      {"reset",
       [](QPainter& p) {
         Box(p, 2, 3, 2, 11, kBlue);
         Polygon(p, {{13, 3}, {5, 8}, {13, 13}}, kBlue, kNavy);
       }},
      {"slow",
       [](QPainter& p) {
         // A snail: shell with a spiral on a long body.
         Box(p, 1, 12, 14, 2, kDarkGreen);
         Box(p, 0, 10, 3, 3, kDarkGreen);
         Pen(p, kDarkGreen);
         p.drawLine(0, 10, 0, 6);
         p.drawLine(2, 10, 3, 6);
         Pen(p, kInk);
         Fill(p, kOrange);
         // Drawn after the body, because its lowest part overlaps the body's top row.
         p.drawEllipse(6, 3, 9, 9);
         // Without a brush the inner ring leaves the orange inside it as it is.
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(8, 5, 5, 5);
         Box(p, 10, 7, 2, 2, kInk);
       }},
      {"one",
       [](QPainter& p) {
         Polygon(p, {{2, 2}, {10, 8}, {2, 14}}, kGreen, kDarkGreen);
         Box(p, 11, 2, 3, 13, kInk);
       }},
      {"sinewave",
       [](QPainter& p) {
         Pen(p, kBlue, 2);
         QPolygon wave;
         // One full period over 14 columns: x = 1 and x = 14 both give y = 8, and x = 4 gives 3,
         // near the crest, since subtracting the sine lifts the curve.
         for (int x = 1; x <= 14; ++x)
           wave << QPoint(x, static_cast<int>(std::lround(8 - 5 * std::sin((x - 1) / 13.0 * 2 * M_PI))));
         p.drawPolyline(wave);
       }},
      // Editing commands.
      {"deletered",
       [](QPainter& p) {
         Pen(p, kRed, 3);
         p.drawLine(3, 3, 12, 12);
         p.drawLine(12, 3, 3, 12);
       }},
      {"duplicate",
       [](QPainter& p) {
         Pen(p, kInk);
         Fill(p, kWhite);
         p.drawRect(1, 1, 9, 9);
         Fill(p, kYellow);
         // Covers pixels 5 to 14 and so hides the lower right part of the white square, which
         // reaches to 10.
         p.drawRect(5, 5, 9, 9);
       }},
      {"shoot",
       [](QPainter& p) {
         // A cannon aimed up and right, with its ball.
         Pen(p, QColor(70, 70, 70), 5);
         p.drawLine(4, 11, 10, 5);
         Pen(p, kInk);
         Fill(p, QColor(140, 80, 20));
         // Laid over the lower end of the barrel, so it has to come after it.
         p.drawEllipse(1, 9, 6, 6);
         Fill(p, kInk);
         p.drawEllipse(11, 0, 4, 4);
       }},
      {"uphand", [](QPainter& p) { MoveArrow(p, 0); }},
      {"righthand", [](QPainter& p) { MoveArrow(p, 1); }},
      {"downhand", [](QPainter& p) { MoveArrow(p, 2); }},
      {"lefthand", [](QPainter& p) { MoveArrow(p, 3); }},
      {"full",
       [](QPainter& p) {
         // Cross-hairs on the centre.
         Pen(p, kRed);
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(2, 2, 11, 11);
         // The four lines stop at 5 and start again at 10, which leaves the middle open for the
         // single dot.
         p.drawLine(7, 0, 7, 5);
         p.drawLine(7, 10, 7, 15);
         p.drawLine(0, 7, 5, 7);
         p.drawLine(10, 7, 15, 7);
         Box(p, 7, 7, 1, 1, kRed);
       }},
      {"rotate",
       [](QPainter& p) {
         // A block with an arrow turning round its corner.
         Pen(p, kInk);
         Fill(p, kWhite);
         p.drawRect(1, 7, 7, 7);
         // The arc is centred inside the block and ends just below 3 o'clock, near (12.5, 10.7).
         // The head points down from there to about y = 14, still within the image.
         ClockwiseArrow(p, kBlue, 5, 10, 7.5, -5, 105);
       }},
      {"plus",
       [](QPainter& p) {
         Box(p, 6, 2, 4, 12, kGreen);
         Box(p, 2, 6, 12, 4, kGreen);
       }},
      {"minus", [](QPainter& p) { Box(p, 2, 6, 12, 4, kRed); }},
      {"flagred",
       [](QPainter& p) {
         // The pole fills columns 3 and 4, and the flag begins at column 5 beside it.
         Box(p, 3, 1, 2, 14, kInk);
         Polygon(p, {{5, 1}, {14, 5}, {5, 9}}, kRed, kRed);
       }},
      {"plusn", [](QPainter& p) { Letters(p, "+N", 10, kNavy); }},
      {"plusl", [](QPainter& p) { Letters(p, "+L", 10, kNavy); }},
      // Display switches.
      {"data",
       [](QPainter& p) {
         Page(p, 2, 13);
         // The first line is 5 pixels wide, not 8, so that it ends at column 8, short of the fold
         // at column 10.
         for (int y : {4, 6, 8, 10, 12}) Box(p, 4, y, y == 4 ? 5 : 8, 1, kInk);
       }},
      {"data2",
       [](QPainter& p) {
         Pen(p, kInk);
         Fill(p, kWhite);
         // Takes the whole width, columns 0 to 15, as the outline adds the last one.
         p.drawRect(0, 5, 15, 5);
         Box(p, 2, 7, 12, 2, kBlue);
       }},
      {"pound",
       [](QPainter& p) {
         Pen(p, kInk, 2);
         // The upper ends lie two pixels to the right of the lower ones, which gives the slant.
         p.drawLine(6, 1, 4, 15);
         p.drawLine(12, 1, 10, 15);
         p.drawLine(1, 5, 15, 5);
         p.drawLine(1, 11, 15, 11);
       }},
      {"pencil",
       [](QPainter& p) {
         Polygon(p, {{11, 1}, {14, 4}, {5, 13}, {2, 10}}, kYellow, kInk);
         // Shares the edge from (2, 10) to (5, 13) with the shaft above, so the two parts meet
         // without a gap.
         Polygon(p, {{2, 10}, {5, 13}, {1, 14}}, QColor(230, 180, 130), kInk);
         Box(p, 1, 14, 1, 1, kInk);
       }},
      {"same",
       [](QPainter& p) {
         Box(p, 2, 4, 12, 3, kInk);
         Box(p, 2, 9, 12, 3, kInk);
       }},
      {"ball",
       [](QPainter& p) {
         Pen(p, kNavy);
         Fill(p, kBlue);
         p.drawEllipse(2, 2, 11, 11);
         Box(p, 5, 5, 2, 2, kWhite);
       }},
      {"link",
       [](QPainter& p) {
         Pen(p, kInk, 2);
         p.drawLine(3, 12, 12, 3);
         Pen(p, kInk);
         Fill(p, kBlue);
         // The discs come last to cover the ends of the thick line.
         p.drawEllipse(0, 10, 5, 5);
         p.drawEllipse(10, 0, 5, 5);
       }},
      {"chaing",
       [](QPainter& p) {
         Pen(p, kGreen, 2);
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(1, 4, 8, 7);
         Pen(p, kDarkGreen, 2);
         // The rings overlap in columns 7 to 9, and with no brush the first shows through the
         // second.
         p.drawEllipse(7, 4, 8, 7);
       }},
      {"face",
       [](QPainter& p) {
         Pen(p, kInk);
         Fill(p, kYellow);
         p.drawEllipse(1, 1, 13, 13);
         Box(p, 5, 5, 2, 2, kInk);
         Box(p, 9, 5, 2, 2, kInk);
         p.setBrush(Qt::NoBrush);
         // From 200 degrees counter-clockwise to 340 the arc passes 270, the lowest point, and so
         // curves as a smile.
         p.drawArc(QRect(4, 5, 8, 6), 200 * 16, 140 * 16);
       }},
      {"grid",
       [](QPainter& p) {
         for (int x : {1, 5, 9, 13})
           for (int y : {1, 5, 9, 13}) Box(p, x, y, 2, 2, kInk);
       }},
      {"snap",
       [](QPainter& p) {
         // A magnet.
         Pen(p, kRed, 4);
         // A brush left set would fill the open path between the two arms.
         p.setBrush(Qt::NoBrush);
         QPainterPath u;
         u.moveTo(4, 1);
         u.lineTo(4, 8);
         // Starts at 180 degrees, which is (4, 8), where the left arm ends, and runs through the
         // bottom to (12, 8), where the right arm begins.
         u.arcTo(QRectF(4, 4, 8, 8), 180, 180);
         u.lineTo(12, 1);
         p.drawPath(u);
         // The 4-pixel pen centred on x = 4 fills columns 2 to 5, so this box whitens exactly the
         // end of that arm.
         Box(p, 2, 0, 4, 3, kWhite);
         Box(p, 10, 0, 4, 3, kWhite);
       }},
      // On-line services.
      {"info",
       [](QPainter& p) {
         Pen(p, kNavy);
         Fill(p, kBlue);
         p.drawEllipse(1, 1, 13, 13);
         Box(p, 7, 3, 2, 2, kWhite);
         Box(p, 7, 6, 2, 6, kWhite);
       }},
      {"email",
       [](QPainter& p) {
         Pen(p, kInk);
         Fill(p, kWhite);
         p.drawRect(1, 3, 13, 10);
         // Both lines run from a top corner to (8, 9), forming the flap.
         p.drawLine(1, 3, 8, 9);
         p.drawLine(14, 3, 8, 9);
       }},
      // The settings toolbar: world values by their initials.
      {"g", [](QPainter& p) { Letters(p, "g", 14, kNavy); }},
      {"f", [](QPainter& p) { Letters(p, "f", 14, kNavy); }},
      {"v", [](QPainter& p) { Letters(p, "v", 14, kNavy); }},
      {"w", [](QPainter& p) { Letters(p, "w", 14, kNavy); }},
      {"b", [](QPainter& p) { Letters(p, "b", 14, kNavy); }},
      {"t", [](QPainter& p) { Letters(p, "t", 14, kNavy); }},
      {"r", [](QPainter& p) { Letters(p, "r", 14, kNavy); }},
      {"c", [](QPainter& p) { Letters(p, "c", 14, kNavy); }},
      {"m", [](QPainter& p) { Letters(p, "m", 14, kRed); }},
      {"k", [](QPainter& p) { Letters(p, "k", 14, kDarkGreen); }},
      {"a", [](QPainter& p) { Letters(p, "a", 14, kDarkGreen); }},
      {"vxo", [](QPainter& p) { Letters(p, "Vx", 10, kRed); }},
      {"vyo", [](QPainter& p) { Letters(p, "Vy", 10, kRed); }},
      {"lock",
       [](QPainter& p) {
         Pen(p, kInk, 2);
         p.setBrush(Qt::NoBrush);
         // Just the upper half of the ellipse, ending at y = 6. The two lines carry it down to 8,
         // and the body drawn later covers their ends.
         p.drawArc(QRect(4, 1, 8, 10), 0, 180 * 16);
         p.drawLine(4, 6, 4, 8);
         p.drawLine(12, 6, 12, 8);
         Pen(p, kInk);
         Fill(p, QColor(220, 170, 0));
         p.drawRect(2, 7, 12, 8);
         Box(p, 7, 10, 2, 3, kInk);
       }},
      {"color",
       [](QPainter& p) {
         Box(p, 1, 1, 7, 7, kRed);
         Box(p, 8, 1, 7, 7, kGreen);
         Box(p, 1, 8, 7, 7, kBlue);
         Box(p, 8, 8, 7, 7, kYellow);
       }},
      {"direction",
       [](QPainter& p) {
         // An angle opened from the horizontal.
         Box(p, 1, 13, 14, 2, kInk);
         Pen(p, kRed, 2);
         p.drawLine(2, 13, 11, 4);
         // Covers the line's upper end at (11, 4), so it is drawn after it.
         Polygon(p, {{14, 1}, {13, 7}, {8, 2}}, kRed, kRed);
         Pen(p, kInk);
         p.setBrush(Qt::NoBrush);
         // The rectangle is centred on (2, 13), the start of the red line, with a radius of 6.
         // That line rises 9 over 9 pixels, so 45 degrees spans the angle exactly.
         p.drawArc(QRect(-4, 7, 12, 12), 0, 45 * 16);
       }},
      {"magnitude",
       [](QPainter& p) {
         // A fast arrow with speed lines.
         Box(p, 4, 7, 7, 3, kRed);
         // The base at x = 10 touches the shaft, and the tip at y = 8 lies on the shaft's middle
         // row.
         Polygon(p, {{15, 8}, {10, 3}, {10, 13}}, kRed, kRed);
         Box(p, 0, 4, 4, 1, kInk);
         Box(p, 0, 8, 3, 1, kInk);
         Box(p, 0, 12, 4, 1, kInk);
       }},
  };
  return glyphs;
}

}  // namespace

QImage ToolbarImage(const std::string& imageKey) {
  const auto it = Glyphs().find(imageKey);
  // Looked up with find, as the table is constant and an unknown key must not add an entry.
  if (it == Glyphs().end()) return {};
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(kSilver);
  {
    // The inner block ends the painter before the pixels are read and changed below.
    QPainter p(&image);
    // Smoothed edges would be mixtures with silver that the exact comparison below would miss.
    p.setRenderHint(QPainter::Antialiasing, false);
    it->second(p);
  }
  for (int y = 0; y < kSize; ++y) {
    // In this format a pixel is one QRgb with plain alpha, so it can be compared with the opaque
    // silver directly. A glyph that used this very silver as ink would get holes there.
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kSize; ++x)
      if (line[x] == kSilver) line[x] = qRgba(0, 0, 0, 0);
  }
  return image;
}

QIcon ToolbarIcon(const std::string& imageKey) {
  const QImage image = ToolbarImage(imageKey);
  if (image.isNull()) return {};
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace kelvane::qt
