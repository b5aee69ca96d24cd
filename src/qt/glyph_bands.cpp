/*
 * Draws queued numbers through one painter, or shares them among threads that each own a band of
 * rows. Start() stores the job's data and cuts the rows, Begin() publishes the job by raising
 * generation_ under the mutex, and each thread counts busy_ down when done, which is what Wait()
 * watches. The job's data is written without the lock, so it may change only after Wait() has
 * returned. Ask Usable() about a font before Start(), because a thread whose own font does not
 * match leaves its band undrawn.
 */
#include "qt/glyph_bands.h"

#include <QGlyphRun>
#include <QThread>
#include <algorithm>

namespace kelvane::qt {

namespace {

// Antialiasing and hinting may reach a pixel or two beyond a glyph's outline.
constexpr double kReachMargin = 3;
// Fonts a thread keeps; the canvas uses a few.
constexpr size_t kMostFonts = 8;
// Glyphs drawn as one run: a long run costs Qt little more than its pixels.
constexpr size_t kGlyphsPerRun = 4096;

void DrawRun(QPainter& p, const QRawFont& raw, GlyphBuffer& buffer) {
  if (buffer.glyphs.empty()) return;
  QGlyphRun run;
  run.setRawFont(raw);
  // The run only points into the buffer, so the arrays must stay untouched until it is drawn.
  run.setRawData(buffer.glyphs.data(), buffer.positions.data(), static_cast<int>(buffer.glyphs.size()));
  p.drawGlyphRun(QPointF(0, 0), run);
  buffer.glyphs.clear();
  buffer.positions.clear();
}

}  // namespace

void QueuedNumbers::Add(std::string_view text, int left, int top) {
  // The start is an offset, since appending may move the characters, and is taken before the
  // append.
  numbers.push_back({left, top, static_cast<uint32_t>(characters.size()), static_cast<uint32_t>(text.size())});
  characters.append(text);
}

void QueuedNumbers::Clear() {
  numbers.clear();
  characters.clear();
}

void DrawNumbers(QPainter& p, const QRawFont& raw, const NumberLayout& layout, double ascent,
                 const QueuedNumbers& queued, const std::optional<BandRows>& band, GlyphBuffer& buffer) {
  for (const QueuedNumbers::Number& n : queued.numbers) {
    double baseline = n.top + ascent;
    if (band) {
      // A number across a cut is drawn by both bands, each keeping its own rows. For rows 100 to
      // 200 with 15 above and 5 below, baselines between 95 and 215 are drawn.
      if (baseline + band->below <= band->top || baseline - band->above >= band->bottom) continue;
      baseline -= band->top;  // whole pixels: exact, and the subpixel positions stay
    }
    layout.Append(queued.Text(n), n.left, baseline, buffer.glyphs, buffer.positions);
    if (buffer.glyphs.size() >= kGlyphsPerRun) DrawRun(p, raw, buffer);
  }
  DrawRun(p, raw, buffer);
}

BandFont::BandFont(const QFont& font, const QImage& device, const QRawFont& raw, const NumberLayout& numbers,
                   double numbersAscent)
    : description(font.toString()),
      dotsPerMeterX(device.dotsPerMeterX()),
      dotsPerMeterY(device.dotsPerMeterY()),
      family(raw.familyName()),
      style(raw.styleName()),
      pixelSize(raw.pixelSize()),
      glyphs(numbers.Glyphs()),
      layout(numbers),
      ascent(numbersAscent),
      above(raw.ascent()),
      below(raw.descent()) {
  for (quint32 g : glyphs) {
    alphaMaps.push_back(raw.alphaMapForGlyph(g, QRawFont::PixelAntialiasing));
    const QRectF box = raw.boundingRect(g);
    // Glyph boxes have y growing downwards from the baseline, so a negative top is a reach above
    // it.
    above = std::max(above, -box.top());
    below = std::max(below, box.bottom());
  }
  above += kReachMargin;
  below += kReachMargin;
}

GlyphBands::GlyphBands(int threads) : threads_(static_cast<size_t>(std::max(threads, 1))) {}

GlyphBands::~GlyphBands() {
  if (workers_.empty()) return;
  Wait();
  Begin(Job::kStop);
  Wait();  // what the threads did happens before what follows
  for (Worker& w : workers_) w.thread->wait();  // returns at once for one that never ran
}

// The previous job must have ended: busy_ is set afresh here, and job_ holds just one job.
void GlyphBands::Begin(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (workers_.empty()) {
      // Sized once, before the first thread starts, because each thread keeps a reference to its
      // element.
      workers_.resize(threads_);
      for (size_t i = 0; i < threads_; ++i) {
        workers_[i].thread.reset(QThread::create([this, i] { Run(i); }));
        workers_[i].thread->start();
        // One that cannot start takes no job, and no run of numbers is
        // given to the others.
        if (workers_[i].thread->isRunning()) ++running_;
      }
    }
    job_ = job;
    ++generation_;
    busy_ = running_;
  }
  start_.notify_all();
}

void GlyphBands::Wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
}

void GlyphBands::Run(size_t index) {
  Worker& w = workers_[index];
  // A new thread cannot miss its first job: Begin() starts it while holding the mutex and raises
  // generation_ before letting go.
  unsigned seen = 0;
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      start_.wait(lock, [&] { return generation_ != seen; });
      seen = generation_;
      job = job_;
    }
    if (job == Job::kStop) w.fonts.clear();  // on the thread that made them
    if (job == Job::kPrepare) w.usable = FontOf(w, font_).isValid();
    if (job == Job::kDraw) Draw(index, w);
    {
      std::lock_guard lock(mutex_);
      if (--busy_ == 0) done_.notify_all();
    }
    if (job == Job::kStop) return;
  }
}

// The reference returned holds until this worker's next call, which may clear or grow the list.
const QRawFont& GlyphBands::FontOf(Worker& w, const std::shared_ptr<const BandFont>& font) {
  for (const auto& [f, raw] : w.fonts)
    if (f == font) return raw;
  if (w.fonts.size() >= kMostFonts) w.fonts.clear();
  QFont described;
  described.fromString(font->description);
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(font->dotsPerMeterX);
  device.setDotsPerMeterY(font->dotsPerMeterY);
  QRawFont raw = QRawFont::fromFont(QFont(described, &device));
  bool same = raw.isValid() && raw.familyName() == font->family && raw.styleName() == font->style &&
              raw.pixelSize() == font->pixelSize;
  // Name and size can agree while the rendering differs, so the glyphs' pixels are compared as
  // well.
  for (qsizetype i = 0; same && i < font->glyphs.size(); ++i)
    same = raw.alphaMapForGlyph(font->glyphs[i], QRawFont::PixelAntialiasing) == font->alphaMaps[size_t(i)];
  // A mismatch is remembered as an invalid font, which spares repeating the comparison on the next
  // request.
  w.fonts.emplace_back(font, same ? raw : QRawFont());
  return w.fonts.back().second;
}

void GlyphBands::Draw(size_t index, Worker& w) {
  const int top = cuts_[index], bottom = cuts_[index + 1];
  if (top >= bottom) return;
  const QRawFont& raw = FontOf(w, font_);
  if (!raw.isValid()) return;
  // This image owns no pixels; it is a view of the caller's rows. Bands share no row, so the
  // threads draw without a lock.
  QImage band(bits_ + static_cast<qsizetype>(top) * bytesPerLine_, width_, bottom - top, bytesPerLine_, format_);
  QPainter p(&band);
  // Clears the painter's default hints first, so that exactly hints_ apply.
  p.setRenderHints(p.renderHints(), false);
  p.setRenderHints(hints_);
  p.setPen(pen_);
  DrawNumbers(p, raw, font_->layout, font_->ascent, numbers_, BandRows{top, bottom, font_->above, font_->below},
              w.buffer);
}

bool GlyphBands::Usable(const std::shared_ptr<const BandFont>& font) {
  Wait();
  font_ = font;
  Begin(Job::kPrepare);
  Wait();
  // A thread that did not start would leave its band empty, so all of them must be running.
  return running_ == threads_ &&
         std::all_of(workers_.begin(), workers_.end(), [](const Worker& w) { return w.usable; });
}

void GlyphBands::Start(QImage& image, QPainter::RenderHints hints, const QPen& pen,
                       std::shared_ptr<const BandFont> font, QueuedNumbers& numbers) {
  Wait();
  if (image.isNull()) {
    numbers.Clear();
    return;
  }
  font_ = std::move(font);
  // bits() detaches an image whose pixels are shared, so it is called once here, before the
  // threads write through the pointer.
  bits_ = image.bits();
  width_ = image.width();
  bytesPerLine_ = static_cast<int>(image.bytesPerLine());
  format_ = image.format();
  hints_ = hints;
  pen_ = pen;
  // The caller gets back the previous job's queue, emptied next, whose storage can be filled
  // again.
  std::swap(numbers_, numbers);
  numbers.Clear();
  // Bands of about as many characters each, cut by the numbers' tops.
  const int height = image.height();
  rows_.assign(static_cast<size_t>(height), 0);
  for (const QueuedNumbers::Number& n : numbers_.numbers)
    rows_[static_cast<size_t>(std::clamp(n.top, 0, height - 1))] += n.length;
  cuts_.assign(threads_ + 1, height);
  cuts_[0] = 0;
  size_t row = 0, counted = 0;
  for (size_t band = 1; band < threads_; ++band) {
    // With 1000 characters and 4 threads the cuts fall where the count reaches 250, 500 and 750.
    // If one row holds all 1000, the three cuts coincide just below it, and Draw() returns at once
    // for the two empty bands between them.
    const size_t wanted = numbers_.Size() * band / threads_;
    while (row < rows_.size() && counted < wanted) counted += rows_[row++];
    cuts_[band] = static_cast<int>(row);
  }
  Begin(Job::kDraw);
}

}  // namespace kelvane::qt
