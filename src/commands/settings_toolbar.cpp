/*
 * Handles clicks on the settings toolbar. A key is first looked up among the value buttons, which
 * ask for a number, store it and show it in the tool tip; any other key is tried against the check
 * buttons and the colour button. Tables hold the wording and the handlers, while reading, checking
 * and storing values is left to the field functions. A click ends with a redraw whether or not
 * anything changed.
 */
#include "commands/settings_toolbar.h"

#include <string_view>

#include "app/kelvane.h"
#include "commands/settings_toggles.h"
#include "commands/settings_values.h"
#include "numbers/number_text.h"

namespace kelvane {

namespace {

// Describes one value button. The key must be one that FieldOf knows, since its result is used
// without a test.
struct CustomValue {
  const char* key;     // of the field, and of the button that shows it
  const char* prompt;
  const char* label;   // of the tool tip
  const char* report;  // in status panel 5; none for "wind"
};

// The initial-velocity keys are absent here because their wording depends on a menu option;
// CustomCase picks them from the two pairs below.
constexpr CustomValue kCustomValues[] = {
    {"gravity", "Enter custom value for gravity:", "Gravity: ", "Gravity changed to "},
    {"friction", "Enter custom value for surface friction:", "Surface Friction: ", "Surface friction changed to "},
    {"viscosity", "Enter custom value for viscosity:", "Viscosity: ", "Viscosity changed to "},
    {"wind", "Enter custom value for wind:", "Wind: ", nullptr},
    {"bounce", "Enter custom value for bounce:", "Bounce: ", "Bounce changed to "},
    {"interval", "Enter custom value for time interval:", "Time Interval: ", "Time Interval changed to "},
    {"rate", "Enter custom value for rate:", "Rate: ", "Rate changed to "},
    {"speed", "Enter custom value for animator speed:", "Animator Speed: ", "Animator Speed changed to "},
    {"mass", "Enter custom value for mass:", "Mass: ", "Mass changed to "},
    {"gforce", "Enter custom value for gravitational force:", "Gravitational Force: ",
     "Gravitational Force changed to "},
    {"rotate", "Enter custom value for rotational force:", "Rotational Force: ", "Rotational Force changed to "},
    {"k", "Enter custom value for spring constant:", "Spring Constant: ", "Spring Constant (k) changed to "},
    {"angle", "Enter custom value for angle:", "Animation Phase Angle: ", "Animation Phase Angle changed to "},
    {"force", "Enter custom value for animator force:", "Animator Force: ", "Animator Force changed to "},
};

// The initial-velocity buttons by the mode of "Use Directional Initial Node
// Settings"; either pair shows its value on the "vxo" and "vyo" buttons.
constexpr CustomValue kDirectional[] = {
    {"vxo", "Enter custom value for initial direction (degrees):", "Initial Direction: ",
     "Node initial direction changed to "},
    {"vyo", "Enter custom value for initial velocity:", "Initial Velocity: ", "Node Initial Velocity changed to "},
};
// Both pairs must list "vxo" first and "vyo" second, as CustomCase picks by position.
constexpr CustomValue kCartesian[] = {
    {"vxo", "Enter custom value for initial X-velocity:", "Initial X-Velocity: ",
     "Node Initial X-Velocity changed to "},
    {"vyo", "Enter custom value for initial Y-velocity:", "Initial Y-Velocity: ",
     "Node Initial Y-Velocity changed to "},
};

// Finds the wording for a value button, or null when the key belongs to another kind of button.
// For example, "velocity" becomes "vyo", which gives the second entry of kDirectional when the
// option is checked and of kCartesian when it is not.
const CustomValue* CustomCase(const Kelvane& app, std::string_view key) {
  if (key == "direction") key = "vxo";
  if (key == "velocity") key = "vyo";
  if (key == "vxo" || key == "vyo") {
    const CustomValue* pair = app.ui.menu.mnuUseDirectional.Checked ? kDirectional : kCartesian;
    return key == "vxo" ? &pair[0] : &pair[1];
  }
  for (const CustomValue& c : kCustomValues)
    if (key == c.key) return &c;
  return nullptr;
}

void AskCustomValue(Kelvane& app, const CustomValue& c) {
  const ValueField field = *FieldOf(c.key);
  if (!Editable(app, field)) return;
  // Noted before the dialog opens, to be compared with the owner afterwards.
  const int32_t owner = OwnerIndex(app, field);
  const std::string answer = app.platform.dialogs->InputBox(c.prompt, "Custom Value", ValueText(app, field));
  // An answer given for a node or link that the selection no longer names
  // is dropped, and so is one that is not a finite single.
  if (OwnerIndex(app, field) != owner || !Editable(app, field)) return;
  const std::optional<double> v = NumberAnswer(answer, app.DecimalSeparator);
  if (!v || !StoreValue(app, field, *v)) return;
  // Read back from the field after storing, so the tool tip and the status panel show the value as
  // held, not the text as typed.
  const std::string shown = ValueText(app, field);
  app.ui.Toolbar2.SetToolTip(c.key, c.label + shown);
  // The string_view makes this a comparison of text; comparing the bare pointers would not.
  if (std::string_view(c.key) == "angle") app.DrawPhaseManager(app.run.AnimationTime);
  if (c.report) app.ui.StatusBar1.Panel(5) = c.report + shown;
}

struct Toggle {
  const char* key;
  void (*run)(Kelvane&);
};

constexpr Toggle kToggles[] = {
    {"locked", ToggleLocked},
    {"shooter", ToggleShooter},
    {"color", ChooseNodeColor},
    {"animator", ToggleAnimator},
    {"barrier", ToggleBarrier},
};

}  // namespace

// A key found in neither place changes nothing but still causes the redraw. The check and colour
// handlers redraw by themselves too when they have something selected.
void Toolbar2_ButtonClick(Kelvane& app, const std::string& key) {
  if (const CustomValue* c = CustomCase(app, key)) {
    AskCustomValue(app, *c);
  } else {
    for (const Toggle& t : kToggles)
      if (key == t.key) t.run(app);
  }
  app.DisplayScene(-1, -1);
}

// The flip has to come first, because the toggle handlers take the button's new state as the value
// to store.
void ClickToolbar2Button(Kelvane& app, const std::string& key) {
  app.ui.Toolbar2.FlipCheck(key);
  Toolbar2_ButtonClick(app, key);
}

}  // namespace kelvane
