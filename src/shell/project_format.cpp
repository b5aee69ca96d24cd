#include "shell/project_format.h"

#include <array>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/kelvane.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "shell/line_reader.h"
#include "shell/product.h"
#include "shell/record_fields.h"
#include "shell/windows1252.h"

namespace kelvane {

namespace {

constexpr std::string_view kSeparator = " : ";
constexpr std::string_view kSettingsComment = ";                  g     f     v     w    B     t    r     c";
constexpr std::string_view kLinkHeader =
    "; i : Used : N1 : N2 : RestLength : CurrentLength : k : Animator : Angle : Force : Barrier : "
    "Res1 : Res2 : Res3 : Res4 : Res5 : Res6";
constexpr std::string_view kNodeHeader =
    "; i ; Used : X : Y : Vx : Vy : Fx : Fy : Mass: Locked : JustReleased : BeingDragged : Gravity : "
    "Vxo : Vyo : Rotate : Sprite : color : Res1 : Res2 : Res3 : Res4 : Res5 : Res6 : Res7 : Res8";
constexpr std::string_view kCrLf = "\r\n";
// A few damaged lines are read around; beyond this many, a file whose
// damaged lines outnumber its good records is refused, so that what a file
// costs stays in proportion to what can be read from it.
constexpr int64_t kDamagedLinesFloor = 100;

// ---- writing ----

// Lines are gathered in a buffer and handed to the stream in large pieces.
class LineWriter {
 public:
  explicit LineWriter(std::ostream& out) : out_(out) { buf_.reserve(kFlushAt + 4096); }
  ~LineWriter() { Flush(); }
  std::string& buf() { return buf_; }
  void EndLine() {
    buf_ += kCrLf;
    if (buf_.size() >= kFlushAt) Flush();
  }
  void Line(std::string_view text) {
    buf_ += text;
    EndLine();
  }
  void Flush() {
    out_.write(buf_.data(), static_cast<std::streamsize>(buf_.size()));
    buf_.clear();
  }

 private:
  static constexpr size_t kFlushAt = size_t{1} << 20;
  std::ostream& out_;
  std::string buf_;
};

// A text of the model as it goes into the file (see FileTextFromUtf8),
// without line breaks, which would split its line.
void AppendFileText(std::string& out, std::string_view utf8) {
  const size_t start = out.size();
  if (IsAscii(utf8))
    out += utf8;
  else
    out += FileTextFromUtf8(utf8);
  for (size_t i = start; i < out.size(); ++i)
    if (out[i] == '\r' || out[i] == '\n') out[i] = ' ';
}

// A text field of a record line: as above, and with no separator of its
// own, which would shift every later field. A " : " inside the text (or a
// " :" at its end, which the next separator would complete) has its colon
// written as ";"; this is the one change a stored text can undergo.
void AppendFieldText(std::string& out, std::string_view utf8) {
  const size_t start = out.size();
  AppendFileText(out, utf8);
  for (size_t i = start + 1; i < out.size(); ++i) {
    const bool blankBefore = out[i - 1] == ' ';
    const bool blankAfterOrEnd = i + 1 == out.size() || out[i + 1] == ' ';
    if (out[i] == ':' && blankBefore && blankAfterOrEnd) out[i] = ';';
  }
}

template <typename R, size_t N>
void AppendRecord(std::string& out, int64_t index, const R& r, const std::array<RecordField<R>, N>& fields,
                  char sep) {
  AppendIntText(out, index);
  for (const RecordField<R>& f : fields) {
    out += kSeparator;
    switch (f.kind) {
      case FieldKind::Bool: out += r.*f.b ? std::string_view("True") : std::string_view("False"); break;
      case FieldKind::Long: AppendIntText(out, r.*f.l); break;
      case FieldKind::Single: AppendSingleText(out, r.*f.f, sep); break;
      case FieldKind::Text: AppendFieldText(out, r.*f.s); break;
    }
  }
}

// The section word, its header and a line for every slot from 1 to the
// upper bound, used or not.
template <typename Table, typename R, size_t N>
void WriteSection(LineWriter& w, std::string_view word, std::string_view header, const Table& table,
                  const std::array<RecordField<R>, N>& fields, char sep) {
  w.Line(word);
  w.Line(header);
  for (size_t i = 1, n = table.size(); i < n; ++i) {
    AppendRecord(w.buf(), static_cast<int64_t>(i), static_cast<R>(table[i]), fields, sep);
    w.EndLine();
  }
}

// ---- reading ----

// Splits a line at every separator into at most `max` fields; the last
// field kept ends at the next separator, so extra fields are passed over.
// Colons are rarer than blanks, so the search is for them.
template <size_t N>
size_t SplitFields(std::string_view line, std::array<std::string_view, N>& fields, size_t max) {
  // Fields are short, so a plain loop beats a library search per field.
  const char* const p = line.data();
  const size_t size = line.size();
  size_t n = 0, start = 0;
  while (n < max) {
    size_t j = start;
    while (j + 2 < size && !(p[j] == ' ' && p[j + 1] == ':' && p[j + 2] == ' ')) ++j;
    if (j + 2 >= size) {
      fields[n++] = std::string_view(p + start, size - start);
      break;
    }
    fields[n++] = std::string_view(p + start, j - start);
    start = j + kSeparator.size();
  }
  return n;
}

bool StartsWithIgnoringCase(std::string_view line, std::string_view lowerWord) {
  if (line.size() < lowerWord.size()) return false;
  for (size_t i = 0; i < lowerWord.size(); ++i) {
    char c = line[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lowerWord[i]) return false;
  }
  return true;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Splits a record line into the index and the N fields of its record. A
// line whose one fault is a missing last field, when that field is a text,
// is read as if the text were empty: editors that trim trailing blanks turn
// the " : " before an empty last text into " :", or drop it.
template <typename R, size_t N, size_t M>
bool SplitRecord(std::string_view line, std::array<std::string_view, M>& fields,
                 const std::array<RecordField<R>, N>& defs) {
  static_assert(M > N);
  const size_t n = SplitFields(line, fields, N + 1);
  if (n == N + 1) return true;
  if (n != N || defs[N - 1].kind != FieldKind::Text) return false;
  std::string_view& before = fields[N - 1];
  if (before.size() >= 2 && before.substr(before.size() - 2) == " :") before.remove_suffix(2);
  fields[N] = {};
  return true;
}

// Fills the fresh record r from fields[1..]; false when a field does not
// convert. Its texts start empty, so an empty text needs no assignment.
template <typename R, size_t N, size_t M>
bool ReadRecord(R& r, const std::array<std::string_view, M>& fields, const std::array<RecordField<R>, N>& defs) {
  for (size_t i = 0; i < N; ++i) {
    const std::string_view text = fields[i + 1];
    const RecordField<R>& f = defs[i];
    switch (f.kind) {
      case FieldKind::Bool: {
        const auto v = ReadBool(text);
        if (!v) return false;
        r.*f.b = *v;
        break;
      }
      case FieldKind::Long: {
        const auto v = ReadLong(text);
        if (!v) return false;
        r.*f.l = *v;
        break;
      }
      case FieldKind::Single: {
        const auto v = ReadSingle(text);
        if (!v) return false;
        r.*f.f = *v;
        break;
      }
      case FieldKind::Text:
        if (text.empty()) break;
        if (IsAscii(text))
          r.*f.s = text;
        else
          r.*f.s = Utf8FromFileText(text);
        break;
    }
  }
  return true;
}

class ProjectReader {
 public:
  ProjectReader(Kelvane& app, ProjectReadResult& result) : app_(app), result_(result) {
    const auto& items = app.ui.lstSprites.Items;
    for (size_t i = 0; i < items.size(); ++i) spriteIndex_.emplace(items[i], static_cast<int32_t>(i));
  }

  void Line(std::string_view line, bool cut) {
    if (StartsWithIgnoringCase(line, "global")) {
      if (!GlobalLine(line, cut)) Damaged();
    } else if (StartsWithIgnoringCase(line, "nodes")) {
      section_ = Section::Nodes;
    } else if (StartsWithIgnoringCase(line, "links")) {
      section_ = Section::Links;
    } else if (!line.empty() && line[0] == ';') {
      // a comment
    } else if (IsBlank(line)) {
      // passed over
    } else if (section_ == Section::Nodes) {
      RecordRead(NodeLine(line, cut));
    } else if (section_ == Section::Links) {
      RecordRead(LinkLine(line, cut));
    }
    // Record lines before the first section word are ignored.
  }

 private:
  enum class Section { None, Nodes, Links };

  void RecordRead(bool good) {
    if (good)
      ++goodRecords_;
    else
      Damaged();
  }
  // A damaged record still takes its slot, so the damaged lines must not
  // outnumber the good records by much: past the floor the file is refused.
  void Damaged() {
    ++result_.damagedLines;
    if (result_.damagedLines > kDamagedLinesFloor && result_.damagedLines > goodRecords_) result_.tooDamaged = true;
  }

  // Each value is read on its own: one that cannot be read (missing too)
  // keeps the value it would have replaced, and the line counts as damaged.
  // Of a line that was cut, the last field is not trusted.
  bool GlobalLine(std::string_view line, bool cut) {
    std::array<std::string_view, 12> f;
    size_t n = SplitFields(line, f, f.size());
    if (cut) --n;
    bool whole = n == f.size();
    // Field i into `to`; false when it is missing or cannot be read.
    const auto single = [&](size_t i, float& to) {
      if (i < n)
        if (const auto v = ReadSingle(f[i])) {
          to = *v;
          return true;
        }
      whole = false;
      return false;
    };
    World& w = app_.world;
    for (const auto& [i, value] : {std::pair{1, &w.Gravity}, {2, &w.Friction}, {3, &w.Viscosity},
                                   {4, &w.LeftWind}, {5, &w.Bounce}, {6, &w.TimeInterval}})
      single(i, *value);
    const std::optional<int32_t> rate = n > 7 ? ReadLong(f[7]) : std::nullopt;
    if (rate && *rate >= 0 && *rate <= Timer::kMaxInterval)
      app_.ui.Timer1.Interval = *rate;
    else
      whole = false;
    single(8, w.DeltaAngle);
    // A size that is not finite is no size: the window is left as it is.
    float width = 0, height = 0;
    const bool hasWidth = single(9, width) && std::isfinite(width);
    const bool hasHeight = single(10, height) && std::isfinite(height);
    if (app_.ui.menu.mnuAutoWindowSize.Checked) {
      // Only ever enlarges; each change runs the layout, which resizes picS.
      FormWindow& win = app_.ui.frmMain;
      if (hasWidth && app_.ui.picS.Width < width) win.SetSize(sng(width + 100.0), win.Height);
      if (hasHeight && app_.ui.picS.Height < height) win.SetSize(win.Width, sng(height + 2000.0));
    }
    single(11, app_.run.AnimationTime);
    if (hasWidth) result_.storedWidth = width;
    if (hasHeight) result_.storedHeight = height;
    return whole;
  }

  bool NodeLine(std::string_view line, bool cut) {
    NodeRecord r;
    const bool read = !cut && SplitRecord(line, fields_, kNodeFields) && ReadRecord(r, fields_, kNodeFields);
    if (read) {
      const auto found = spriteIndex_.find(r.Sprite);
      r.SpriteIndex = found == spriteIndex_.end() ? 0 : found->second;
    } else {
      r = NodeRecord{};
    }
    app_.model.Nodes.push_back(std::move(r));
    return read;
  }

  bool LinkLine(std::string_view line, bool cut) {
    LinkRecord r;
    const bool read = !cut && SplitRecord(line, fields_, kLinkFields) && ReadRecord(r, fields_, kLinkFields);
    if (!read) r = LinkRecord{};
    app_.model.Links.push_back(r);
    return read;
  }

  Kelvane& app_;
  ProjectReadResult& result_;
  Section section_ = Section::None;
  int64_t goodRecords_ = 0;
  std::array<std::string_view, 27> fields_;
  std::unordered_map<std::string, int32_t> spriteIndex_;  // the first entry of each text
};

// What reading a project changes, kept so that a file that is refused
// halfway leaves everything as it was.
class ReadUndo {
 public:
  explicit ReadUndo(Kelvane& app)
      : app_(app),
        title_(app.run.ProjectTitle),
        world_(app.world),
        interval_(app.ui.Timer1.Interval),
        time_(app.run.AnimationTime),
        width_(app.ui.frmMain.Width),
        height_(app.ui.frmMain.Height),
        nodes_(std::exchange(app.model.Nodes, NodeTable(1))),
        links_(std::exchange(app.model.Links, LinkTable(1))) {}

  void Restore() {
    app_.run.ProjectTitle = std::move(title_);
    app_.world = world_;
    app_.ui.Timer1.Interval = interval_;
    app_.run.AnimationTime = time_;
    FormWindow& win = app_.ui.frmMain;
    if (win.Width != width_ || win.Height != height_) win.SetSize(width_, height_);
    app_.model.Nodes = std::move(nodes_);
    app_.model.Links = std::move(links_);
  }

 private:
  Kelvane& app_;
  std::string title_;
  World world_;
  int32_t interval_;
  float time_;
  float width_, height_;
  NodeTable nodes_;
  LinkTable links_;
};

}  // namespace

void WriteProject(const Kelvane& app, std::ostream& out) {
  const char sep = app.DecimalSeparator;
  LineWriter w(out);
  std::string& b = w.buf();

  b += kProductWord;
  b += "   ";
  b += kHomePageAddress;
  b += "   ";
  b += kAuthorText;
  w.EndLine();
  AppendFileText(b, app.run.ProjectTitle);
  w.EndLine();
  w.Line(kSettingsComment);

  const World& wv = app.world;
  b += "Global Settings";
  for (float v : {wv.Gravity, wv.Friction, wv.Viscosity, wv.LeftWind, wv.Bounce, wv.TimeInterval}) {
    b += kSeparator;
    AppendSingleText(b, v, sep);
  }
  b += kSeparator;
  AppendIntText(b, app.ui.Timer1.Interval);
  for (float v : {wv.DeltaAngle, app.ui.picS.Width, app.ui.picS.Height, app.run.AnimationTime}) {
    b += kSeparator;
    AppendSingleText(b, v, sep);
  }
  w.EndLine();

  WriteSection(w, "Links", kLinkHeader, app.model.Links, kLinkFields, sep);
  WriteSection(w, "Nodes", kNodeHeader, app.model.Nodes, kNodeFields, sep);
}

ProjectReadResult ReadProject(Kelvane& app, std::istream& in) {
  ProjectReadResult result;
  LineReader lines(in);
  std::string_view line;
  const std::string_view word = kProductWord;
  if (!lines.Next(line) || line.substr(0, word.size()) != word) return result;
  result.recognised = true;

  ReadUndo undo(app);  // the tables start again from slot 0
  if (lines.Next(line)) {
    app.run.ProjectTitle = Utf8FromFileText(line);
    if (lines.Cut()) ++result.damagedLines;
  } else {
    app.run.ProjectTitle.clear();
  }

  ProjectReader reader(app, result);
  while (!result.tooDamaged && lines.Next(line)) reader.Line(line, lines.Cut());
  if (result.tooDamaged) {
    undo.Restore();
    result.storedWidth.reset();
    result.storedHeight.reset();
  }
  return result;
}

bool TextFieldKeeps(std::string_view utf8) {
  std::string stored;
  AppendFieldText(stored, utf8);
  return Utf8FromFileText(stored) == utf8;
}

}  // namespace kelvane
