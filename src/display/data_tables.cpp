// The three tables of the data overlay, down the right side of the drawing
// area. Each has a title, a column header, a rule of dashes, one row per
// listed record (every value a printed number, each column's x set before
// it is printed) and "(none)" when it lists nothing.
#include <initializer_list>
#include <utility>

#include "app/kelvane.h"
#include "display/overlays.h"
#include "display/printed_number.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

// Positions relative to the right edge of the drawing area.
struct Table {
  Picture& pic;
  float W;
  int32_t rows = 0;

  void At(double offset, const std::string& text) {
    pic.CurrentX = sng(W - offset);
    pic.Print(text);
  }
  void Head(const char* title, double headerOffset, const char* header, double ruleOffset, int dashes) {
    At(1600, title);
    At(headerOffset, header);
    At(ruleOffset, std::string(dashes, '-'));
  }
  // One row: (offset, value text) per column; the last column ends the line.
  void Row(std::initializer_list<std::pair<double, std::string>> columns) {
    size_t k = 0;
    for (const auto& [offset, text] : columns) {
      pic.CurrentX = sng(W - offset);
      if (++k < columns.size())
        pic.PrintInline(PrintedNumber(text));
      else
        pic.Print(PrintedNumber(text));
    }
    ++rows;
  }
  void NoneIfEmpty() {
    if (rows == 0) At(1200, "(none)");
    rows = 0;
  }
};

std::string Rounded(float v) { return IntText(ToLong(v)); }

}  // namespace

void PrintNodePhases(Kelvane& app) {
  Table t{app.ui.picS, app.ui.picS.Width};
  t.pic.CurrentY = 400;
  t.Head("--- Animator Links ---", 1400, "#  Angle  Force", 1600, 30);
  const auto& links = app.model.Links;
  for (int32_t i = 1; i <= UBound(links); ++i)
    if (links[i].Used && links[i].Animator)
      t.Row({{1400, IntText(i)}, {1000, Rounded(links[i].Angle)}, {600, app.Text(links[i].Force)}});
  t.NoneIfEmpty();
}

void PrintNodeRotation(Kelvane& app) {
  Table t{app.ui.picS, app.ui.picS.Width};
  t.pic.Print("");
  t.Head("--- Rotation Nodes ---", 1400, "#  Force", 1600, 30);
  const auto& nodes = app.model.Nodes;
  for (int32_t i = 1; i <= UBound(nodes); ++i)
    if (nodes[i].Rotate != 0 && nodes[i].Used) t.Row({{1400, IntText(i)}, {1000, app.Text(nodes[i].Rotate)}});
  t.NoneIfEmpty();
}

void PrintEntireProject(Kelvane& app) {
  Table t{app.ui.picS, app.ui.picS.Width};
  t.pic.Print("");
  t.pic.Print("");
  t.Head("--- All Links ---", 2500, "#    k  Angle  Force  Rest  Current", 2500, 60);
  const auto& links = app.model.Links;
  for (int32_t i = 1; i <= UBound(links); ++i) {
    const LinkRecord& l = links[i];
    if (!l.Used) continue;
    t.Row({{2500, IntText(i)},
           {2300, Rounded(l.k)},
           {1900, Rounded(l.Angle)},
           {1500, app.Text(l.Force)},
           {1100, Rounded(l.RestLength)},
           {600, Rounded(l.CurrentLength)}});
  }
  t.NoneIfEmpty();

  t.pic.Print("");
  t.pic.Print("");
  t.Head("--- All Nodes ---", 1800, "#     mass    gravity", 1800, 30);
  const auto& nodes = app.model.Nodes;
  for (int32_t i = 1; i <= UBound(nodes); ++i)
    if (nodes[i].Used) t.Row({{1800, IntText(i)}, {1400, Rounded(nodes[i].Mass)}, {1000, Rounded(nodes[i].Gravity)}});
  t.NoneIfEmpty();
}

}  // namespace kelvane
