/*
 * Builds the two toolbars from literal tables, one row per button in the order they stand on the
 * bar. Build copies the rows into a Toolbar, and for the settings toolbar AddPresetMenus then
 * hangs a list of preset texts on each drop-down button. Keys tie the parts together: a preset
 * list finds its button by key, and the drop-down keys are the same ones that FieldOf in
 * settings_values.cpp maps to values. Each call returns a new, independent Toolbar.
 */
#include "commands/toolbars.h"

namespace kelvane {

namespace {

// One row of a toolbar table, in the order the braces below fill it. Separators and placeholders
// have no key, tip or image and use empty strings for them. value is the start state: 1 makes a
// check button start pressed, and the other styles leave it at 0.
struct Entry {
  const char* key;
  const char* tip;
  const char* image;
  ButtonStyle style;
  int value;
};

// Appends one Button per row, so the row order is the button order and moving a row moves its
// button. Only these five members are set; anything else in a Button, its drop-down entries
// included, keeps its default until AddPresets fills it.
Toolbar Build(std::initializer_list<Entry> entries) {
  Toolbar bar;
  for (const Entry& e : entries) {
    Button b;
    b.Key = e.key;
    b.ToolTipText = e.tip;
    b.Image = e.image;
    b.Style = e.style;
    b.Value = e.value;
    bar.Buttons.push_back(std::move(b));
  }
  return bar;
}

// Drop-down entries carry only their text, shown as written ("0.0").
void AddPresets(Toolbar& bar, std::string_view key, std::initializer_list<const char*> texts) {
  // The result of Find is used without a test, so the key must belong to a button already on the
  // bar. Renaming a key in MakeToolbar2 therefore means renaming it here and in kFields of
  // settings_values.cpp too.
  Button* b = bar.Find(key);
  for (const char* t : texts) b->ButtonMenus.push_back(ButtonMenu{"", t});
}

// Gives each of the 18 drop-down buttons of the settings toolbar its presets, one call per button.
// Entries are appended, so a second call for the same key would lengthen the list instead of
// replacing it. The presets are texts, not numbers, which is how "0.0" and "1.0" keep their
// decimal, and they use a point as the decimal separator.
void AddPresetMenus(Toolbar& bar) {
  AddPresets(bar, "gravity", {"-5", "-4", "-3", "-2", "-1", "-0.5", "-0.1", "0", "0.1", "0.5", "1", "2", "3", "4", "5"});
  AddPresets(bar, "friction", {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"});
  AddPresets(bar, "viscosity", {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"});
  AddPresets(bar, "wind", {"-10", "-5", "-2", "-1", "0", "1", "2", "5", "10"});
  AddPresets(bar, "bounce", {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"});
  AddPresets(bar, "interval", {"1", "2", "5", "10", "15", "20", "30", "40", "50", "100", "500"});
  // These presets are clock intervals in whole milliseconds, all well inside the 0 to 65535 that
  // StoreValue accepts. The list equals the one for "interval", but the two buttons edit different
  // values: World::TimeInterval there, Timer1.Interval here.
  AddPresets(bar, "rate", {"1", "2", "5", "10", "15", "20", "30", "40", "50", "100", "500"});
  AddPresets(bar, "speed", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20", "25", "30", "35"});
  AddPresets(bar, "mass", {"0.1", "0.5", "1", "2", "5", "10", "25", "50", "100", ""});
  AddPresets(bar, "gforce", {"-100", "-75", "-50", "-25", "-20", "-15", "-10", "-5", "-2", "-1", "0",
                             "1", "2", "5", "10", "15", "20", "25", "50", "75", "100"});
  AddPresets(bar, "rotate",
             {"-5", "-4", "-3", "-2", "-1", "-0.5", "-0.2", "-0.1", "0", "0.1", "0.2", "0.5", "1", "2", "3", "4", "5"});
  // "direction" and "vxo" edit the same field, Vxo, yet offer different ranges: 0 to 360 here,
  // -100 to 100 there. "velocity" and "vyo" share Vyo in the same way, with lists that also differ
  // slightly.
  AddPresets(bar, "direction", {"0", "30", "45", "60", "90", "120", "135", "150", "180", "210", "225", "240", "270",
                                "300", "315", "330", "360"});
  AddPresets(bar, "velocity", {"-100", "-75", "-50", "-25", "-10", "-5", "-2", "-1", "0", "1", "2", "5", "10", "25",
                               "50", "75", "100"});
  AddPresets(bar, "vxo", {"-100", "-75", "-50", "-25", "-10", "-5", "-2", "-1", "0", "1", "2", "5", "10", "25", "50",
                          "75", "100"});
  AddPresets(bar, "vyo", {"-100", "-50", "-25", "-10", "-5", "-2", "-1", "0", "1", "2", "5", "10", "25", "50", "100"});
  AddPresets(bar, "k", {"0", "1", "2", "3", "4", "5", "10", "20", "25", "50", "100", "500"});
  AddPresets(bar, "angle", {"0", "45", "90", "135", "180", "225", "270", "315", "360"});
  AddPresets(bar, "force", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"});
}

}  // namespace

// The command toolbar has no drop-down buttons, so it needs no presets. The check buttons "draw",
// "same", "ball" and "line" start pressed, the others released. The keys "rotate" and "barrier"
// also occur on the settings toolbar with other meanings: here they act on the project or an
// object, there they set a node's or link's property. A key thus identifies a button only together
// with its bar.
Toolbar MakeToolbar1() {
  return Build({
      {"", "", "", ButtonStyle::Separator, 0},
      {"new", "New Animation (Clear Screen)", "blank", ButtonStyle::Plain, 0},
      {"save", "Save Project", "save", ButtonStyle::Plain, 0},
      {"refresh", "Reload Animation From File", "refresh", ButtonStyle::Plain, 0},
      {"", "", "", ButtonStyle::Placeholder, 0},
      {"", "", "", ButtonStyle::Placeholder, 0},
      {"", "", "", ButtonStyle::Placeholder, 0},
      {"", "", "", ButtonStyle::Placeholder, 0},
      {"", "", "", ButtonStyle::Separator, 0},
      {"start", "Start Animation", "start", ButtonStyle::Check, 0},
      {"reposition", "Reset To Last Start", "reset", ButtonStyle::Plain, 0},
      {"slow", "Slow Speed Animation", "slow", ButtonStyle::Check, 0},
      {"single", "Single Step Animation", "one", ButtonStyle::Plain, 0},
      {"animation", "Enable Link Animators", "sinewave", ButtonStyle::Check, 0},
      {"", "", "", ButtonStyle::Separator, 0},
      {"delete", "Delete Selected Node/Link", "deletered", ButtonStyle::Plain, 0},
      {"duplicate", "Duplicate Selected Object", "duplicate", ButtonStyle::Plain, 0},
      {"fire", "Fire Shooter", "shoot", ButtonStyle::Plain, 0},
      {"", "", "", ButtonStyle::Separator, 0},
      {"up", "Move Project Up", "uphand", ButtonStyle::Plain, 0},
      {"down", "Move Project Down", "downhand", ButtonStyle::Plain, 0},
      {"left", "Move Project Left", "lefthand", ButtonStyle::Plain, 0},
      {"right", "Move Project Right", "righthand", ButtonStyle::Plain, 0},
      {"full", "Center Project", "full", ButtonStyle::Plain, 0},
      {"rotate", "Rotate Project", "rotate", ButtonStyle::Plain, 0},
      {"increase", "Enlarge Project", "plus", ButtonStyle::Plain, 0},
      {"decrease", "Shrink Project", "minus", ButtonStyle::Plain, 0},
      {"barrier", "Convert Object to Barrier", "flagred", ButtonStyle::Plain, 0},
      {"", "", "", ButtonStyle::Separator, 0},
      {"nextnode", "Next Node", "plusn", ButtonStyle::Plain, 0},
      {"nextlink", "Next Link", "plusl", ButtonStyle::Plain, 0},
      {"data", "Display Maximum Project Information", "data", ButtonStyle::Check, 0},
      {"simple", "Display Global Settings as Single Line", "data2", ButtonStyle::Check, 0},
      {"numbers", "Display Node/Link Numbers", "pound", ButtonStyle::Check, 0},
      {"draw", "Allow Draw Links", "pencil", ButtonStyle::Check, 1},
      {"same", "Lock Rest Length of Links", "same", ButtonStyle::Check, 1},
      {"ball", "Show Nodes", "ball", ButtonStyle::Check, 1},
      {"line", "Show Links", "link", ButtonStyle::Check, 1},
      {"activeline", "Highlight Animated LInks", "chaing", ButtonStyle::Check, 0},
      {"sprite", "Display Sprites", "face", ButtonStyle::Check, 0},
      {"grid", "Display Grid", "grid", ButtonStyle::Check, 0},
      {"snap", "Snap to Grid", "snap", ButtonStyle::Check, 0},
      {"", "", "", ButtonStyle::Separator, 0},
      {"message", "Get Kelvane Message from Server", "info", ButtonStyle::Plain, 0},
      {"email", "Email Author", "email", ButtonStyle::Plain, 0},
  });
}

// The settings toolbar runs from world values and the clock, through the node buttons, to the link
// buttons, with separators between the groups. Every drop-down key here needs a row in kFields to
// be editable and a call in AddPresetMenus to have presets. The check buttons and "color" have
// neither, since FieldOf returns nothing for them.
Toolbar MakeToolbar2() {
  Toolbar bar = Build({
      {"", "", "", ButtonStyle::Separator, 0},
      {"gravity", "Gravity", "g", ButtonStyle::DropDown, 0},
      {"friction", "Surface Friction", "f", ButtonStyle::DropDown, 0},
      {"viscosity", "Air Friction (Viscosity)", "v", ButtonStyle::DropDown, 0},
      {"wind", "Left Wind", "w", ButtonStyle::DropDown, 0},
      {"bounce", "Bounce", "b", ButtonStyle::DropDown, 0},
      {"interval", "Time Interval", "t", ButtonStyle::DropDown, 0},
      {"rate", "Interval Rate", "r", ButtonStyle::DropDown, 0},
      {"speed", "Animation Speed", "c", ButtonStyle::DropDown, 0},
      {"", "", "", ButtonStyle::Separator, 0},
      {"", "", "", ButtonStyle::Separator, 0},
      {"", "", "", ButtonStyle::Placeholder, 0},
      {"", "", "", ButtonStyle::Placeholder, 0},
      {"", "", "", ButtonStyle::Placeholder, 0},
      {"", "", "", ButtonStyle::Placeholder, 0},
      {"", "", "", ButtonStyle::Placeholder, 0},
      {"locked", "Lock Selected Node", "lock", ButtonStyle::Check, 0},
      {"shooter", "Shooter", "shoot", ButtonStyle::Check, 0},
      {"color", "Node Color", "color", ButtonStyle::Plain, 0},
      {"mass", "Mass", "m", ButtonStyle::DropDown, 0},
      {"gforce", "Gravitational Force", "g", ButtonStyle::DropDown, 0},
      {"rotate", "Node rotational force", "r", ButtonStyle::DropDown, 0},
      {"direction", "Initial Direction", "direction", ButtonStyle::DropDown, 0},
      {"velocity", "Initial Velocity", "magnitude", ButtonStyle::DropDown, 0},
      {"vxo", "Initial Node X-Velocity", "vxo", ButtonStyle::DropDown, 0},
      {"vyo", "Initial Node Y-Velocity", "vyo", ButtonStyle::DropDown, 0},
      {"", "", "", ButtonStyle::Separator, 0},
      {"", "", "", ButtonStyle::Separator, 0},
      {"animator", "Animation Enabled", "start", ButtonStyle::Check, 0},
      {"k", "Spring Constant (k)", "k", ButtonStyle::DropDown, 0},
      {"angle", "Animation Angle", "a", ButtonStyle::DropDown, 0},
      {"force", "Animation Force", "f", ButtonStyle::DropDown, 0},
      {"barrier", "Use as Barrier", "flagred", ButtonStyle::Check, 0},
  });
  // This must follow Build, because AddPresets looks up buttons that have to exist by then.
  AddPresetMenus(bar);
  return bar;
}

}  // namespace kelvane
