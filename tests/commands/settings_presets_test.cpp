/*
 * Checks the drop-down presets of the settings toolbar, first the menus as built and then the
 * effect of choosing an entry. A choice goes by button key and entry text, and should set one
 * value in the world, node 1 or link 1, relabel a button and redraw. The node and link presets
 * work on the selection the fixture makes, while the world presets need none. While the animation
 * runs, the redraw of the scene is left to its next tick.
 */
#include <gmock/gmock.h>

#include <map>

#include "commands/settings_fixture.h"
#include "commands/toolbars.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

class SettingsPresets : public SettingsToolbarTest {
 protected:
  // Passes the entry's text, not its position, so the tests can also send a text or key that no
  // menu holds.
  void Choose(const std::string& key, const std::string& text) { Toolbar2_ButtonMenuClick(app, key, text); }
};

// Keeps the order of the menu, so a comparison also catches entries that have changed places.
std::vector<std::string> Texts(const Button& b) {
  std::vector<std::string> texts;
  for (const ButtonMenu& m : b.ButtonMenus) texts.push_back(m.Text);
  return texts;
}

TEST_F(SettingsPresets, EveryValueButtonHasItsMenuAsDesigned) {
  // A newly built toolbar, so nothing the fixture did to the application's own one can show here.
  const Toolbar bar = MakeToolbar2();
  std::map<std::string, size_t> counts;
  for (const Button& b : bar.Buttons) {
    // Holds both ways: a drop-down button without entries fails, and so does a plain button that
    // has some.
    EXPECT_EQ(b.ButtonMenus.empty(), b.Style != ButtonStyle::DropDown) << b.Key;
    if (!b.ButtonMenus.empty()) counts[b.Key] = b.ButtonMenus.size();
  }
  const std::map<std::string, size_t> expected = {
      {"gravity", 15}, {"friction", 11}, {"viscosity", 10}, {"wind", 9},       {"bounce", 11},   {"interval", 11},
      {"rate", 11},    {"speed", 15},    {"mass", 10},      {"gforce", 21},    {"rotate", 17},   {"direction", 17},
      {"velocity", 17}, {"vxo", 17},     {"vyo", 15},       {"k", 12},         {"angle", 9},     {"force", 9}};
  // Comparing whole maps reports a missing or additional button as well as a wrong count.
  EXPECT_EQ(counts, expected);
  EXPECT_THAT(Texts(*bar.Find("friction")),
              ElementsAre("0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"));
  EXPECT_THAT(Texts(*bar.Find("mass")), ElementsAre("0.1", "0.5", "1", "2", "5", "10", "25", "50", "100", ""));
  EXPECT_THAT(Texts(*bar.Find("vyo")), ElementsAre("-100", "-50", "-25", "-10", "-5", "-2", "-1", "0", "1", "2", "5",
                                                   "10", "25", "50", "100"));
  EXPECT_THAT(Texts(*bar.Find("gforce")),
              ElementsAre("-100", "-75", "-50", "-25", "-20", "-15", "-10", "-5", "-2", "-1", "0", "1", "2", "5", "10",
                          "15", "20", "25", "50", "75", "100"));
}

TEST_F(SettingsPresets, APresetSetsItsValueAndTheToolTip) {
  // The key chosen and the button relabelled are separate columns because they differ for two
  // presets: direction writes Vxo and labels vxo, velocity writes Vyo and labels vyo. The label
  // shows the number as read, not the text chosen, so 1.0 gives "Bounce: 1" and the empty mass
  // entry gives "Mass: 0".
  const struct {
    const char* key;
    const char* text;
    const char* tipKey;
    const char* tip;
    // A plain function pointer, which the lambdas fit because they capture nothing. The float
    // result lets the integer settings share the column.
    float (*value)(Kelvane&);
    float expected;
  } cases[] = {
      {"gravity", "0.5", "gravity", "Gravity: 0.5", [](Kelvane& a) { return a.world.Gravity; }, 0.5f},
      {"gravity", "-0.1", "gravity", "Gravity: -0.1", [](Kelvane& a) { return a.world.Gravity; }, -0.1f},
      {"friction", "0.3", "friction", "Surface Friction: 0.3", [](Kelvane& a) { return a.world.Friction; }, 0.3f},
      {"viscosity", "0.9", "viscosity", "Viscosity: 0.9", [](Kelvane& a) { return a.world.Viscosity; }, 0.9f},
      {"wind", "-10", "wind", "Wind: -10", [](Kelvane& a) { return a.world.LeftWind; }, -10},
      {"bounce", "1.0", "bounce", "Bounce: 1", [](Kelvane& a) { return a.world.Bounce; }, 1},
      {"interval", "15", "interval", "Time Interval: 15", [](Kelvane& a) { return a.world.TimeInterval; }, 15},
      {"rate", "500", "rate", "Rate: 500", [](Kelvane& a) { return float(a.ui.Timer1.Interval); }, 500},
      {"speed", "35", "speed", "Animator Speed: 35", [](Kelvane& a) { return a.world.DeltaAngle; }, 35},
      {"mass", "", "mass", "Mass: 0", [](Kelvane& a) { return a.model.Nodes[1].Mass; }, 0},
      {"gforce", "-75", "gforce", "Gravitational Force: -75", [](Kelvane& a) { return a.model.Nodes[1].Gravity; }, -75},
      {"rotate", "-0.2", "rotate", "Rotational Force: -0.2", [](Kelvane& a) { return a.model.Nodes[1].Rotate; }, -0.2f},
      {"direction", "45", "vxo", "Initial Direction: 45", [](Kelvane& a) { return a.model.Nodes[1].Vxo; }, 45},
      {"vxo", "-25", "vxo", "Initial X-Velocity: -25", [](Kelvane& a) { return a.model.Nodes[1].Vxo; }, -25},
      {"velocity", "75", "vyo", "Initial Velocity: 75", [](Kelvane& a) { return a.model.Nodes[1].Vyo; }, 75},
      {"vyo", "10", "vyo", "Initial Y-Velocity: 10", [](Kelvane& a) { return a.model.Nodes[1].Vyo; }, 10},
      {"k", "20", "k", "k: 20", [](Kelvane& a) { return a.model.Links[1].k; }, 20},
      {"angle", "90", "angle", "Angle: 90", [](Kelvane& a) { return a.model.Links[1].Angle; }, 90},
      {"force", "0.7", "force", "Force: 0.7", [](Kelvane& a) { return a.model.Links[1].Force; }, 0.7f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.text);
    calls.clear();
    // A marker text that has to survive, since a preset does not write to this panel.
    Panel(5) = "before";
    Choose(c.key, c.text);
    EXPECT_EQ(c.value(app), c.expected);
    EXPECT_EQ(Tip(c.tipKey), c.tip);
    EXPECT_EQ(Panel(5), "before");
    // The angle also shows in the phase manager, which is drawn before the scene.
    if (std::string(c.key) == "angle")
      EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0)", "DisplayScene(-1,-1)"));
    else
      EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
  }
  // These two keep their designed text, because their presets wrote to the vxo and vyo buttons.
  EXPECT_EQ(Tip("direction"), "Initial Direction");
  EXPECT_EQ(Tip("velocity"), "Initial Velocity");
}

TEST_F(SettingsPresets, WhileTheAnimationRunsTheNextTickRedraws) {
  // A pressed start button is what marks the animation as running.
  app.ui.Toolbar1.SetValue("start", 1);
  Choose("gravity", "0.5");
  EXPECT_EQ(app.world.Gravity, 0.5f);
  Choose("angle", "45");
  // The log is not cleared between the two choices, so this also proves that gravity logged
  // nothing. The phase manager is drawn even now; only the redraw of the scene is left out.
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0)"));
}

TEST_F(SettingsPresets, NodeAndLinkPresetsNeedASelection) {
  // -1 is no selection, and 7 is an index past the two nodes and one link of the fixture. Both
  // must leave the values and the labels untouched.
  for (int32_t i : {-1, 7}) {
    app.sel.iSel = i;
    app.sel.iSelLink = i;
    Choose("mass", "5");
    Choose("vxo", "5");
    Choose("k", "100");
    EXPECT_EQ(Node(1).Mass, 1);
    EXPECT_EQ(Node(1).Vxo, 4);
    EXPECT_EQ(Link(1).k, 5);
    EXPECT_EQ(Tip("mass"), "Mass");
    EXPECT_EQ(Tip("k"), "Spring Constant (k)");
    Choose("wind", "2");  // the world acts as always
    EXPECT_EQ(app.world.LeftWind, 2);
  }
  calls.clear();
  // The key has nothing to set, yet the click still ends in a redraw.
  Choose("start", "1");  // a key without presets
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
}

}  // namespace
}  // namespace kelvane::testing
