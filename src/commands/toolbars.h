#pragma once
// The two toolbars as the window defines them: keys, tool tips, image keys,
// styles and start states, left to right.
#include "controls/toolbar.h"

namespace kelvane {

Toolbar MakeToolbar1();  // the command toolbar (45 entries)
Toolbar MakeToolbar2();  // the settings toolbar (33 entries)

}  // namespace kelvane
