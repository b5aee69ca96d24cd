// The scene redraw into the Qt canvas against a baseline that draws the
// same lines, discs and squares straight onto an image of the same size
// with QPainter; the redraw with the "data" overlay down and the "data" and
// "numbers" overlays by themselves against the plain redraw; the numbers
// against their glyphs drawn by Qt alone; and the overlays' growth from 10k
// to 100k nodes against the growth of their baselines (the numbers drawn on
// one thread, as their glyphs alone are: drawn in bands, the numbers' cost
// at 100k is mostly the one pass over every element, which the glyphs alone
// do not have). Everything is timed by turns in one run.
#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/kelvane.h"
#include "by_turns.h"
#include "display/overlays.h"
#include "display/scene.h"
#include "lattice.h"
#include "qt/number_glyphs.h"
#include "qt/qt_canvas.h"
#include "ratio_report.h"

namespace {

using kelvane::Kelvane;

constexpr int kWidthPx = 1280, kHeightPx = 720;
constexpr double kTwips = 15;

struct Scene {
  Kelvane app;
  kelvane::qt::QtCanvas canvas{QSize(kWidthPx, kHeightPx)};

  explicit Scene(int n, bool data = false) {
    kelvane::bench::BuildLattice(app, n);
    app.ui.picS.canvas = &canvas;
    app.ui.picS.Width = kWidthPx * kTwips;
    app.ui.picS.Height = kHeightPx * kTwips;
    app.ui.Toolbar1.SetValue("line", 1);
    app.ui.Toolbar1.SetValue("ball", 1);
    app.ui.Toolbar1.SetValue("data", data);
  }
  int64_t Elements() const { return kelvane::UsedNodes(app.model) + kelvane::UsedLinks(app.model); }
};

// Nodes and links of the n x n lattice.
int64_t LatticeElements(int64_t n) { return n * n + 2 * n * (n - 1) + 2 * (n - 1) * (n - 1); }

int Px(double twips) { return static_cast<int>(std::lround(twips / kTwips)); }
QColor Rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// What the redraw draws for "line" and "ball", painted directly.
void DrawDirect(QImage& image, const Kelvane& app) {
  const auto& m = app.model;
  const int r = Px(app.world.NodeRadius);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(image.rect(), Rgb(app.ui.picS.BackColor));
  p.setPen(QPen(Rgb(app.world.LinkColor), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  for (size_t i = 1; i < m.Links.size(); ++i) {
    const auto l = m.Links[i];
    if (!l.Used) continue;
    const auto &a = m.Nodes[l.N1], &b = m.Nodes[l.N2];
    p.drawLine(Px(a.X), Px(a.Y), Px(b.X), Px(b.Y));
  }
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  int32_t brush = -1;
  for (size_t i = 1; i < m.Nodes.size(); ++i) {
    const auto n = m.Nodes[i];
    if (!n.Used) continue;
    if (n.color != brush) p.setBrush(Rgb(brush = n.color));
    if (n.Locked)
      p.drawRect(Px(n.X) - r, Px(n.Y) - r, 2 * r, 2 * r);
    else
      p.drawEllipse(QPoint(Px(n.X), Px(n.Y)), r, r);
  }
}

// The numbers overlay's texts as it prints them, to draw them again.
class KeptTexts : public kelvane::NullCanvas {
 public:
  struct Printed {
    float x, y;
    std::string text;
    int32_t color;
  };
  void Text(float x, float y, std::string_view text, int32_t color, const kelvane::Font&) override {
    texts.push_back({x, y, std::string(text), color});
  }
  std::vector<Printed> texts;
};

// The least Qt does on one thread to draw the numbers overlay: its glyphs,
// found once, drawn as one glyph run for each colour.
class NumberGlyphsAlone {
 public:
  explicit NumberGlyphsAlone(Kelvane& app) : image_(kWidthPx, kHeightPx, QImage::Format_RGB32) {
    kelvane::qt::QtCanvas like{QSize(kWidthPx, kHeightPx)};
    image_ = like.Image().copy();
    KeptTexts kept;
    kelvane::Canvas* canvas = app.ui.picS.canvas;
    app.ui.picS.canvas = &kept;
    kelvane::PrintNumbers(app);
    app.ui.picS.canvas = canvas;
    QFont font = QGuiApplication::font();
    font.setPointSizeF(8.25);
    const auto table = kelvane::qt::NumberGlyphs::For(font, &image_);
    if (!table) return;
    raw_ = table->RawFont();
    const QFontMetricsF metrics(font, &image_);
    const double ascent = metrics.ascent(), line = metrics.lineSpacing();
    for (const KeptTexts::Printed& t : kept.texts) {
      const double x = std::lround(t.x / kTwips), y = std::lround(t.y / kTwips);
      // Those the canvas leaves out as lying outside the picture.
      if (y >= kHeightPx || x >= kWidthPx || y + line < 0 || x + table->Width(t.text) < 0) continue;
      if (runs_.empty() || runs_.back().color != t.color) runs_.push_back({t.color, {}, {}});
      table->Append(t.text, x, y + ascent, runs_.back().glyphs, runs_.back().positions);
    }
  }
  void Draw() {
    QPainter p(&image_);
    for (const Run& r : runs_) {
      p.setPen(Rgb(r.color));
      QGlyphRun run;
      run.setRawFont(raw_);
      run.setRawData(r.glyphs.data(), r.positions.data(), static_cast<int>(r.glyphs.size()));
      p.drawGlyphRun(QPointF(0, 0), run);
    }
  }
  bool Usable() const { return !runs_.empty(); }

 private:
  struct Run {
    int32_t color;
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;
  };
  QImage image_;
  QRawFont raw_;
  std::vector<Run> runs_;
};

// The numbers of the data overlay's tables of all links and all nodes,
// written by the standard library: the work that those tables, most of
// whose rows lie below the picture, cannot do without.
size_t TableNumbers(const Kelvane& app) {
  const auto& m = app.model;
  char text[32];
  size_t written = 0;
  auto whole = [&](double v) { written += std::to_chars(text, text + 32, std::lrint(v)).ptr - text; };
  for (size_t i = 1; i < m.Links.size(); ++i) {
    const auto& l = m.Links[i];
    if (!l.Used) continue;
    whole(static_cast<double>(i));
    whole(l.k);
    whole(l.Angle);
    written += std::to_chars(text, text + 32, l.Force).ptr - text;
    whole(l.RestLength);
    whole(l.CurrentLength);
  }
  for (size_t i = 1; i < m.Nodes.size(); ++i) {
    const auto& n = m.Nodes[i];
    if (!n.Used) continue;
    whole(static_cast<double>(i));
    whole(n.Mass);
    whole(n.Gravity);
  }
  return written;
}

// A redraw, and a text overlay by itself on a cleared drawing area.
void Redraw(Scene& s) {
  kelvane::DisplayScene(s.app, -1, -1);
  benchmark::DoNotOptimize(s.canvas.Image().constBits());
}
template <void (*Overlay)(Kelvane&)>
void OverlayAlone(Scene& s) {
  s.app.ui.picS.Cls();
  Overlay(s.app);
  benchmark::DoNotOptimize(s.canvas.Image().constBits());
}

// Every drawing at 10k and 100k nodes (n = 100 and n = 316), by turns.
void BM_Display(benchmark::State& state) {
  std::vector<std::unique_ptr<Scene>> scenes;
  auto scene = [&](int n, bool data = false) -> Scene& {
    scenes.push_back(std::make_unique<Scene>(n, data));
    Redraw(*scenes.back());  // each is measured as a redraw that follows another
    return *scenes.back();
  };
  using kelvane::bench::Turns;
  Turns turns(Turns::Time::kRound, Turns::Caches::kEvicted);
  for (int n : {100, 316}) {
    const std::string size = n == 100 ? "10k" : "100k";
    Scene& plain = scene(n);
    Scene& withData = scene(n, true);
    Scene& data = scene(n);
    Scene& numbers = scene(n);
    OverlayAlone<kelvane::PrintNumbers>(numbers);
    Scene& numbersOneThread = scene(n);
    numbersOneThread.canvas.SetBandThreads(1);
    OverlayAlone<kelvane::PrintNumbers>(numbersOneThread);
    auto image = std::make_shared<QImage>(kWidthPx, kHeightPx, QImage::Format_RGB32);
    turns.Add("direct" + size, [&plain, image] {
      DrawDirect(*image, plain.app);
      benchmark::DoNotOptimize(image->constBits());
    });
    turns.Add("redraw" + size, [&plain] { Redraw(plain); });
    turns.Add("data" + size, [&withData] { Redraw(withData); });
    turns.Add("dataAlone" + size, [&data] { OverlayAlone<kelvane::PrintDataOnScreen>(data); });
    turns.Add("numbersAlone" + size, [&numbers] { OverlayAlone<kelvane::PrintNumbers>(numbers); });
    turns.Add("numbersOneThread" + size,
              [&numbersOneThread] { OverlayAlone<kelvane::PrintNumbers>(numbersOneThread); });
    auto glyphs = std::make_shared<NumberGlyphsAlone>(numbers.app);
    if (!glyphs->Usable()) state.SkipWithError("the font has no number glyphs");
    turns.Add("numberGlyphs" + size, [glyphs] { glyphs->Draw(); });
    turns.Add("tableNumbers" + size, [&data] { benchmark::DoNotOptimize(TableNumbers(data.app)); });
  }
  turns.Compare("redrawOverDirect", {"redraw10k"}, {"direct10k"})
      .Compare("dataOverRedraw", {"data10k"}, {"redraw10k"})
      .Compare("dataAloneOverRedraw", {"dataAlone10k"}, {"redraw10k"})
      .Compare("numbersOverRedraw", {"numbersAlone10k"}, {"redraw10k"})
      .Compare("glyphsOverRedraw", {"numberGlyphs10k"}, {"redraw10k"})
      .Compare("numbersOverGlyphs", {"numbersAlone10k"}, {"numberGlyphs10k"})
      .CompareGrowth("redrawGrowth", "redraw", "direct")
      .CompareGrowth("dataGrowth", "dataAlone", "tableNumbers")
      .CompareGrowth("dataGrowthOverRedraw", "dataAlone", "redraw")
      .CompareGrowth("numbersGrowth", "numbersOneThread", "numberGlyphs")
      .CompareGrowth("numbersGrowthInBands", "numbersAlone", "numberGlyphs")
      .CompareGrowth("numbersGrowthOverRedraw", "numbersAlone", "redraw");
  turns.Run(state);
}

BENCHMARK(BM_Display)->Iterations(40)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  using kelvane::bench::Growth;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::printf("elements: %lld at n = 100, %lld at n = 316\n", static_cast<long long>(LatticeElements(100)),
              static_cast<long long>(LatticeElements(316)));
  auto at = [](const char* comparison) { return std::vector<std::string>{std::string("BM_Display:") + comparison}; };
  return kelvane::bench::RunWithRatios(
      argc, argv,
      {
          {"redraw line+ball 10k / direct QPainter", at("redrawOverDirect"), {}, 1.5},
          {"redraw with data 10k / redraw 10k", at("dataOverRedraw"), {}, 2},
          {"data overlay alone 10k / redraw 10k", at("dataAloneOverRedraw"), {}, 0},
          {"numbers overlay 10k / redraw 10k", at("numbersOverRedraw"), {}, 2},
          {"numbers' glyphs drawn by Qt alone 10k / redraw", at("glyphsOverRedraw"), {}, 0},
          {"numbers overlay 10k / its glyphs drawn alone", at("numbersOverGlyphs"), {}, 0},
      },
      {
          Growth{"redraw 100k / 10k, against direct QPainter", "BM_Display", "redrawGrowth", 0},
          Growth{"data overlay, against its tables' numbers", "BM_Display", "dataGrowth", 1.3},
          Growth{"data overlay, against the redraw", "BM_Display", "dataGrowthOverRedraw", 0},
          Growth{"numbers, one thread, against its glyphs alone", "BM_Display", "numbersGrowth", 1.3},
          Growth{"numbers in bands, against its glyphs alone", "BM_Display", "numbersGrowthInBands", 0},
          Growth{"numbers overlay, against the redraw", "BM_Display", "numbersGrowthOverRedraw", 0},
      });
}
