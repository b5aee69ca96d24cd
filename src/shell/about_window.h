#pragma once
// The About window: the program's banner and a status line with the notice
// and the version. It is modal: the main window takes no input while it is
// open.
#include <string>

namespace kelvane {

struct Kelvane;

// The "&About" menu item: creates the About window and shows it.
void mnuAbout_Click(Kelvane& app);
// Runs each time the window is created: centres it over the main window
// and writes its status line.
void frmAbout_Form_Load(Kelvane& app);
// The window is closed (by the user, or at shut-down) and destroyed.
void frmAbout_Form_Unload(Kelvane& app);

// The notice, four blanks and "Version: 5.5.282".
std::string AboutStatusText();

}  // namespace kelvane
