#include "shell/project_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <algorithm>
#include <sstream>
#include <streambuf>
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
  app.run.ProjectTitle = "caf\xC3\xA9\r\nLinks";
  NodeRecord n = WorkedNode();
  n.Vx = 0.5f;
  n.Res8 = "line\nbreak";
  app.model.Nodes.push_back(n);
  const std::string text = Written(app);
  EXPECT_NE(text.find("\r\ncaf\xE9  Links\r\n"), std::string::npos);
  EXPECT_NE(text.find(" : 0,5 : "), std::string::npos);
  EXPECT_NE(text.find(" : line break\r\n"), std::string::npos);
}

// Texts the code page cannot hold are written in UTF-8 and come back as
// they were: the title, the sprite name (so the node finds its sprite
// again) and the other text fields alike.
TEST(ProjectFormat, TextsOutsideTheCodePageComeBack) {
  Kelvane app;
  app.run.ProjectTitle = "\xD0\x9C\xD0\xBE\xD1\x81\xD1\x82 bridge";
  app.ui.lstSprites.Items = {"<none>", "\xCE\xBB.png"};
  NodeRecord n = WorkedNode();
  n.Sprite = "\xCE\xBB.png";
  n.SpriteIndex = 1;
  n.Res4 = "\xC3\x83\xC2\xA9";  // fits the code page, but its bytes there would read as UTF-8
  n.Res8 = "\xE6\x97\xA5\xE6\x9C\xAC caf\xC3\xA9";
  app.model.Nodes.push_back(n);
  const std::string text = Written(app);
  EXPECT_NE(text.find("\r\n\xD0\x9C\xD0\xBE\xD1\x81\xD1\x82 bridge\r\n"), std::string::npos);
  Kelvane back;
  back.ui.lstSprites.Items = app.ui.lstSprites.Items;
  EXPECT_EQ(Read(back, text).damagedLines, 0);
  EXPECT_EQ(back.run.ProjectTitle, app.run.ProjectTitle);
  EXPECT_EQ(back.model.Nodes, app.model.Nodes);
  EXPECT_EQ(Written(back), text);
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

// Many editors put a byte-order mark before the text; the file reads as if
// it were not there.
TEST(ProjectFormat, ReadsAFileThatBeginsWithAByteOrderMark) {
  const std::string text = Lines({kBanner, "Caf\xC3\xA9", kComment, kGlobal, "Nodes", kNodeHeader, kWorkedNode});
  Kelvane plain, marked;
  ASSERT_TRUE(Read(plain, text).recognised);
  const ProjectReadResult b = Read(marked, "\xEF\xBB\xBF" + text);
  EXPECT_TRUE(b.recognised);
  EXPECT_EQ(b.damagedLines, 0);
  EXPECT_EQ(marked.run.ProjectTitle, "Caf\xC3\xA9");
  EXPECT_EQ(marked.model.Nodes, plain.model.Nodes);
  ASSERT_EQ(marked.model.Nodes.size(), 2u);
  EXPECT_EQ(Written(marked), Written(plain));  // and none is written
  EXPECT_EQ(Written(marked).substr(0, 7), "Kelvane");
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
      good.substr(0, good.size() - 11),  // two fields short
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

// An editor that trims trailing blanks leaves a node line ending in " :",
// or drops its last separator as well: only the empty last text is missing.
TEST(ProjectFormat, ReadsANodeLineThatLacksOnlyItsEmptyLastText) {
  const std::string good = kWorkedNode;
  const std::string link = "1 : True : 1 : 2 : 10 : 10 : 5 : False : 0 : 0.2 : False : 0 : 0 : False : 0 : 0";
  Kelvane app;
  const auto r = Read(app, Lines({"Kelvane", "", "Nodes", good.substr(0, good.size() - 1),
                                  good.substr(0, good.size() - 3), "Links", link}));
  EXPECT_EQ(r.damagedLines, 1) << "a link's last field is no text";
  ASSERT_EQ(app.model.Nodes.size(), 3u);
  EXPECT_EQ(app.model.Nodes[1], WorkedNode());
  EXPECT_EQ(app.model.Nodes[2], WorkedNode());
  EXPECT_EQ(app.model.Links[1], LinkRecord{});
}

// A value of the global line that cannot be read is lost alone: the value
// it would replace stays and the line counts as damaged.
TEST(ProjectFormat, AnUnreadableGlobalValueLosesOnlyItself) {
  struct Case {
    const char* values;  // after "Global Settings"
    float friction;
    int32_t interval;
    float time;
    float winWidth, winHeight;
    int64_t damaged;
  } cases[] = {
      {" : 2 : 0.3 : 0 : 0 : 0.5 : 20 : 30 : 0.1 : 16000 : 8000 : 1.5", 0.3f, 30, 1.5f, 16100, 10000, 0},
      {" : 2 : 0.3 : 0 : 0 : 0.5 : 20 : 30 : 0.1 : 16000 : 8000", 0.3f, 30, 0, 16100, 10000, 1},  // ten values
      {" : 2 : 0.3 : 0 : 0 : 0.5 : 20 : 70000 : 0.1 : 16000 : 8000 : 1.5", 0.3f, 20, 1.5f, 16100, 10000, 1},
      {" : 2 : 0.3 : 0 : 0 : 0.5 : 20 : -1 : 0.1 : 16000 : 8000 : 1.5", 0.3f, 20, 1.5f, 16100, 10000, 1},
      {" : 2 : x : 0 : 0 : 0.5 : 20 : 30 : 0.1 : 16000 : 8000 : 1.5", 0.2f, 30, 1.5f, 16100, 10000, 1},
      {" : 2 : 0.3 : 0 : 0 : 0.5 : 20 : 30 : 0.1 : 1E+39 : 8000 : 1.5", 0.3f, 30, 1.5f, 14235, 10000, 1},
      {" : 2 : 0.3 : 0 : 0 : 0.5 : 20 : 30 : 0.1 : 16000 : inf : 1.5", 0.3f, 30, 1.5f, 16100, 4230, 0},  // no size
      {"", 0.2f, 20, 0, 14235, 4230, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    Kelvane app;
    app.ui.menu.mnuAutoWindowSize.Checked = true;
    app.ui.picS.Width = app.ui.picS.Height = 1000;
    app.ui.Timer1.Interval = 20;
    const auto r = Read(app, Lines({"Kelvane", "", std::string("Global Settings") + c.values}));
    EXPECT_EQ(r.damagedLines, c.damaged);
    EXPECT_EQ(app.world.Gravity, c.values[0] ? 2 : 1);
    EXPECT_EQ(app.world.Friction, c.friction);
    EXPECT_EQ(app.ui.Timer1.Interval, c.interval);
    EXPECT_EQ(app.run.AnimationTime, c.time);
    EXPECT_EQ(app.ui.frmMain.Width, c.winWidth);
    EXPECT_EQ(app.ui.frmMain.Height, c.winHeight);
  }
}

// The writer writes values that are not finite as "inf", "-inf", "nan" and
// "-nan", and the reader takes them back: nothing is lost, nothing is
// counted as damaged.
TEST(ProjectFormat, ValuesThatAreNotFiniteComeBack) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  Kelvane app;
  app.world.Gravity = inf;
  app.world.DeltaAngle = -nan;
  app.run.AnimationTime = inf;  // an animation time that overflowed
  NodeRecord n = WorkedNode();
  n.Vx = -inf;
  n.Vy = nan;
  n.Res6 = -nan;
  app.model.Nodes.push_back(n);
  LinkRecord l;
  l.RestLength = inf;
  l.k = nan;
  app.model.Links.push_back(l);
  const std::string text = Written(app);
  EXPECT_NE(text.find("Global Settings : inf : "), std::string::npos);
  EXPECT_NE(text.find(" : -nan : "), std::string::npos);
  Kelvane back;
  EXPECT_EQ(Read(back, text).damagedLines, 0);
  EXPECT_EQ(back.world.Gravity, inf);
  EXPECT_EQ(back.run.AnimationTime, inf);
  EXPECT_EQ(back.model.Nodes[1].Vx, -inf);
  EXPECT_TRUE(std::isnan(back.model.Nodes[1].Vy));
  EXPECT_TRUE(std::signbit(back.model.Nodes[1].Res6));
  EXPECT_EQ(back.model.Links[1].RestLength, inf);
  EXPECT_EQ(Written(back), text);
}

// Each damaged record line costs a slot, so a file whose damaged lines pass
// a floor of 100 and outnumber its good records is refused, and reading
// stops there. Everything reading would change stays as it was.
TEST(ProjectFormat, RefusesAFileOfMostlyDamagedLines) {
  const auto file = [](int good, int damaged) {
    std::vector<std::string> lines = {"Kelvane", "other title",
                                      "Global Settings : 2 : 0 : 0 : 0 : 0 : 20 : 30 : 0 : 90000 : 90000 : 1", "Nodes"};
    for (int i = 0; i < good; ++i) lines.push_back(kWorkedNode);
    for (int i = 0; i < damaged; ++i) lines.push_back("damaged");
    return Lines(lines);
  };
  struct Case {
    int good, damaged;
    bool refused;
  } cases[] = {{0, 100, false}, {0, 101, true}, {150, 150, false}, {150, 151, true}, {5, 200, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.good) + " good, " + std::to_string(c.damaged) + " damaged");
    Kelvane app;
    FillModel(app);
    app.ui.menu.mnuAutoWindowSize.Checked = true;
    const NodeTable nodes = app.model.Nodes;
    const LinkTable links = app.model.Links;
    const auto r = Read(app, file(c.good, c.damaged));
    EXPECT_EQ(r.tooDamaged, c.refused);
    if (c.refused) {
      EXPECT_EQ(r.damagedLines, std::max(101, c.good + 1));
      EXPECT_EQ(app.model.Nodes, nodes);
      EXPECT_EQ(app.model.Links, links);
      EXPECT_EQ(app.run.ProjectTitle, "Caf\xC3\xA9 \xE2\x82\xAC : test");
      EXPECT_EQ(app.world.Gravity, -9.5f);
      EXPECT_EQ(app.ui.Timer1.Interval, 65535);
      EXPECT_EQ(app.ui.frmMain.Width, 14235);
      EXPECT_FALSE(r.storedWidth);
    } else {
      EXPECT_EQ(r.damagedLines, c.damaged);
      EXPECT_EQ(UBound(app.model.Nodes), c.good + c.damaged) << "the numbering rule holds";
      EXPECT_EQ(app.run.ProjectTitle, "other title");
    }
  }
}

// An endless stream of damaged lines: reading stops after the floor, having
// taken no more than its line buffer's worth of bytes.
TEST(ProjectFormat, StopsEarlyOnAnEndlessDamagedFile) {
  class Endless : public std::streambuf {
   public:
    size_t given = 0;

   protected:
    int_type underflow() override {
      const std::string_view head = "Kelvane\r\n\r\nLinks\r\n";
      for (size_t i = 0; i < sizeof buf_; ++i) {
        const size_t at = given + i;
        buf_[i] = at < head.size() ? head[at] : (at % 2 ? '\n' : 'x');
      }
      given += sizeof buf_;
      setg(buf_, buf_, buf_ + sizeof buf_);
      return traits_type::to_int_type(buf_[0]);
    }

   private:
    char buf_[4096];
  } endless;
  std::istream in(&endless);
  Kelvane app;
  const auto r = ReadProject(app, in);
  EXPECT_TRUE(r.tooDamaged);
  EXPECT_EQ(r.damagedLines, 101);
  EXPECT_LE(endless.given, size_t{1} << 17);
  EXPECT_EQ(app.model.Links.size(), 1u);
}

}  // namespace
}  // namespace kelvane
