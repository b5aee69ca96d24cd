#pragma once
// The command toolbar Toolbar1: project, run-control, editing and display
// commands, one case per button key.
#include <string>

namespace kelvane {

struct Kelvane;

// The toolbar's button-click event. Keys are compared case-sensitively and
// the first matching case runs; a key without a case does nothing. A check
// button's state has already been flipped by the click.
void Toolbar1_ButtonClick(Kelvane& app, const std::string& key);

// A click on the button with this key as the shell receives it: a check
// button flips its pressed state, then Toolbar1_ButtonClick runs.
void ClickToolbar1Button(Kelvane& app, const std::string& key);

}  // namespace kelvane
