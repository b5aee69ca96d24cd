#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "app/kelvane.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "shell/product.h"
#include "shell/window_place.h"

namespace kelvane {

namespace {

// What a key's value is assigned to.
struct CheckMark {
  MenuItem MenuBar::*item;
};
struct WorldSingle {
  float World::*field;
};
struct WorldLong {
  int32_t World::*field;
};
struct WorldText {
  std::string World::*field;
};
struct WorldColour {
  int32_t World::*field;
};
struct BackColour {};  // of the drawing area picS
struct TimerRate {};   // Timer1's interval, milliseconds
struct Toggle {
  const char* button;  // a check button of the command toolbar
};
using Target = std::variant<CheckMark, WorldSingle, WorldLong, WorldText, WorldColour, BackColour, TimerRate, Toggle>;

struct Key {
  const char* name;
  const char* defaultText;
  Target target;
};

// Keys 5 to 54; the four geometry keys come first and are handled apart.
const std::array<Key, 50> kKeys = {{
    {"UseDirectional", "True", CheckMark{&MenuBar::mnuUseDirectional}},
    {"IgnoreBarriers", "True", CheckMark{&MenuBar::mnuIgnoreBarriers}},
    {"ReverseModel", "True", CheckMark{&MenuBar::mnuReverseModel}},
    {"Persistent", "False", CheckMark{&MenuBar::mnuPersistentFireworks}},
    {"CannonBall", "False", CheckMark{&MenuBar::mnuCannonBallFocus}},
    {"Walls", "True", CheckMark{&MenuBar::mnuWalls}},
    {"Ceiling", "True", CheckMark{&MenuBar::mnuCeiling}},
    {"Fireworks", "False", CheckMark{&MenuBar::mnuDisplayFireWorks}},
    {"UseRandom", "False", CheckMark{&MenuBar::mnuUseRandom}},
    {"Random", "False", CheckMark{&MenuBar::mnuRandom}},
    {"AutoResume", "True", CheckMark{&MenuBar::mnuAutoResume}},
    {"DisplayTitle", "False", CheckMark{&MenuBar::mnuDisplayTitle}},
    {"AllowZero", "False", CheckMark{&MenuBar::mnuAllowZero}},
    {"AllowGrid", "False", CheckMark{&MenuBar::mnuAllowGrid}},
    {"AllowSprites", "False", CheckMark{&MenuBar::mnuAllowSprites}},
    {"DisplayBrowser", "False", CheckMark{&MenuBar::mnuDisplayBrowser}},
    {"ApplyChanges", "False", CheckMark{&MenuBar::mnuApplyChanges}},
    {"DisplayManager", "False", CheckMark{&MenuBar::mnuDisplayAngleManager}},
    {"AutoWindow", "False", CheckMark{&MenuBar::mnuAutoWindowSize}},
    {"NodeRadius", "60", WorldLong{&World::NodeRadius}},
    {"DefaultLinkK", "5", WorldSingle{&World::DefaultLinkK}},
    {"DefaultLinkForce", "0.2", WorldSingle{&World::DefaultLinkForce}},
    {"StructureParm", "20:1000", WorldText{&World::StructureParm}},
    {"Friction", "0.2", WorldSingle{&World::Friction}},
    {"Viscosity", "0", WorldSingle{&World::Viscosity}},
    {"LeftWind", "0", WorldSingle{&World::LeftWind}},
    {"TimeInterval", "20", WorldSingle{&World::TimeInterval}},
    {"Gravity", "1", WorldSingle{&World::Gravity}},
    {"Bounce", "0.5", WorldSingle{&World::Bounce}},
    {"Speed", "20", TimerRate{}},
    {"DeltaAngle", "0.1", WorldSingle{&World::DeltaAngle}},
    {"LinkColor", "0", WorldColour{&World::LinkColor}},
    {"NodeColor", "0", WorldColour{&World::NodeColor}},
    {"GridSize", "250", WorldSingle{&World::GridSize}},
    {"GridRadius", "15", WorldSingle{&World::GridRadius}},
    {"ShooterDirection", "0.7825", WorldSingle{&World::ShooterDirection}},
    {"ShooterVelocity", "8000", WorldSingle{&World::ShooterVelocity}},
    {"BackColor", "16777215", BackColour{}},
    {"Line", "1", Toggle{"line"}},
    {"Ball", "1", Toggle{"ball"}},
    {"Slow", "0", Toggle{"slow"}},
    {"Draw", "1", Toggle{"draw"}},
    {"Same", "1", Toggle{"same"}},
    {"Animation", "1", Toggle{"animation"}},
    {"DisplayData", "0", Toggle{"data"}},
    {"SnapToGrid", "0", Toggle{"snap"}},
    {"DisplayGrid", "0", Toggle{"grid"}},
    {"PrintNumbers", "0", Toggle{"numbers"}},
    {"SimpleNumbers", "1", Toggle{"simple"}},
    {"Sprite", "0", Toggle{"sprite"}},
}};

struct Geometry {
  const char* name;
  const char* defaultText;
  float FormWindow::*field;
};
const std::array<Geometry, 4> kGeometry = {{
    {"MainLeft", "1200", &FormWindow::Left},
    {"MainTop", "1200", &FormWindow::Top},
    {"MainWidth", "13500", &FormWindow::Width},
    {"MainHeight", "5000", &FormWindow::Height},
}};

// The ranges the targets accept, beyond their type's.
constexpr int32_t kMaxColour = 0xFFFFFF;

std::optional<int32_t> ReadInRange(std::string_view text, int32_t low, int32_t high) {
  const auto v = ReadLong(text);
  if (!v || *v < low || *v > high) return std::nullopt;
  return v;
}

template <typename T, typename Target>
bool Put(const std::optional<T>& v, Target& target) {
  if (v) target = *v;
  return v.has_value();
}

// Converts the text and assigns it; false (and nothing assigned) when the
// text does not convert or is out of the target's range.
bool Assign(Kelvane& app, const Target& target, std::string_view text) {
  struct Visitor {
    Kelvane& app;
    std::string_view text;
    bool operator()(const CheckMark& t) const { return Put(ReadBool(text), (app.ui.menu.*t.item).Checked); }
    bool operator()(const WorldSingle& t) const { return Put(ReadSingle(text), app.world.*t.field); }
    bool operator()(const WorldLong& t) const { return Put(ReadLong(text), app.world.*t.field); }
    bool operator()(const WorldText& t) const { return Put(std::optional<std::string>(text), app.world.*t.field); }
    bool operator()(const WorldColour& t) const {
      return Put(ReadInRange(text, 0, kMaxColour), app.world.*t.field);
    }
    bool operator()(const BackColour&) const { return Put(ReadInRange(text, 0, kMaxColour), app.ui.picS.BackColor); }
    bool operator()(const TimerRate&) const {
      return Put(ReadInRange(text, 0, Timer::kMaxInterval), app.ui.Timer1.Interval);
    }
    bool operator()(const Toggle& t) const {
      const auto v = ReadInRange(text, 0, 1);
      if (v) app.ui.Toolbar1.SetValue(t.button, *v);
      return v.has_value();
    }
  };
  return std::visit(Visitor{app, text}, target);
}

std::string Current(const Kelvane& app, const Target& target) {
  struct Visitor {
    const Kelvane& app;
    std::string operator()(const CheckMark& t) const { return BoolText((app.ui.menu.*t.item).Checked); }
    std::string operator()(const WorldSingle& t) const { return SingleText(app.world.*t.field, app.DecimalSeparator); }
    std::string operator()(const WorldLong& t) const { return IntText(app.world.*t.field); }
    std::string operator()(const WorldText& t) const { return app.world.*t.field; }
    std::string operator()(const WorldColour& t) const { return IntText(app.world.*t.field); }
    std::string operator()(const BackColour&) const { return IntText(app.ui.picS.BackColor); }
    std::string operator()(const TimerRate&) const { return IntText(app.ui.Timer1.Interval); }
    std::string operator()(const Toggle& t) const { return IntText(app.ui.Toolbar1.Down(t.button) ? 1 : 0); }
  };
  return std::visit(Visitor{app}, target);
}

std::string StoredOr(SettingsStore& store, const char* name, const char* defaultText) {
  return store.Get(name).value_or(defaultText);
}

void Load(Kelvane& app) {
  SettingsStore& store = *app.platform.settings;
  std::array<float, 4> g{};
  for (size_t i = 0; i < kGeometry.size(); ++i) {
    const auto v = ReadSingle(StoredOr(store, kGeometry[i].name, kGeometry[i].defaultText));
    g[i] = v && std::isfinite(*v) ? *v : *ReadSingle(kGeometry[i].defaultText);
  }
  // A window stored wholly off the screens (one since removed, a value
  // edited by hand) would open where nobody sees it: it opens at the
  // default place on the primary screen instead, keeping its size.
  FormWindow& win = app.ui.frmMain;
  if (!OnAnyScreen(app.platform.screen, g[0], g[1], win.BoundWidth(g[2]), win.BoundHeight(g[3]))) {
    const ScreenArea primary = ScreensOf(app.platform.screen).front();
    g[0] = sng(primary.Left + *ReadSingle(kGeometry[0].defaultText));
    g[1] = sng(primary.Top + *ReadSingle(kGeometry[1].defaultText));
  }
  // A size larger than the room of its screen (a smaller screen since, or
  // a larger scale) would reach under the task bar or off the screen: it
  // shrinks to the room, and the window moves into it. A window that fits
  // stays where it was left, even partly off the screen.
  const ScreenArea room = RoomFor(app.platform.screen, g[0], g[1], win.BoundWidth(g[2]), win.BoundHeight(g[3]));
  if (room.Width > 0 && room.Height > 0 && (g[2] > room.Width || g[3] > room.Height)) {
    g[2] = std::min(g[2], sng(room.Width));
    g[3] = std::min(g[3], sng(room.Height));
    const WindowPlace at = PlaceInside(room, g[0], g[1], win.BoundWidth(g[2]), win.BoundHeight(g[3]));
    g[0] = sng(at.Left);
    g[1] = sng(at.Top);
  }
  // Moving and sizing the window raises its resize event, as the user's would.
  win.Move(g[0], g[1], g[2], g[3]);
  for (const Key& k : kKeys)
    if (!Assign(app, k.target, StoredOr(store, k.name, k.defaultText))) Assign(app, k.target, k.defaultText);
}

void Save(Kelvane& app) {
  SettingsStore& store = *app.platform.settings;
  const FormWindow& win = app.ui.frmMain;
  // A maximised or minimised window keeps the geometry of the last normal one.
  if (win.State == WindowState::Normal)
    for (const Geometry& g : kGeometry) store.Set(g.name, SingleText(win.*g.field, app.DecimalSeparator));
  for (const Key& k : kKeys) store.Set(k.name, Current(app, k.target));
  // Settings that cannot be written (a home folder without write access)
  // would be lost without a word.
  if (const std::string where = store.Flush(); !where.empty())
    app.platform.dialogs->MsgBox("The settings could not be saved in " + where +
                                     ". The next start uses the settings saved before.",
                                 vbExclamation, kAppTitle);
}

}  // namespace

void Settings(Kelvane& app, const std::string& Task) {
  if (Task == "get")
    Load(app);
  else
    Save(app);
}

}  // namespace kelvane
