#include "qt/number_glyphs.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QTextLayout>
#include <vector>

namespace kelvane::qt {

namespace {

// A text in which every ordered triple of the table's characters stands
// once (a de Bruijn sequence): shaped as a whole, it shows any effect of a
// character on its neighbours, in a tenth of the length of the triples one
// after another.
QString Triples() {
  const std::string_view c = NumberGlyphs::kCharacters;
  const int k = static_cast<int>(c.size()), n = 3;
  std::vector<int> a(static_cast<size_t>(k * n), 0);
  std::vector<int> sequence;
  auto build = [&](auto& self, int t, int p) -> void {
    if (t > n) {
      if (n % p == 0) sequence.insert(sequence.end(), a.begin() + 1, a.begin() + p + 1);
      return;
    }
    a[t] = a[t - p];
    self(self, t + 1, p);
    for (int j = a[t - p] + 1; j < k; ++j) {
      a[t] = j;
      self(self, t + 1, t);
    }
  };
  build(build, 1, 1);
  // The sequence is cyclic: its first two characters close it.
  sequence.push_back(sequence[0]);
  sequence.push_back(sequence[1]);
  QString text;
  for (int i : sequence) text += QChar(c[static_cast<size_t>(i)]);
  return text;
}

// The one glyph run of a text laid out on one line, empty when Qt shapes it
// into several (another font for some characters) or several lines.
QGlyphRun ShapedRun(const QString& text, const QFont& font, QPaintDevice* device) {
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || layout.lineCount() != 1) return {};
  return runs.front();
}

}  // namespace

std::optional<NumberGlyphs> NumberGlyphs::For(const QFont& font, QPaintDevice* device) {
  const QString text = Triples();
  const QGlyphRun run = ShapedRun(text, font, device);
  const QList<quint32> indexes = run.glyphIndexes();
  const QList<QPointF> positions = run.positions();
  // One glyph for each character, on one baseline, starting at the line's start.
  if (indexes.size() != text.size() || positions.size() != text.size() || positions.front() != QPointF(0, positions.front().y()))
    return std::nullopt;
  NumberGlyphs g;
  g.raw_ = run.rawFont();
  auto& table = g.layout_.table_;
  for (qsizetype k = 0; k + 1 < text.size(); ++k) {
    NumberLayout::Glyph& glyph = table[static_cast<unsigned char>(text[k].toLatin1())];
    const double advance = positions[k + 1].x() - positions[k].x();
    if (!glyph.held) {
      glyph.index = indexes[k];
      glyph.advance = advance;
      glyph.held = true;
    }
    // The same glyph and advance wherever the character stands.
    if (glyph.index != indexes[k] || glyph.advance != advance || positions[k].y() != positions[0].y())
      return std::nullopt;
  }
  for (char c : kCharacters) {
    NumberLayout::Glyph& glyph = table[static_cast<unsigned char>(c)];
    if (!glyph.held) return std::nullopt;
    const QImage map = g.raw_.alphaMapForGlyph(glyph.index, QRawFont::PixelAntialiasing);
    glyph.blank = g.raw_.pathForGlyph(glyph.index).isEmpty() && (map.isNull() || map.width() * map.height() == 0);
  }
  return g;
}

QList<quint32> NumberLayout::Glyphs() const {
  QList<quint32> glyphs;
  for (char c : NumberGlyphs::kCharacters) glyphs.push_back(Of(c).index);
  return glyphs;
}

bool NumberLayout::Holds(std::string_view text) const {
  for (char c : text)
    if (!table_[static_cast<unsigned char>(c)].held) return false;
  return true;
}

double NumberLayout::Width(std::string_view text) const {
  double w = 0;
  for (char c : text) w += Of(c).advance;
  return w;
}

void NumberLayout::Append(std::string_view text, double x, double y, std::vector<quint32>& glyphs,
                          std::vector<QPointF>& positions) const {
  for (char c : text) {
    const Glyph& glyph = Of(c);
    if (!glyph.blank) {
      glyphs.push_back(glyph.index);
      positions.emplace_back(x, y);
    }
    x += glyph.advance;
  }
}

}  // namespace kelvane::qt
