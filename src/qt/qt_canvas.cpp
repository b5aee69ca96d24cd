/*
 * Draws the core's shapes and texts, given in twips, into an image through one painter that stays
 * open until the image is read or resized. Shapes are tested against the image's bounds, rounded
 * and drawn at once. Numbers are queued instead while colour and font stay the same, then drawn by
 * the painter or, in large runs, by threads writing to the same image. Whatever needs the painter
 * for something else therefore goes through Painter(), which first finishes the queue and waits
 * for the threads. Painter, pen and brush caches and queue are shared state.
 */
#include "qt/qt_canvas.h"

#include <QGuiApplication>
#include <QString>
#include <QThread>
#include <algorithm>
#include <cmath>

#include "qt/sprite_pictures.h"

namespace kelvane::qt {

namespace {

// The low byte is red: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor ToQColor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Wide pens end round, as the original's did; a one-pixel line stops at its
// end point.
QPen PenFor(int32_t color, int32_t width) {
  return QPen(ToQColor(color), width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
}

// Threads that draw large runs of numbers: four draw a 10k model's numbers
// in well under twice the time of its scene; more gain little.
constexpr int kMostBandThreads = 4;

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Everything is clipped to the image grown by this margin (pixels) before it
// is rounded to whole pixels, so that far-away model coordinates neither
// overflow nor reach the rasteriser; the margin covers the widest pen.
constexpr double kMargin = 64;
// Shapes larger than this (pixels) are not drawn.
constexpr double kLargestShape = 1 << 22;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Callers bound their values first so
// that the result fits an int.
int Round(double v) { return static_cast<int>(std::lround(v)); }

struct Bounds {
  double left, top, right, bottom;
  bool Outside(double l, double t, double r, double b) const { return r < left || l > right || b < top || t > bottom; }
};

// Clips the segment to the bounds (Liang-Barsky); false when nothing is left.
bool ClipLine(const Bounds& b, double& x1, double& y1, double& x2, double& y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  // One entry per edge: left, right, top, bottom. A negative p means the segment enters across
  // that edge and raises t0; a positive one means it leaves and lowers t1. With the right edge at
  // 164, a line from x = 0 to 328 gets t1 = 164 / 328 = 0.5 and ends at 164.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: wholly inside or wholly outside it. A segment of no length takes this
    // way for all four edges, which avoids dividing by zero.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // Both ends are computed from the old start, so it is kept before x1 and y1 change.
  const double ox = x1, oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

}  // namespace

QtCanvas::QtCanvas(QSize pixels, TwipsPerPixel twips, const QtSpritePictures* sprites)
    : image_(pixels, QImage::Format_RGB32), twips_(twips), sprites_(sprites) {
  image_.fill(ToQColor(backColor_));
  bandThreads_ = std::min(kMostBandThreads, QThread::idealThreadCount());
  SetDotsPerInch();
  rows_ = image_.height();
}

QtCanvas::~QtCanvas() = default;

// There are 1440 twips and 0.0254 metres to an inch: 15 twips per pixel make 96 dots per inch, set
// as 3780 dots per metre.
void QtCanvas::SetDotsPerInch() {
  // Fonts are sized in points for the screen's resolution.
  image_.setDotsPerMeterX(Round(1440.0 / twips_.x / 0.0254));
  image_.setDotsPerMeterY(Round(1440.0 / twips_.y / 0.0254));
}

// The glyphs must be finished before the painter closes. With the painter gone, the next drawing
// opens a new one and calls Changed again.
const QImage& QtCanvas::Image() {
  FinishGlyphs();
  painter_.reset();
  return image_;
}

void QtCanvas::Resize(QSize pixels) {
  FinishGlyphs();
  painter_.reset();
  QImage next(pixels, QImage::Format_RGB32);
  next.fill(ToQColor(backColor_));
  if (!next.isNull() && !image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
  SetDotsPerInch();
  rows_ = image_.height();
  // The cached fonts were measured against the old image. Clearing them also makes the index in
  // pending_ stale, which is harmless only while the queue is empty.
  fonts_.clear();
}

QPainter& QtCanvas::Painter() {
  FinishGlyphs();
  return OpenPainter();
}

QPainter& QtCanvas::OpenPainter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    // A new painter has its own default pen and brush, so the remembered ones no longer hold. No
    // requested width matches -1, because ApplyPen raises it to at least 1.
    penColor_ = penWidth_ = -1;
    brushSet_ = false;
    if (Changed) Changed();
  }
  return *painter_;
}

void QtCanvas::FinishGlyphs() {
  DrawPendingGlyphs();
  if (bands_) bands_->Wait();
}

bool QtCanvas::DrawsInBands(CachedFont& font) {
  // Asked once per cached font, a refusal being remembered too. A later SetBandThreads reaches
  // only fonts not asked about yet.
  if (!font.bandsAsked) {
    font.bandsAsked = true;
    const int threads = bandThreads_;
    if (threads >= 2) {
      if (!bands_) bands_ = std::make_unique<GlyphBands>(threads);
      auto bandFont = std::make_shared<const BandFont>(font.qfont, image_, font.numbers->RawFont(),
                                                       font.numbers->Layout(), font.ascent);
      if (bands_->Usable(bandFont)) font.bands = std::move(bandFont);
    }
  }
  return font.bands != nullptr;
}

void QtCanvas::DrawPendingGlyphs() {
  // This test must come before the lookup: with nothing queued, the index may point past the end
  // of fonts_.
  if (pending_.queued.Empty()) return;
  CachedFont& font = fonts_[pending_.font];
  if (pending_.queued.Size() >= kFewestCharactersForBands && DrawsInBands(font)) {
    // Drawn while the next ones are queued.
    QPainter& p = OpenPainter();
    bands_->Start(image_, p.renderHints(), PenFor(pending_.color, 1), font.bands, pending_.queued);
    return;
  }
  // The threads may still be drawing an earlier run into this image, and the painter must not
  // write to it at the same time.
  if (bands_) bands_->Wait();
  QPainter& p = OpenPainter();
  ApplyPen(p, pending_.color, 1);
  DrawNumbers(p, font.numbers->RawFont(), font.numbers->Layout(), font.ascent, pending_.queued, std::nullopt, glyphs_);
  pending_.queued.Clear();
}

void QtCanvas::SetPen(int32_t color, int32_t width) { ApplyPen(Painter(), color, width); }

void QtCanvas::ApplyPen(QPainter& p, int32_t color, int32_t width) {
  width = std::max(width, 1);
  if (color == penColor_ && width == penWidth_) return;
  p.setPen(PenFor(color, width));
  penColor_ = color;
  penWidth_ = width;
}

// Call this after SetPen: that opens the painter if needed and so resets brushSet_. With a closed
// painter, a remembered brush could match here and never reach the new one.
void QtCanvas::SetBrush(std::optional<int32_t> fill) {
  if (brushSet_ && fill == brush_) return;
  Painter().setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
  brush_ = fill;
  brushSet_ = true;
}

// The reference holds only until another new font is added, since the vector may then move its
// elements.
QtCanvas::CachedFont& QtCanvas::FontFor(const Font& font) {
  for (CachedFont& f : fonts_)
    if (f.font == font) return f;
  QFont q = QGuiApplication::font();
  q.setPointSizeF(font.Size > 0 ? font.Size : 8.25);
  q.setBold(font.Bold);
  QFontMetricsF metrics(q, &image_);
  const double lineSpacing = metrics.lineSpacing(), ascent = metrics.ascent();
  fonts_.push_back({font, q, metrics, lineSpacing, ascent, {}, NumberGlyphs::For(q, &image_), nullptr, false});
  return fonts_.back();
}

double QtCanvas::WidthPx(CachedFont& font, std::string_view text) {
  if (font.numbers && font.numbers->Holds(text)) return font.numbers->Width(text);
  auto it = font.widths.find(text);
  if (it != font.widths.end()) return it->second;
  // Bounded: an endless variety of texts does not grow it (numbers are not
  // kept here: they are measured from their glyphs).
  if (font.widths.size() >= (1u << 17)) font.widths.clear();
  const double w = font.metrics.horizontalAdvance(ToQString(text));
  font.widths.emplace(std::string(text), w);
  return w;
}

void QtCanvas::Clear(int32_t backColor) {
  // Kept even when there is no image, so that a later Resize fills with this colour.
  backColor_ = backColor;
  if (image_.isNull()) return;
  Painter().fillRect(image_.rect(), ToQColor(backColor));
}

void QtCanvas::Line(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth) {
  if (image_.isNull()) return;
  double ax = x1 / twips_.x, ay = y1 / twips_.y, bx = x2 / twips_.x, by = y2 / twips_.y;
  // Tested before clipping, because comparisons with NaN are false and would let it through to the
  // rounding.
  if (!Finite(ax, ay) || !Finite(bx, by)) return;
  const Bounds b{-kMargin, -kMargin, image_.width() + kMargin, image_.height() + kMargin};
  if (!ClipLine(b, ax, ay, bx, by)) return;
  SetPen(color, penWidth);
  Painter().drawLine(Round(ax), Round(ay), Round(bx), Round(by));
}

void QtCanvas::Rectangle(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth,
                         std::optional<int32_t> fill) {
  if (image_.isNull()) return;
  double l = x1 / twips_.x, t = y1 / twips_.y, r = x2 / twips_.x, bt = y2 / twips_.y;
  if (!Finite(l, t) || !Finite(r, bt)) return;
  if (l > r) std::swap(l, r);
  if (t > bt) std::swap(t, bt);
  const Bounds b{-kMargin, -kMargin, image_.width() + kMargin, image_.height() + kMargin};
  if (b.Outside(l, t, r, bt)) return;
  // Edges beyond the margin are not seen; pulling them in keeps the rest.
  l = std::max(l, b.left), t = std::max(t, b.top), r = std::min(r, b.right), bt = std::min(bt, b.bottom);
  SetPen(color, penWidth);
  SetBrush(fill);
  const int il = Round(l), it = Round(t);
  // The size comes from the rounded edges, so that both land where they should: edges 0.5 and 10.4
  // become 1 and 10, width 9. Rounding the width 9.9 itself would put the right edge at 11.
  Painter().drawRect(il, it, Round(r) - il, Round(bt) - it);
}

void QtCanvas::Circle(float cx, float cy, float radius, int32_t color, int32_t penWidth,
                      std::optional<int32_t> fill) {
  if (image_.isNull()) return;
  const double x = cx / twips_.x, y = cy / twips_.y, r = radius / twips_.x;
  // The radius is scaled by the horizontal twips alone, so it is the same number of pixels both
  // ways. Its limit also bounds how far off a centre can be and still pass the next test.
  if (!Finite(x, y) || !std::isfinite(r) || r < 0 || r > kLargestShape) return;
  const Bounds b{-kMargin, -kMargin, image_.width() + kMargin, image_.height() + kMargin};
  if (b.Outside(x - r, y - r, x + r, y + r)) return;
  SetPen(color, penWidth);
  SetBrush(fill);
  const int ir = Round(r);
  Painter().drawEllipse(QPoint(Round(x), Round(y)), ir, ir);
}

void QtCanvas::Point(float x, float y, int32_t color) {
  if (image_.isNull()) return;
  const double px = x / twips_.x, py = y / twips_.y;
  if (!Finite(px, py) || px < -1 || py < -1 || px > image_.width() + 1 || py > image_.height() + 1) return;
  SetPen(color, 1);
  Painter().drawPoint(Round(px), Round(py));
}

void QtCanvas::Text(float x, float y, std::string_view text, int32_t color, const Font& font) {
  // Most rows of a long table lie below the picture: that test comes first.
  const double py = y / twips_.y;
  // Written as a negation so that NaN is rejected as well. An empty image needs its own test,
  // since a negative y would pass the first.
  if (!(py < rows_) || rows_ == 0) return;
  const double px = x / twips_.x;
  if (!Finite(px, py) || px >= image_.width()) return;
  CachedFont& f = FontFor(font);
  if (py + f.lineSpacing < 0) return;
  // The width is measured only for texts that start left of the image, as measuring may mean
  // shaping.
  if (px < 0 && px + WidthPx(f, text) < 0) return;
  const int left = Round(px), top = Round(py);
  if (f.numbers && f.numbers->Holds(text)) {
    // An index rather than a pointer, because fonts_ may move its elements while the numbers wait.
    const size_t index = static_cast<size_t>(&f - fonts_.data());
    // The limit is tested before adding, so the queue can pass it by the length of one text.
    if (pending_.color != color || pending_.font != index || pending_.queued.Size() >= kMostPendingCharacters)
      DrawPendingGlyphs();
    pending_.color = color;
    pending_.font = index;
    pending_.queued.Add(text, left, top);
    OpenPainter();  // drawing has started
    return;
  }
  // The given y is the top of the text, but Qt draws from the baseline: top 20 with ascent 11
  // gives 31.
  const double baseline = top + f.ascent;
  SetPen(color, 1);
  QPainter& p = Painter();
  if (p.font() != f.qfont) p.setFont(f.qfont);
  p.drawText(QPointF(left, baseline), ToQString(text));
}

float QtCanvas::TextWidth(std::string_view text, const Font& font) {
  return static_cast<float>(WidthPx(FontFor(font), text) * twips_.x);
}

float QtCanvas::TextHeight(std::string_view, const Font& font) {
  return static_cast<float>(FontFor(font).lineSpacing * twips_.y);
}

void QtCanvas::PaintPicture(int32_t index, float x, float y) {
  if (image_.isNull() || !sprites_) return;
  const QImage* picture = sprites_->Image(index);
  const double px = x / twips_.x, py = y / twips_.y;
  if (!picture || !Finite(px, py)) return;
  // No margin here: a picture has no pen that could reach in from outside.
  const Bounds b{0, 0, static_cast<double>(image_.width()), static_cast<double>(image_.height())};
  if (b.Outside(px, py, px + picture->width(), py + picture->height())) return;
  Painter().drawImage(QPoint(Round(px), Round(py)), *picture);
}

}  // namespace kelvane::qt
