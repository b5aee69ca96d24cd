#pragma once
// Draws numbers onto an image in horizontal bands, one thread each: with
// many thousand numbers shown, blending their glyphs is most of a redraw.
// Each band is an image of its own over some rows of the same pixels, its
// numbers moved up by whole pixels, so that every pixel gets the same
// blends in the same order, each glyph row in one piece, as from one painter
// over the whole image. A Qt font belongs to the thread that made it: each
// thread makes its own from the font's description and keeps it only when
// it draws exactly as the canvas's font does.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qt/number_glyphs.h"

class QThread;

namespace kelvane::qt {

// Numbers waiting to be drawn in one colour and font: their characters and
// where each starts (left edge and top row, whole pixels). A few bytes a
// character, a fifth of their glyphs' size.
struct QueuedNumbers {
  struct Number {
    int left, top;
    uint32_t start, length;  // in characters
  };
  void Add(std::string_view text, int left, int top);
  void Clear();
  bool Empty() const { return numbers.empty(); }
  size_t Size() const { return characters.size(); }
  std::string_view Text(const Number& n) const { return std::string_view(characters).substr(n.start, n.length); }

  std::vector<Number> numbers;
  std::string characters;
};

// Glyphs gathered for one glyph run.
struct GlyphBuffer {
  std::vector<quint32> glyphs;
  std::vector<QPointF> positions;
};

// Rows of an image drawn as a band of their own: what reaches them is drawn
// shifted up by `top` rows.
struct BandRows {
  int top, bottom;
  double above, below;  // how far glyphs may reach from their baseline
};

// Draws the queued numbers in the painter's pen, their baselines `ascent`
// below their tops; within a band, only those that may reach its rows.
void DrawNumbers(QPainter& p, const QRawFont& raw, const NumberLayout& layout, double ascent,
                 const QueuedNumbers& queued, const std::optional<BandRows>& band, GlyphBuffer& buffer);

// What a thread needs to make a font that draws as one of the canvas's,
// and what that font must match. Made on the canvas's thread.
struct BandFont {
  BandFont(const QFont& font, const QImage& device, const QRawFont& raw, const NumberLayout& layout, double ascent);

  QString description;  // QFont::toString()
  int dotsPerMeterX, dotsPerMeterY;
  QString family, style;
  double pixelSize;
  QList<quint32> glyphs;  // those that are drawn
  std::vector<QImage> alphaMaps;  // of those glyphs
  NumberLayout layout;
  double ascent;  // from a number's top to its baseline, pixels
  // How far (pixels) the glyphs may reach above and below their baseline.
  double above, below;
};

class GlyphBands {
 public:
  // No threads are started before they are needed.
  explicit GlyphBands(int threads);
  ~GlyphBands();
  GlyphBands(const GlyphBands&) = delete;
  GlyphBands& operator=(const GlyphBands&) = delete;

  // Whether every thread has a font that draws as this one; waits for them.
  bool Usable(const std::shared_ptr<const BandFont>& font);
  // Starts drawing the numbers, in their order, with the pen onto the
  // image, which must not be drawn on before Wait(). Takes the numbers and
  // gives back an empty queue (with the room of an earlier one).
  void Start(QImage& image, QPainter::RenderHints hints, const QPen& pen, std::shared_ptr<const BandFont> font,
             QueuedNumbers& numbers);
  // Waits until what was started is drawn.
  void Wait();

 private:
  enum class Job { kNone, kPrepare, kDraw, kStop };
  struct Worker {
    std::unique_ptr<QThread> thread;
    // Its fonts, made and dropped on its own thread; an invalid one does
    // not draw as the canvas's.
    std::vector<std::pair<std::shared_ptr<const BandFont>, QRawFont>> fonts;
    GlyphBuffer buffer;
    bool usable = false;  // the answer to the last kPrepare
  };
  void Begin(Job job);
  void Run(size_t index);
  const QRawFont& FontOf(Worker& w, const std::shared_ptr<const BandFont>& font);
  void Draw(size_t index, Worker& w);

  size_t threads_;
  std::vector<Worker> workers_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  Job job_ = Job::kNone;
  unsigned generation_ = 0;
  size_t running_ = 0;  // threads that started
  size_t busy_ = 0;
  // The job's data, read by the threads between Begin() and its end.
  std::shared_ptr<const BandFont> font_;
  uchar* bits_ = nullptr;
  int width_ = 0, bytesPerLine_ = 0;
  QImage::Format format_ = QImage::Format_Invalid;
  QPainter::RenderHints hints_;
  QPen pen_;
  QueuedNumbers numbers_;
  std::vector<int> cuts_;  // band i holds rows cuts_[i] up to cuts_[i + 1]
  std::vector<size_t> rows_;  // characters per top row, to share them out
};

}  // namespace kelvane::qt
