#pragma once
// The glyphs of the characters that printed numbers are made of (blank,
// sign, digits, decimal marks), as Qt shapes them in one font, so that a
// number can be drawn as a run of these glyphs without being shaped: a
// redraw prints thousands of different numbers and shaping is most of what
// drawing a short text costs. A font in which a character's glyph or
// advance depends on its neighbours (kerning, ligatures, a fallback font for
// one of them) gets no table and its texts are drawn as texts.
#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class QPaintDevice;

namespace kelvane::qt {

// The glyphs and advances of a table, without the font: plain data, which
// other threads may read.
class NumberLayout {
 public:
  // Whether every character of the text is in the table.
  bool Holds(std::string_view text) const;
  // The width in pixels of a text that the table holds.
  double Width(std::string_view text) const;
  // Appends the glyphs of a text that the table holds, its baseline starting
  // at (x, y) in pixels; characters that draw nothing add no glyph.
  void Append(std::string_view text, double x, double y, std::vector<quint32>& glyphs,
              std::vector<QPointF>& positions) const;
  // The glyphs of the table's characters, in their order.
  QList<quint32> Glyphs() const;

 private:
  friend class NumberGlyphs;
  struct Glyph {
    quint32 index = 0;
    double advance = 0;  // pixels, a whole number of 64ths as Qt keeps it
    bool held = false;
    bool blank = false;  // draws no pixel
  };
  // Only for characters the table holds.
  const Glyph& Of(char c) const { return table_[static_cast<unsigned char>(c)]; }

  std::array<Glyph, 256> table_{};
};

class NumberGlyphs {
 public:
  // The characters a table holds.
  static constexpr std::string_view kCharacters = " -0123456789.,";

  // The table for the font on the device, or none when texts of these
  // characters cannot be composed glyph by glyph as Qt would shape them.
  static std::optional<NumberGlyphs> For(const QFont& font, QPaintDevice* device);

  const NumberLayout& Layout() const { return layout_; }
  bool Holds(std::string_view text) const { return layout_.Holds(text); }
  double Width(std::string_view text) const { return layout_.Width(text); }
  void Append(std::string_view text, double x, double y, std::vector<quint32>& glyphs,
              std::vector<QPointF>& positions) const {
    layout_.Append(text, x, y, glyphs, positions);
  }
  const QRawFont& RawFont() const { return raw_; }

 private:
  QRawFont raw_;
  NumberLayout layout_;
};

}  // namespace kelvane::qt
