// The preset menus of the settings toolbar's value buttons.
#include <string_view>

#include "app/kelvane.h"
#include "commands/settings_toolbar.h"
#include "commands/settings_values.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

struct Preset {
  const char* key;
  const char* tipKey;  // "direction" and "velocity" show theirs on "vxo" and "vyo"
  const char* label;
};

constexpr Preset kPresets[] = {
    {"gravity", "gravity", "Gravity: "},
    {"friction", "friction", "Surface Friction: "},
    {"viscosity", "viscosity", "Viscosity: "},
    {"wind", "wind", "Wind: "},
    {"bounce", "bounce", "Bounce: "},
    {"interval", "interval", "Time Interval: "},
    {"rate", "rate", "Rate: "},
    {"speed", "speed", "Animator Speed: "},
    {"mass", "mass", "Mass: "},
    {"gforce", "gforce", "Gravitational Force: "},
    {"rotate", "rotate", "Rotational Force: "},
    {"direction", "vxo", "Initial Direction: "},
    {"vxo", "vxo", "Initial X-Velocity: "},
    {"velocity", "vyo", "Initial Velocity: "},
    {"vyo", "vyo", "Initial Y-Velocity: "},
    {"k", "k", "k: "},
    {"angle", "angle", "Angle: "},
    {"force", "force", "Force: "},
};

void ChoosePreset(Kelvane& app, const Preset& p, const std::string& text) {
  const ValueField field = *FieldOf(p.key);
  if (!Editable(app, field)) return;
  // The entries are fixed texts with "."; the empty one reads as 0.
  if (!StoreValue(app, field, Val(text, '.'))) return;
  app.ui.Toolbar2.SetToolTip(p.tipKey, p.label + ValueText(app, field));
  if (std::string_view(p.key) == "angle") app.DrawPhaseManager(app.run.AnimationTime);
}

}  // namespace

void Toolbar2_ButtonMenuClick(Kelvane& app, const std::string& key, const std::string& text) {
  for (const Preset& p : kPresets)
    if (key == p.key) {
      ChoosePreset(app, p, text);
      break;
    }
  // While the animation runs, its next tick shows the change.
  if (!app.ui.Toolbar1.Down("start")) app.DisplayScene(-1, -1);
}

}  // namespace kelvane
