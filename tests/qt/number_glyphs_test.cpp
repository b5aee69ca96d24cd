#include "qt/number_glyphs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <string>
#include <vector>

#include "qt/qt_canvas.h"

namespace kelvane::qt {
namespace {

constexpr int kW = 160, kH = 120;  // pixels, 15 twips each

QFont QtFont(const Font& f) {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(f.Size);
  font.setBold(f.Bold);
  return font;
}

QColor Rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A text or a one-pixel line, drawn on the canvas and, the same way by
// hand, with a plain painter.
struct Drawn {
  float x, y;  // twips
  std::string text;  // empty: a line to (x2, y2)
  int32_t color;
  Font font = {};
  float x2 = 0, y2 = 0;
};

QImage OnCanvas(const std::vector<Drawn>& items) {
  QtCanvas canvas(QSize(kW, kH));
  canvas.Clear(0xFFFFFF);
  for (const Drawn& d : items)
    if (d.text.empty())
      canvas.Line(d.x, d.y, d.x2, d.y2, d.color, 1);
    else
      canvas.Text(d.x, d.y, d.text, d.color, d.font);
  return canvas.Image().copy();
}

QImage WithPlainPainter(const std::vector<Drawn>& items, const QImage& like) {
  QImage plain(kW, kH, QImage::Format_RGB32);
  plain.setDotsPerMeterX(like.dotsPerMeterX());
  plain.setDotsPerMeterY(like.dotsPerMeterY());
  plain.fill(Qt::white);
  QPainter p(&plain);
  for (const Drawn& d : items) {
    if (d.text.empty()) {
      p.setPen(QPen(Rgb(d.color), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
      p.drawLine(std::lround(d.x / 15), std::lround(d.y / 15), std::lround(d.x2 / 15), std::lround(d.y2 / 15));
      continue;
    }
    const QFont font = QtFont(d.font);
    p.setFont(font);
    p.setPen(Rgb(d.color));
    const double ascent = QFontMetricsF(font, &plain).ascent();
    p.drawText(QPointF(std::lround(d.x / 15), std::lround(d.y / 15) + ascent), QString::fromStdString(d.text));
  }
  return plain;
}

void ExpectSamePixels(const std::vector<Drawn>& items, const char* name) {
  const QImage drawn = OnCanvas(items);
  const QImage plain = WithPlainPainter(items, drawn);
  EXPECT_TRUE(drawn == plain) << name;
  if (drawn != plain) {
    drawn.save(QDir::temp().filePath(QString("kelvane_%1_drawn.png").arg(name)));
    plain.save(QDir::temp().filePath(QString("kelvane_%1_plain.png").arg(name)));
  }
}

constexpr int32_t kBlue = 0xFF0000, kRed = 0x0000FF, kBlack = 0;
const Font kNormal{}, kBig{12}, kTitle{16, true}, kBold{8.25f, true};

TEST(NumberGlyphs, NumbersLookAsTheirTextsDrawnWithAPlainPainter) {
  struct Case {
    const char* name;
    std::vector<Drawn> items;
  };
  const std::vector<Case> cases = {
      {"signs_and_marks",
       {{150, 150, " 12 ", kBlue},
        {150, 400, "-37 ", kRed},
        {150, 650, " 0,5 ", kBlack},
        {150, 900, "-1.25E+07 ", kBlack},  // the E is shaped as text
        {900, 150, " 1234567890 ", kBlue},
        {900, 400, "-0.000001 ", kRed}}},
      {"fonts",
       {{100, 100, " 8 ", kBlue, kBig},
        {100, 500, "-42 ", kRed, kTitle},
        {100, 1000, " 3,14 ", kBlack, kBold},
        {1200, 100, " 99 ", kBlue, kNormal},
        {1200, 500, " 99 ", kBlue, kTitle}}},
      {"clipped_at_the_edges",
       {{-200, 600, " 4567 ", kBlue},
        {-20, 800, "-98 ", kRed, kBig},
        {kW * 15 - 150, 600, " 4567 ", kBlue},
        {1000, -90, " 31 ", kRed},
        {1000, kH * 15 - 60, " 31 ", kBlack, kTitle},
        {-2000, 300, " 5 ", kBlue},
        {kW * 15 + 10, 300, " 5 ", kBlue}}},
      // Overlaps where the order of drawing shows: numbers of two colours,
      // a label and lines between them.
      {"order_kept",
       {{300, 300, " 111 ", kBlue},
        {330, 310, " 222 ", kRed},
        {360, 320, "Node 12", kBlue},
        {390, 330, " 333 ", kBlue},
        {0, 350, "", kBlack, {}, 2000, 350},
        {420, 300, " 444 ", kBlue},
        {420, 300, " 444 ", kRed, kBold},
        {0, 420, "", kRed, {}, 2000, 380},
        {450, 310, " 555 ", kRed}}},
  };
  for (const Case& c : cases) ExpectSamePixels(c.items, c.name);
}

// Many overlapping numbers, more than are drawn as one run.
TEST(NumberGlyphs, AModelsWorthOfNumbersLooksAsTheirTexts) {
  std::vector<Drawn> items;
  for (int i = 1; i <= 3000; ++i)
    items.push_back({static_cast<float>(-100 + (i * 37) % 2500), static_cast<float>(-50 + (i * 53) % 1900),
                     (i % 7 ? " " : "-") + std::to_string(i) + " ", i % 5 ? kBlue : kRed});
  ExpectSamePixels(items, "many");
}

// Long runs of one colour and font, drawn in bands by several threads, with
// lines between them that must lie over what came before and under what
// comes after.
TEST(NumberGlyphs, LongRunsOfOneColourLookAsTheirTexts) {
  std::vector<Drawn> items;
  for (int i = 1; i <= 6000; ++i) {
    if (i % 1500 == 0) items.push_back({0, static_cast<float>(i / 4), "", kBlack, {}, kW * 15, kH * 15 - i / 4.0f});
    items.push_back({static_cast<float>(-100 + (i * 37) % 2500), static_cast<float>(-150 + (i * 53) % 2000),
                     (i % 7 ? " " : "-") + std::to_string(i) + " ", i <= 3000 ? kBlue : kRed,
                     i > 4500 ? kBig : kNormal});
  }
  ExpectSamePixels(items, "long_runs");
}

// A resize while long runs are being drawn keeps all of them.
TEST(NumberGlyphs, ResizeKeepsNumbersBeingDrawn) {
  std::vector<Drawn> items;
  for (int i = 1; i <= 3000; ++i)
    items.push_back({static_cast<float>((i * 37) % 2400), static_cast<float>((i * 53) % 1800), " " + std::to_string(i) + " ", kBlue});
  QtCanvas canvas(QSize(kW, kH));
  canvas.Clear(0xFFFFFF);
  for (const Drawn& d : items) canvas.Text(d.x, d.y, d.text, d.color, d.font);
  canvas.Resize(QSize(kW + 40, kH + 30));
  const QImage drawn = canvas.Image().copy(0, 0, kW, kH);
  EXPECT_TRUE(drawn == WithPlainPainter(items, drawn));
}

TEST(NumberGlyphs, WidthsAreThoseQtMeasures) {
  QtCanvas canvas(QSize(kW, kH));
  const QImage& image = canvas.Image();
  for (const Font& f : {kNormal, kBig, kTitle, kBold}) {
    const QFontMetricsF metrics(QtFont(f), &image);
    for (const char* text : {" 12 ", "-7 ", " 0,25 ", " 1234567890 ", "-0.5 ", " "}) {
      EXPECT_EQ(canvas.TextWidth(text, f), static_cast<float>(metrics.horizontalAdvance(text) * 15))
          << text << " at " << f.Size;
    }
  }
}

// The application's font composes numbers from glyphs: the fast way of
// drawing them is taken, not silently left for shaping every text.
TEST(NumberGlyphs, TheApplicationFontHasATable) {
  QImage image(10, 10, QImage::Format_RGB32);
  for (const Font& f : {kNormal, kTitle}) {
    const auto table = NumberGlyphs::For(QtFont(f), &image);
    ASSERT_TRUE(table.has_value()) << f.Size;
    EXPECT_TRUE(table->Holds(" -0123456789., "));
    EXPECT_FALSE(table->Holds(" 1E+07 "));
    EXPECT_FALSE(table->Holds("Node 12"));
  }
}

}  // namespace
}  // namespace kelvane::qt
