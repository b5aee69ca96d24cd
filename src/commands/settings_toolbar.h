#pragma once
// The settings toolbar Toolbar2: world values, the selected node's and the
// selected link's values.
#include <string>

namespace kelvane {

struct Kelvane;

// The toolbar's button-click event; its commands are not built yet.
void Toolbar2_ButtonClick(Kelvane& app, const std::string& key);
// The choice of entry `entry` in the drop-down menu of button `key`.
void Toolbar2_ButtonMenuClick(Kelvane& app, const std::string& key, const std::string& entry);

// A click on the button with this key as the shell receives it: a check
// button flips its pressed state, then Toolbar2_ButtonClick runs.
void ClickToolbar2Button(Kelvane& app, const std::string& key);

}  // namespace kelvane
