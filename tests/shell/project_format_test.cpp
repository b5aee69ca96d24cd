#include "shell/project_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/kelvane.h"

namespace kelvane {
namespace {

const char* const kBanner = "Kelvane   http://www.kelvane.example/free/kelvane.htm   Kelvane developers";
const char* const kComment = ";                  g     f     v     w    B     t    r     c";
const char* const kLinkHeader =
    "; i : Used : N1 : N2 : RestLength : CurrentLength : k : Animator : Angle : Force : Barrier : Res1 : Res2 : "
    "Res3 : Res4 : Res5 : Res6";
const char* const kNodeHeader =
    "; i ; Used : X : Y : Vx : Vy : Fx : Fy : Mass: Locked : JustReleased : BeingDragged : Gravity : Vxo : Vyo : "
    "Rotate : Sprite : color : Res1 : Res2 : Res3 : Res4 : Res5 : Res6 : Res7 : Res8";
const char* const kGlobal = "Global Settings : 1 : 0.2 : 0 : 0 : 0.5 : 20 : 20 : 0.1 : 1695 : 1335 : 0";
const char* const kWorkedNode =
    "1 : True : 1000 : 2000 : 0 : 0 : 0 : 0 : 1 : False : False : False : 0 : 0 : 0 : 0 : <none> : 0 : -1 : 0 : "
    "False :  : 0 : 0 : False : ";

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

std::string Written(const Kelvane& app) {
  std::ostringstream out;
  WriteProject(app, out);
  return out.str();
}

ProjectReadResult Read(Kelvane& app, const std::string& text) {
  std::istringstream in(text);
  return ReadProject(app, in);
}

NodeRecord WorkedNode() {
  NodeRecord n;
  n.Used = true;
  n.X = 1000;
  n.Y = 2000;
  n.Mass = 1;
  n.Res1 = -1;
  n.Sprite = "<none>";
  return n;
}

// A model whose every field has a value of its own, with a hole in each table.
void FillModel(Kelvane& app) {
  app.run.ProjectTitle = "Caf\xC3\xA9 \xE2\x82\xAC : test";
  app.world = World{};
  app.world.Gravity = -9.5f;
  app.world.Viscosity = 1.0f / 3;
  app.world.TimeInterval = 12345678;
  app.ui.Timer1.Interval = 65535;
  app.run.AnimationTime = 0.00001f;
  app.ui.lstSprites.Items = {"<none>", "a.png", "b\xC3\xA9.png"};
  NodeRecord a = WorkedNode();
  a.Vx = -1.25f, a.Vy = 3e20f, a.Fx = 0.1f, a.Fy = -0.0001f, a.Mass = 2.5f;
  a.Locked = true, a.JustReleased = true, a.BeingDragged = true;
  a.Gravity = 7, a.Vxo = 45, a.Vyo = 1.5f, a.Rotate = -3;
  a.Sprite = "b\xC3\xA9.png", a.SpriteIndex = 2, a.color = 16777215, a.Res1 = 3, a.Res2 = 0.5f, a.Res3 = true;
  a.Res4 = "four", a.Res5 = -2147483647 - 1, a.Res6 = 6.25f, a.Res7 = true, a.Res8 = "eight";
  NodeRecord hole = WorkedNode();
  hole.Used = false;
  hole.X = -5;
  NodeRecord c = WorkedNode();
  c.X = 2147483647;
  c.Sprite = "missing.png";
  app.model.Nodes = {NodeRecord{}, a, hole, c};
  LinkRecord l;
  l.Used = true, l.N1 = 1, l.N2 = 3, l.RestLength = 141.4214f, l.CurrentLength = 150, l.k = 5;
  l.Animator = true, l.Angle = 22.5f, l.Force = 0.2f, l.Barrier = true, l.Res1 = 120, l.Res2 = 2;
  l.Res3 = true, l.Res4 = -40, l.Res5 = 5, l.Res6 = true;
  LinkRecord deleted = l;
  deleted.Used = false;
  app.model.Links = {LinkRecord{}, deleted, l};
}

TEST(ProjectFormat, WritesTheFileByteForByte) {
  Kelvane app;
  app.ui.Timer1.Interval = 20;
  app.run.ProjectTitle = "My title";
  app.model.Nodes.push_back(WorkedNode());
  NodeRecord second = WorkedNode();
  second.X = 3000;
  app.model.Nodes.push_back(second);
  LinkRecord l;
  l.Used = true, l.N1 = 1, l.N2 = 2, l.RestLength = 2000, l.CurrentLength = 2000, l.k = 5, l.Force = 0.2f;
  app.model.Links.push_back(l);
  EXPECT_EQ(Written(app),
            Lines({kBanner, "My title", kComment, kGlobal, "Links", kLinkHeader,
                   "1 : True : 1 : 2 : 2000 : 2000 : 5 : False : 0 : 0.2 : False : 0 : 0 : False : 0 : 0 : False",
                   "Nodes", kNodeHeader, kWorkedNode,
                   "2 : True : 3000 : 2000 : 0 : 0 : 0 : 0 : 1 : False : False : False : 0 : 0 : 0 : 0 : <none> : 0 : "
                   "-1 : 0 : False :  : 0 : 0 : False : "}));
}

TEST(ProjectFormat, EmptyModelIsEightLinesAndReadsBackEmpty) {
  Kelvane app;
  app.ui.Timer1.Interval = 20;
  const std::string text = Written(app);
  EXPECT_EQ(text, Lines({kBanner, "", kComment, kGlobal, "Links", kLinkHeader, "Nodes", kNodeHeader}));
  Kelvane back;
  FillModel(back);
  const auto r = Read(back, text);
  EXPECT_TRUE(r.recognised);
  EXPECT_EQ(r.damagedLines, 0);
  EXPECT_EQ(back.model.Nodes.size(), 1u);
  EXPECT_EQ(back.model.Links.size(), 1u);
  EXPECT_EQ(back.run.ProjectTitle, "");
}

TEST(ProjectFormat, ReadsBackEveryFieldAndSlot) {
  for (char sep : {'.', ','}) {
    Kelvane app;
    app.DecimalSeparator = sep;
    FillModel(app);
    const std::string text = Written(app);
    Kelvane back;
    back.DecimalSeparator = '.';  // the reader accepts either mark
    back.ui.lstSprites.Items = app.ui.lstSprites.Items;
    const auto r = Read(back, text);
    EXPECT_TRUE(r.recognised);
    EXPECT_EQ(r.damagedLines, 0);
    EXPECT_EQ(back.model.Nodes, app.model.Nodes) << sep;
    EXPECT_EQ(back.model.Links, app.model.Links) << sep;
    EXPECT_EQ(back.run.ProjectTitle, app.run.ProjectTitle);
    EXPECT_EQ(back.world.Gravity, -9.5f);
    EXPECT_EQ(back.world.Viscosity, 0.3333333f);  // seven significant digits
    EXPECT_EQ(back.world.TimeInterval, 12345680);
    EXPECT_EQ(back.ui.Timer1.Interval, 65535);
    EXPECT_EQ(back.run.AnimationTime, 0.00001f);
    EXPECT_EQ(r.storedWidth, 1695);
    EXPECT_EQ(r.storedHeight, 1335);
    back.DecimalSeparator = sep;
    EXPECT_EQ(Written(back), text) << "a second save gives the same file";
  }
}

TEST(ProjectFormat, WritesTextsInTheCodePageWithoutLineBreaks) {
  Kelvane app;
  app.DecimalSeparator = ',';
  app.run.ProjectTitle = "caf\xC3\xA9\r\nLinks \xE4\xB8\xAD";
  NodeRecord n = WorkedNode();
  n.Vx = 0.5f;
  n.Res8 = "line\nbreak";
  app.model.Nodes.push_back(n);
  const std::string text = Written(app);
  EXPECT_NE(text.find("\r\ncaf\xE9  Links ?\r\n"), std::string::npos);
  EXPECT_NE(text.find(" : 0,5 : "), std::string::npos);
  EXPECT_NE(text.find(" : line break\r\n"), std::string::npos);
}

TEST(ProjectFormat, ATextNeverCarriesTheSeparator) {
  // A separator inside a text (also one made by a line break, or a " :" that
  // the next separator would complete) would shift every later field.
  Kelvane app;
  NodeRecord n = WorkedNode();
  n.Res4 = "a : b\r: c";
  n.Res8 = "end :";
  n.Res5 = 7;
  app.model.Nodes.push_back(n);
  const std::string text = Written(app);
  Kelvane again;
  const ProjectReadResult r = Read(again, text);
  EXPECT_EQ(r.damagedLines, 0);
  ASSERT_EQ(UBound(again.model.Nodes), 1);
  EXPECT_EQ(again.model.Nodes[1].Res4, "a ; b ; c");
  EXPECT_EQ(again.model.Nodes[1].Res8, "end ;");
  EXPECT_EQ(again.model.Nodes[1].Res5, 7);
  EXPECT_EQ(Written(again), text);
}

TEST(ProjectFormat, ReadsSectionsInAnyOrderAndSkipsWhatIsNoRecord) {
  const std::string link = "7 : True : 2 : 1 : 10 : 10 : 5 : False : 0 : 0.2 : False : 0 : 0 : False : 0 : 0 : False";
  Kelvane app;
  const auto r = Read(app, Lines({"Kelvane", "title", kWorkedNode, "NODES", kWorkedNode, "; comment",
                                  "gLoBaL : 2 : 0 : 0 : 0 : 0.5 : 20 : 30 : 0.1 : 100 : 100 : 1.5", kWorkedNode,
                                  "links extra words", link, "Nodes", kWorkedNode, "", "   "}));
  EXPECT_TRUE(r.recognised);
  EXPECT_EQ(r.damagedLines, 0);
  EXPECT_EQ(app.run.ProjectTitle, "title");
  EXPECT_EQ(app.model.Nodes.size(), 4u);  // the line before the first section word is ignored
  EXPECT_EQ(app.model.Links.size(), 2u);
  EXPECT_EQ(app.model.Links[1].N1, 2);
  EXPECT_EQ(app.world.Gravity, 2);
  EXPECT_EQ(app.ui.Timer1.Interval, 30);
  EXPECT_EQ(app.run.AnimationTime, 1.5f);
}

TEST(ProjectFormat, RefusesAFileWithoutTheProductWord) {
  for (const char* first : {"kelvane 5", "KELVANE", "Kelvan", "", " Kelvane"}) {
    Kelvane app;
    FillModel(app);
    const auto nodes = app.model.Nodes;
    const auto r = Read(app, Lines({first, "other title", "Nodes", kWorkedNode}));
    EXPECT_FALSE(r.recognised) << first;
    EXPECT_EQ(app.model.Nodes, nodes);
    EXPECT_EQ(app.run.ProjectTitle, "Caf\xC3\xA9 \xE2\x82\xAC : test");
  }
  Kelvane app;
  EXPECT_FALSE(Read(app, "").recognised);
  EXPECT_TRUE(Read(app, "KelvaneX").recognised);  // ends after the first line: an empty project
  EXPECT_EQ(app.model.Nodes.size(), 1u);
}

TEST(ProjectFormat, LooksUpSpriteIndexes) {
  Kelvane app;
  app.ui.lstSprites.Items = {"<none>", "a.png", "b.png", "a.png"};
  std::string lines = Lines({"Kelvane", "", "Nodes"});
  for (const char* sprite : {"b.png", "a.png", "A.png", "zz.png", "<none>"}) {
    std::string line = kWorkedNode;
    line.replace(line.find("<none>"), 6, sprite);
    lines += line + "\r\n";
  }
  Read(app, lines);
  const auto& n = app.model.Nodes;
  ASSERT_EQ(n.size(), 6u);
  EXPECT_EQ(n[1].SpriteIndex, 2);
  EXPECT_EQ(n[2].SpriteIndex, 1);  // the first entry of that text
  EXPECT_EQ(n[3].SpriteIndex, 0);  // the comparison minds letter case
  EXPECT_EQ(n[4].SpriteIndex, 0);
  EXPECT_EQ(n[4].Sprite, "zz.png");
  EXPECT_EQ(n[5].SpriteIndex, 0);
}

TEST(ProjectFormat, AutoAdjustOnlyEverEnlargesTheWindow) {
  struct Case {
    bool option;
    float picWidth, picHeight;
    float winWidth, winHeight;  // expected afterwards
  } cases[] = {
      {false, 1000, 1000, 14400, 5000},
      {true, 20000, 9000, 14400, 5000},        // already larger: nothing changes
      {true, 1000, 9000, 16100, 10000},        // the layout of the wider window made picS lower
      {true, 20000, 1000, 14400, 10000},       // higher only
      {true, 1000, 1000, 16100, 10000},
  };
  for (const Case& c : cases) {
    Kelvane app;
    app.ui.menu.mnuAutoWindowSize.Checked = c.option;
    app.ui.frmMain.Width = 14400;
    app.ui.frmMain.Height = 5000;
    app.ui.picS.Width = c.picWidth;
    app.ui.picS.Height = c.picHeight;
    int resizes = 0;
    app.ui.frmMain.Resize = [&] {  // a layout like the real one
      ++resizes;
      app.ui.picS.Width = app.ui.frmMain.Width - 120;
      app.ui.picS.Height = app.ui.frmMain.Height - 1900;
    };
    Read(app, Lines({"Kelvane", "", "Global Settings : 1 : 0 : 0 : 0 : 0 : 20 : 20 : 0 : 16000 : 8000 : 0"}));
    EXPECT_EQ(app.ui.frmMain.Width, c.winWidth) << c.option << " " << c.picWidth << " " << c.picHeight;
    EXPECT_EQ(app.ui.frmMain.Height, c.winHeight) << c.option << " " << c.picWidth << " " << c.picHeight;
    EXPECT_EQ(resizes, (c.winWidth != 14400) + (c.winHeight != 5000));
  }
}

// Each damaged line is skipped whole and counted; a damaged record keeps
// its slot as an unused one, so the records after it keep their numbers.
TEST(ProjectFormat, SkipsDamagedLinesAndKeepsTheNumbering) {
  const std::string good = kWorkedNode;
  auto withField = [&](int field, const std::string& value) {
    std::vector<std::string> f;
    size_t start = 0;
    for (size_t at; (at = good.find(" : ", start)) != std::string::npos; start = at + 3) f.push_back(good.substr(start, at - start));
    f.push_back(good.substr(start));
    f[field] = value;
    std::string s = f[0];
    for (size_t i = 1; i < f.size(); ++i) s += " : " + f[i];
    return s;
  };
  const std::string cases[] = {
      good.substr(0, good.size() - 3),  // a field short
      "garbage",
      withField(1, "Maybe"),            // Used
      withField(2, "12abc"),            // X
      withField(3, "3000000000"),       // Y beyond 32 bits
      withField(4, "1E+39"),            // Vx beyond a single
      withField(17, "red"),             // color
      std::string(2 << 20, '7'),        // longer than any line may be
  };
  for (const std::string& bad : cases) {
    Kelvane app;
    const auto r = Read(app, Lines({"Kelvane", "", "Nodes", good, bad, withField(2, "4000")}));
    EXPECT_EQ(r.damagedLines, 1) << bad.substr(0, 60);
    ASSERT_EQ(app.model.Nodes.size(), 4u);
    EXPECT_TRUE(app.model.Nodes[1].Used);
    EXPECT_EQ(app.model.Nodes[2], NodeRecord{}) << bad.substr(0, 60);
    EXPECT_EQ(app.model.Nodes[3].X, 4000);
  }
  Kelvane app;
  EXPECT_EQ(Read(app, Lines({"Kelvane", "", "Nodes", good + " : extra : fields"})).damagedLines, 0);
  EXPECT_TRUE(app.model.Nodes[1].Used);
  EXPECT_EQ(app.model.Nodes[1].Res8, "");
}

TEST(ProjectFormat, ADamagedGlobalLineChangesNothing) {
  const char* cases[] = {
      "Global Settings : 2 : 0 : 0 : 0 : 0.5 : 20 : 30 : 0.1 : 100 : 100",           // ten values
      "Global Settings : 2 : 0 : 0 : 0 : 0.5 : 20 : 70000 : 0.1 : 100 : 100 : 1",    // rate beyond the timer's
      "Global Settings : 2 : 0 : 0 : 0 : 0.5 : 20 : -1 : 0.1 : 100 : 100 : 1",
      "Global Settings : 2 : x : 0 : 0 : 0.5 : 20 : 30 : 0.1 : 100 : 100 : 1",
      "Global Settings : 2 : 0 : 0 : 0 : 0.5 : 20 : 30 : 0.1 : inf : 100 : 1",       // no window size
  };
  for (const char* line : cases) {
    Kelvane app;
    app.ui.menu.mnuAutoWindowSize.Checked = true;
    app.ui.Timer1.Interval = 20;
    const World before = app.world;
    const auto r = Read(app, Lines({"Kelvane", "", line}));
    EXPECT_EQ(r.damagedLines, 1) << line;
    EXPECT_EQ(app.world.Gravity, before.Gravity) << line;
    EXPECT_EQ(app.ui.Timer1.Interval, 20) << line;
    EXPECT_EQ(app.ui.frmMain.Width, 14235) << line;
    EXPECT_FALSE(r.storedWidth);
  }
}

TEST(ProjectFormat, ValuesThatAreNotFiniteComeBack) {
  Kelvane app;
  app.world.Gravity = std::numeric_limits<float>::infinity();
  NodeRecord n = WorkedNode();
  n.Vx = -std::numeric_limits<float>::infinity();
  n.Vy = std::numeric_limits<float>::quiet_NaN();
  app.model.Nodes.push_back(n);
  Kelvane back;
  EXPECT_EQ(Read(back, Written(app)).damagedLines, 0);
  EXPECT_EQ(back.world.Gravity, app.world.Gravity);
  EXPECT_EQ(back.model.Nodes[1].Vx, n.Vx);
  EXPECT_TRUE(std::isnan(back.model.Nodes[1].Vy));
}

}  // namespace
}  // namespace kelvane
