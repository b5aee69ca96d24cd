/*
 * Checks QtCanvas by the pixels it leaves in its image. Most tests draw through app.ui.picS, which
 * takes twips and passes the work to the canvas, at 15 twips to the pixel; they then read single
 * pixels or whole pictures back with canvas.Image(). Some go through the scene code instead
 * (DisplayScene, DisplayGrid, ShowImages), so a node or link added to app.model must end up as the
 * expected colours. Where a whole picture is judged, a second one is built the plain way and the
 * two must be equal.
 */
#include "qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>

#include "app/kelvane.h"
#include "app/new_items.h"
#include "display/colors.h"
#include "display/grid.h"
#include "display/scene.h"
#include "display/sprites.h"
#include "qt/sprite_pictures.h"

namespace kelvane::qt {
namespace {

// The same colour as the BackColor 0x403020 set below: 0x20 red, 0x30 green, 0x40 blue, since
// picture colours keep red in the low byte and QRgb keeps it in the third.
constexpr QRgb kBack = qRgb(0x20, 0x30, 0x40);

// A 200 x 150 pixel drawing area (3000 x 2250 twips) with one Qt canvas.
class QtCanvasTest : public ::testing::Test {
 protected:
  QtCanvasTest() : canvas(QSize(200, 150), TwipsPerPixel{}, &sprites) {
    app.ui.picS.canvas = &canvas;
    app.ui.picS.Width = 3000;
    app.ui.picS.Height = 2250;
    app.ui.picS.BackColor = 0x403020;  // red in the low byte
    app.ui.picS.Cls();
  }
  // The alpha byte is forced to 255 because qRgb() sets it so; without this, equal colours could
  // compare as different.
  QRgb Pixel(int x, int y) { return canvas.Image().pixel(x, y) | 0xFF000000u; }
  // Returns the new node's index, which is the table's upper bound after the push.
  int32_t AddNode(int32_t x, int32_t y, int32_t color) {
    NodeRecord n = NewNode(app, x, y);
    n.color = color;
    app.model.Nodes.push_back(n);
    return UBound(app.model.Nodes);
  }

  // The order of the members matters: canvas takes the address of sprites in the constructor, so
  // sprites is built before it and destroyed after it.
  Kelvane app;
  QtSpritePictures sprites;
  QtCanvas canvas;
};

// 1440 twips to the inch over 96 dots to the inch gives 15.
TEST_F(QtCanvasTest, ScreenHas15TwipsPerPixelAt96Dpi) {
  const TwipsPerPixel t = ScreenTwipsPerPixel();
  EXPECT_DOUBLE_EQ(t.x, 15);
  EXPECT_DOUBLE_EQ(t.y, 15);
}

TEST_F(QtCanvasTest, GridDotNodeDiscAndBarrierPen) {
  app.ui.Toolbar1.SetValue("grid", 1);
  AddNode(1500, 1500, 0x0000C0);  // pixel (100, 100), radius 4 pixels
  const int32_t a = AddNode(300, 1800, 0), b = AddNode(2700, 1800, 0);  // y = 120 pixels
  app.ui.Toolbar1.SetValue("ball", 0);
  DisplayScene(app, -1, -1);
  EXPECT_EQ(Pixel(0, 0), kBack);
  EXPECT_EQ(Pixel(17, 17), qRgb(220, 220, 220));  // the dot at 250, 250 twips
  // Pixel 25 is 375 twips, halfway between the dots at 250 and 500.
  EXPECT_EQ(Pixel(25, 25), kBack);

  app.ui.Toolbar1.SetValue("ball", 1);
  LinkRecord l;
  l.Used = true;
  l.N1 = a;
  l.N2 = b;
  l.Barrier = true;
  app.model.Links.push_back(l);
  DisplayScene(app, -1, -1);
  // The node: filled in its colour, outlined in black, crisp at the edge.
  EXPECT_EQ(Pixel(100, 100), qRgb(0xC0, 0, 0));
  EXPECT_EQ(Pixel(102, 100), qRgb(0xC0, 0, 0));
  // Radius 4 puts the outline at 100 + 4 across and 100 - 4 up; 102 is still fill and 106 is
  // already background.
  EXPECT_EQ(Pixel(104, 100), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(100, 96), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(106, 100), kBack);
  // The barrier: 4 pixels wide in red.
  for (int y = 118; y <= 121; ++y) EXPECT_EQ(Pixel(60, y), qRgb(255, 0, 0)) << y;
  // The pen covers rows 118 to 121 around y = 120; these two rows lie clear of it.
  EXPECT_EQ(Pixel(60, 116), kBack);
  EXPECT_EQ(Pixel(60, 123), kBack);
}

TEST_F(QtCanvasTest, DrawingPersistsUntilCleared) {
  app.ui.picS.FillColor = 0x00FF00;
  app.ui.picS.Box(150, 150, 450, 450, 0xFF0000);
  // A deep copy, so the line drawn next must not show in it: at (100, 100) it keeps the background
  // while the canvas turns white.
  const QImage first = canvas.Image().copy();
  app.ui.picS.Line(0, 1500, 3000, 1500, 0xFFFFFF);
  EXPECT_EQ(Pixel(20, 20), qRgb(0, 255, 0));  // still there under the later line
  EXPECT_EQ(Pixel(10, 10), qRgb(0, 0, 255));
  EXPECT_EQ(Pixel(100, 100), qRgb(255, 255, 255));
  EXPECT_EQ(first.pixel(100, 100) | 0xFF000000u, kBack);
  app.ui.picS.Cls();
  EXPECT_EQ(Pixel(20, 20), kBack);
}

TEST_F(QtCanvasTest, ChangedIsCalledOncePerDrawingBetweenReads) {
  // The fixture's Cls has already drawn. Reading the image first makes the next drawing the first
  // one since a read, which is the one that calls Changed.
  canvas.Image();
  int changes = 0;
  canvas.Changed = [&] { ++changes; };
  app.ui.picS.Line(0, 0, 100, 100, 0);
  app.ui.picS.Line(0, 0, 200, 100, 0);
  EXPECT_EQ(changes, 1);
  canvas.Image();
  app.ui.picS.PSet(10, 10, 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(QtCanvasTest, TextIsDrawnBelowAndRightOfItsPositionAndMeasuredInTwips) {
  Picture& pic = app.ui.picS;
  pic.ForeColor = 0xFFFFFF;
  pic.CurrentX = 300;
  pic.CurrentY = 300;
  const float width = pic.TextWidth("Kelvane");
  const float height = pic.TextHeight("Kelvane");
  EXPECT_GT(width, 300);
  EXPECT_LT(width, 1500);
  EXPECT_GT(height, 120);  // 8.25 points is about 11 pixels
  EXPECT_LT(height, 300);
  pic.Print("Kelvane");
  // Print moves CurrentY down by one line, exactly the height that TextHeight gave.
  EXPECT_EQ(pic.CurrentY, 300 + height);
  const QImage& image = canvas.Image();
  int lit = 0, litOutside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) | 0xFF000000u) == kBack) continue;
      // In pixels: the text starts at 300 / 15 = 20 and spans its measured size, with one spare
      // pixel on the right.
      const bool inside = x >= 20 && x <= 20 + width / 15 + 1 && y >= 20 && y <= 20 + height / 15;
      (inside ? lit : litOutside) += 1;
    }
  EXPECT_GT(lit, 20);
  EXPECT_EQ(litOutside, 0);
  pic.FontSize = 16;
  pic.FontBold = true;
  // 16 points is 1.94 times 8.25, so 1.8 leaves room for rounding of the glyph widths.
  EXPECT_GT(pic.TextWidth("Kelvane"), 1.8 * width);
}

// Draws only the texts, on a Qt canvas, and keeps them.
class TextKeeper : public NullCanvas {
 public:
  // The position is in twips. The text is copied, since the string_view passed to Text() need not
  // outlive the call.
  struct Printed {
    float x, y;
    std::string text;
    int32_t color;
    Font font;
  };
  explicit TextKeeper(QtCanvas& canvas) : c(canvas) {}
  void Clear(int32_t back) override { c.Clear(back); }
  void Text(float x, float y, std::string_view text, int32_t color, const Font& font) override {
    printed.push_back({x, y, std::string(text), color, font});
    c.Text(x, y, text, color, font);
  }
  // Measured by the Qt canvas, so that code placing texts by their size works with the sizes they
  // are drawn at.
  float TextWidth(std::string_view text, const Font& font) override { return c.TextWidth(text, font); }
  float TextHeight(std::string_view text, const Font& font) override { return c.TextHeight(text, font); }

  QtCanvas& c;
  std::vector<Printed> printed;
};

// The overlays of a small model, every table with rows, on the Qt canvas
// and the same texts drawn one by one with a plain QPainter.
TEST(QtCanvasOverlays, LookAsTheirTextsDrawnWithAPlainPainter) {
  constexpr int kW = 640, kH = 480;
  Kelvane app;
  QtCanvas canvas(QSize(kW, kH));
  TextKeeper keeper(canvas);
  app.ui.picS.canvas = &keeper;
  app.ui.picS.Width = kW * 15;
  app.ui.picS.Height = kH * 15;
  app.DecimalSeparator = ',';
  for (int i = 0; i < 12; ++i) app.model.Nodes.push_back(NewNode(app, 600 + 700 * (i % 4), 700 + 900 * (i / 4)));
  // Eleven links chain node i to node i + 1. Link 3, for one, is an animator with force -0.75 and
  // angle 37.5, and is also the selected link.
  for (int i = 1; i < 12; ++i) {
    LinkRecord l;
    l.Used = true;
    l.N1 = i;
    l.N2 = i + 1;
    l.k = 5;
    l.Force = -0.25f * i;
    l.RestLength = l.CurrentLength = 700;
    l.Animator = i % 3 == 0;
    l.Angle = 12.5f * i;
    app.model.Links.push_back(l);
  }
  app.model.Nodes[4].Rotate = -2.5f;
  app.model.Nodes[5].Mass = 0.5f;
  app.sel.iSel = 2;
  app.sel.iSelLink = 3;
  app.run.ProjectTitle = "Kelvane";
  app.ui.menu.mnuDisplayTitle.Checked = true;
  for (const char* key : {"numbers", "data", "simple"}) app.ui.Toolbar1.SetValue(key, 1);
  DisplayScene(app, -1, -1);
  // Guards the comparison below, which two blank pictures would also pass.
  ASSERT_GT(keeper.printed.size(), 100u);

  QImage plain(kW, kH, QImage::Format_RGB32);
  // Point sizes become pixels through the image's resolution, so both images need the same one.
  plain.setDotsPerMeterX(canvas.Image().dotsPerMeterX());
  plain.setDotsPerMeterY(canvas.Image().dotsPerMeterY());
  plain.fill(Qt::white);
  {
    QPainter p(&plain);
    for (const TextKeeper::Printed& t : keeper.printed) {
      QFont font = QGuiApplication::font();
      font.setPointSizeF(t.font.Size);
      font.setBold(t.font.Bold);
      p.setFont(font);
      p.setPen(QColor(t.color & 0xFF, (t.color >> 8) & 0xFF, (t.color >> 16) & 0xFF));
      const double ascent = QFontMetricsF(font, &plain).ascent();
      // Positions are rounded to whole pixels: 700 twips is 46.67, so 47. drawText() takes the
      // baseline, hence the ascent added to the top edge.
      p.drawText(QPointF(std::lround(t.x / 15), std::lround(t.y / 15) + ascent), QString::fromStdString(t.text));
    }
  }
  const QImage& drawn = canvas.Image();
  EXPECT_TRUE(drawn == plain);
  if (drawn != plain) {
    drawn.save(QDir::temp().filePath("kelvane_overlays_drawn.png"));
    plain.save(QDir::temp().filePath("kelvane_overlays_plain.png"));
  }
}

TEST_F(QtCanvasTest, SpritesArePaintedAtTheirOwnSizeCentredOnTheNode) {
  QTemporaryDir dir;
  QImage picture(10, 6, QImage::Format_RGB32);
  picture.fill(qRgb(1, 200, 3));
  const QString file = dir.filePath("one.png");
  ASSERT_TRUE(picture.save(file));
  const QString text = dir.filePath("notes.txt");
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }
  // A file that is no picture is refused and takes no number: the picture loaded next is still
  // number 1.
  EXPECT_FALSE(sprites.Load(text.toStdString()));
  ASSERT_TRUE(sprites.Load(file.toStdString()));
  EXPECT_EQ(sprites.Count(), 1);
  EXPECT_EQ(sprites.Size(1), (PictureSize{150, 90}));
  EXPECT_EQ(sprites.Size(2), std::nullopt);

  app.platform.sprites = &sprites;
  const int32_t n = AddNode(1500, 1500, 0);
  app.model.Nodes[n].SpriteIndex = 1;
  ShowImages(app);
  EXPECT_EQ(Pixel(95, 97), qRgb(1, 200, 3));  // top-left at 100 - 5, 100 - 3
  EXPECT_EQ(Pixel(104, 102), qRgb(1, 200, 3));
  // The sprite covers columns 95 to 104 and rows 97 to 102; 94 and 105 are the first columns
  // outside.
  EXPECT_EQ(Pixel(94, 97), kBack);
  EXPECT_EQ(Pixel(105, 102), kBack);
}

TEST_F(QtCanvasTest, FarAwayAndUnusableCoordinatesAreClippedOrSkipped) {
  Picture& pic = app.ui.picS;
  // Just under the largest int32_t, 2147483647, and still 140 million pixels away once divided by
  // 15.
  const float far = 2.1e9f;
  pic.Line(-far, 1125, far, 1125, 0xFFFFFF);  // a horizontal line through the middle
  pic.Circle(far, far, 60, 0xFFFFFF);
  pic.Circle(1500, 1500, far, 0xFFFFFF);
  pic.Circle(1500, 1500, -5, 0xFFFFFF);
  pic.Box(-far, -far, far, 300, 0xFFFFFF);
  pic.PSet(std::nanf(""), 10, 0xFFFFFF);
  pic.CurrentX = far;
  pic.Print("x");
  EXPECT_EQ(Pixel(0, 75), qRgb(255, 255, 255));
  EXPECT_EQ(Pixel(199, 75), qRgb(255, 255, 255));
  EXPECT_EQ(Pixel(100, 10), qRgb(0, 0, 0));  // the box's fill, black by default
  EXPECT_EQ(Pixel(100, 20), qRgb(255, 255, 255));  // its lower edge
  // The centre of both the huge circle and the one with a negative radius: neither has filled it.
  EXPECT_EQ(Pixel(100, 100), kBack);
}

TEST_F(QtCanvasTest, ResizeKeepsWhatIsDrawnAndFillsTheRestWithTheBackground) {
  app.ui.picS.Cls();
  app.ui.picS.PSet(150, 150, 0xFFFFFF);
  canvas.Resize(QSize(300, 300));
  EXPECT_EQ(canvas.Image().size(), QSize(300, 300));
  EXPECT_EQ(Pixel(10, 10), qRgb(255, 255, 255));
  // Outside the old 200 x 150 pixels, so only the resize can have coloured it.
  EXPECT_EQ(Pixel(250, 250), kBack);
}

// The grid stops at the canvas's edge: the picture is the same as when every
// dot of a larger drawing area is drawn, also with dots whose discs reach in
// from beyond the edge.
TEST_F(QtCanvasTest, TheGridOfAHugeDrawingAreaLooksAsEveryDotDrawn) {
  EXPECT_DOUBLE_EQ(canvas.Shown().width, 3000);
  EXPECT_DOUBLE_EQ(canvas.Shown().height, 2250);
  app.ui.Toolbar1.SetValue("grid", 1);
  // Discs smaller than the 250 twip spacing, overlapping ones, and ones that reach in from far
  // outside: with 2000, a dot at x = 5000 touches the edge at 3000.
  for (float radius : {15.0f, 400.0f, 2000.0f}) {
    SCOPED_TRACE(radius);
    app.world.GridRadius = radius;
    Picture& pic = app.ui.picS;
    pic.Cls();
    // Goes well past the farthest dots that can touch the picture, 3000 + 2000 across and 2250 +
    // 2000 down.
    for (int x = 250; x <= 12000; x += 250)
      for (int y = 250; y <= 9000; y += 250) {
        pic.FillColor = colors::LightGrey;
        pic.Circle(static_cast<float>(x), static_cast<float>(y), radius, colors::LightGrey);
      }
    const QImage every = canvas.Image().copy();
    pic.Cls();
    // Near the largest float: stepping to it by 250 would never finish, so DisplayGrid has to stop
    // by what the canvas shows.
    pic.Width = pic.Height = 3e38f;
    DisplayGrid(app);
    EXPECT_EQ(canvas.Image(), every);
  }
}

}  // namespace
}  // namespace kelvane::qt
