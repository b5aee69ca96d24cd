#pragma once
// The menu bar's click handlers, reached by the name of the menu item.
#include <string>

namespace kelvane {

struct Kelvane;

// A click on the menu item `name` (or its shortcut): runs the item's click
// handler. Top menus, separators and items whose commands are not built
// yet do nothing.
void MenuItemClick(Kelvane& app, const std::string& name);
// True when the menu item `name` has a click handler.
bool HasMenuHandler(const std::string& name);

}  // namespace kelvane
