#pragma once
// A canvas over a QImage. What is drawn stays until it is cleared (the
// pictures have no repaint handler), so a widget shows Image() as it is.
// Twips become pixels with the screen's twips per pixel; lines and shapes
// are drawn without antialiasing, crisp as on the original picture boxes.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "qt/glyph_bands.h"
#include "qt/number_glyphs.h"
#include "qt/screen_twips.h"

namespace kelvane::qt {

class QtSpritePictures;

class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(QSize pixels, TwipsPerPixel twips = {}, const QtSpritePictures* sprites = nullptr);
  ~QtCanvas() override;

  // What has been drawn so far. Ends the drawing in progress; the next call
  // that draws starts a new one.
  const QImage& Image();
  // A new size in pixels; what is drawn stays at the top-left, the new area
  // takes the last background colour.
  void Resize(QSize pixels);
  TwipsPerPixel Twips() const { return twips_; }

  // Called when drawing starts after Image() was last read, so that a widget
  // can schedule its repaint.
  std::function<void()> Changed;

  // At most this many threads draw large runs of numbers; below 2 the
  // canvas's own painter draws them (the same pixels, on one thread).
  void SetBandThreads(int threads) { bandThreads_ = threads; }

  Extent Shown() const override { return {image_.width() * twips_.x, image_.height() * twips_.y}; }
  void Clear(int32_t backColor) override;
  void Line(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth) override;
  void Rectangle(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth,
                 std::optional<int32_t> fill) override;
  void Circle(float cx, float cy, float radius, int32_t color, int32_t penWidth,
              std::optional<int32_t> fill) override;
  void Point(float x, float y, int32_t color) override;
  void Text(float x, float y, std::string_view text, int32_t color, const Font& font) override;
  float TextWidth(std::string_view text, const Font& font) override;
  float TextHeight(std::string_view text, const Font& font) override;
  void PaintPicture(int32_t index, float x, float y) override;

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct CachedFont {
    Font font;
    QFont qfont;
    QFontMetricsF metrics;
    // The metrics' line spacing and ascent: asking for them locks the font
    // database, and every print asks.
    double lineSpacing, ascent;
    // Widths (pixels) of the texts measured so far: a redraw measures the
    // same texts again and again, and shaping a text is slow.
    std::unordered_map<std::string, double, TextHash, std::equal_to<>> widths;
    // Numbers are drawn and measured from their glyphs, unshaped.
    std::optional<NumberGlyphs> numbers;
    // The numbers' font for drawing in bands, null where it cannot be.
    std::shared_ptr<const BandFont> bands;
    bool bandsAsked = false;
  };
  // Numbers waiting to be drawn as glyph runs, all in one colour and font:
  // a run of many glyphs costs Qt little more than its pixels. Drawn before
  // anything else is, so that what is drawn keeps its order.
  struct PendingNumbers {
    QueuedNumbers queued;
    int32_t color = 0;
    size_t font = 0;  // index into fonts_
  };
  // At most this many characters wait, so that their memory stays small.
  static constexpr size_t kMostPendingCharacters = 65536;
  // Fewer are drawn by the painter: the threads would cost more.
  static constexpr size_t kFewestCharactersForBands = 2048;

  // The painter, with the pending numbers drawn.
  QPainter& Painter();
  QPainter& OpenPainter();
  void DrawPendingGlyphs();
  // Draws the pending numbers and waits until every band is drawn.
  void FinishGlyphs();
  bool DrawsInBands(CachedFont& font);
  void SetPen(int32_t color, int32_t width);
  void ApplyPen(QPainter& p, int32_t color, int32_t width);
  void SetBrush(std::optional<int32_t> fill);
  CachedFont& FontFor(const Font& font);
  double WidthPx(CachedFont& font, std::string_view text);
  void SetDotsPerInch();

  QImage image_;
  int rows_ = 0;  // the image's height, asked for by every print
  TwipsPerPixel twips_;
  const QtSpritePictures* sprites_;
  std::unique_ptr<QPainter> painter_;  // open between Image() reads
  int32_t backColor_ = 0xFFFFFF;
  // The painter's pen and brush, so that repeated colours cost no new QPen.
  int32_t penColor_ = -1, penWidth_ = -1;
  std::optional<int32_t> brush_;
  bool brushSet_ = false;
  std::vector<CachedFont> fonts_;
  PendingNumbers pending_;
  GlyphBuffer glyphs_;
  // Draws large runs of numbers while the next is queued; declared last so
  // that its threads stop before the image goes.
  std::unique_ptr<GlyphBands> bands_;
  int bandThreads_;
};

}  // namespace kelvane::qt
