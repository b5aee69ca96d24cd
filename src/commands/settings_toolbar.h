#pragma once
// The settings toolbar Toolbar2: world values, the selected node's and the
// selected link's values.
#include <string>

namespace kelvane {

struct Kelvane;

// The toolbar's button-click event, raised by a click on a button's face:
// a value button asks for a custom value, a check button switches its
// property, "color" gives the selected node a colour. Every click ends
// with a redraw.
void Toolbar2_ButtonClick(Kelvane& app, const std::string& key);
// The choice of the preset `text` in the drop-down menu of button `key`.
void Toolbar2_ButtonMenuClick(Kelvane& app, const std::string& key, const std::string& text);

// A click on the button with this key as the shell receives it: a check
// button flips its pressed state, then Toolbar2_ButtonClick runs.
void ClickToolbar2Button(Kelvane& app, const std::string& key);

}  // namespace kelvane
