// The three tables of the data overlay, down the right side of the drawing
// area. Each has a title, a column header, a rule of dashes, one row per
// listed record (every value a printed number, each column's x set before
// it is printed) and "(none)" when it lists nothing.
#include <initializer_list>
#include <string_view>

#include "app/kelvane.h"
#include "display/overlays.h"
#include "display/printed_number.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

// A column's value: a whole number (an index, or a value rounded to one) or
// a single printed as its value text.
struct Value {
  Value(int32_t whole) : whole(whole), isWhole(true) {}
  Value(float single) : single(single), isWhole(false) {}
  int32_t whole = 0;
  float single = 0;
  bool isWhole;
};

struct Column {
  double offset;
  Value value;
};

// Positions relative to the right edge of the drawing area.
struct Table {
  Picture& pic;
  float W;
  char decimalSeparator;
  int32_t rows = 0;
  PrintedNumbers number = {};

  void At(double offset, const std::string& text) {
    pic.CurrentX = sng(W - offset);
    pic.Print(text);
  }
  void Head(const char* title, double headerOffset, const char* header, double ruleOffset, int dashes) {
    At(1600, title);
    At(headerOffset, header);
    At(ruleOffset, std::string(dashes, '-'));
  }
  // One row: the last column ends the line. Every other column stays on the
  // line, but the next one sets its own x.
  void Row(std::initializer_list<Column> columns) {
    size_t k = 0;
    for (const Column& c : columns) {
      pic.CurrentX = sng(W - c.offset);
      const std::string_view text =
          c.value.isWhole ? number.Whole(c.value.whole) : number.Single(c.value.single, decimalSeparator);
      if (++k < columns.size())
        pic.PrintInPlace(text);
      else
        pic.Print(text);
    }
    ++rows;
  }
  void NoneIfEmpty() {
    if (rows == 0) At(1200, "(none)");
    rows = 0;
  }
};

Table TableOf(Kelvane& app) { return Table{app.ui.picS, app.ui.picS.Width, app.DecimalSeparator}; }

int32_t Rounded(float v) { return ToLong(v); }

}  // namespace

void PrintNodePhases(Kelvane& app) {
  Table t = TableOf(app);
  t.pic.CurrentY = 400;
  t.Head("--- Animator Links ---", 1400, "#  Angle  Force", 1600, 30);
  const auto& links = app.model.Links;
  for (int32_t i = 1; i <= UBound(links); ++i)
    if (links[i].Used && links[i].Animator)
      t.Row({{1400, i}, {1000, Rounded(links[i].Angle)}, {600, links[i].Force}});
  t.NoneIfEmpty();
}

void PrintNodeRotation(Kelvane& app) {
  Table t = TableOf(app);
  t.pic.Print("");
  t.Head("--- Rotation Nodes ---", 1400, "#  Force", 1600, 30);
  const auto& nodes = app.model.Nodes;
  for (int32_t i = 1; i <= UBound(nodes); ++i)
    if (nodes[i].Rotate != 0 && nodes[i].Used) t.Row({{1400, i}, {1000, nodes[i].Rotate}});
  t.NoneIfEmpty();
}

void PrintEntireProject(Kelvane& app) {
  Table t = TableOf(app);
  t.pic.Print("");
  t.pic.Print("");
  t.Head("--- All Links ---", 2500, "#    k  Angle  Force  Rest  Current", 2500, 60);
  const auto& links = app.model.Links;
  for (int32_t i = 1; i <= UBound(links); ++i) {
    ConstLinkRef l = links[i];
    if (!l.Used) continue;
    t.Row({{2500, i},
           {2300, Rounded(l.k)},
           {1900, Rounded(l.Angle)},
           {1500, l.Force},
           {1100, Rounded(l.RestLength)},
           {600, Rounded(l.CurrentLength)}});
  }
  t.NoneIfEmpty();

  t.pic.Print("");
  t.pic.Print("");
  t.Head("--- All Nodes ---", 1800, "#     mass    gravity", 1800, 30);
  const auto& nodes = app.model.Nodes;
  for (int32_t i = 1; i <= UBound(nodes); ++i)
    if (nodes[i].Used) t.Row({{1800, i}, {1400, Rounded(nodes[i].Mass)}, {1000, Rounded(nodes[i].Gravity)}});
  t.NoneIfEmpty();
}

}  // namespace kelvane
