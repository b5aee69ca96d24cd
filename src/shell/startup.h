#pragma once
// Start-up and shut-down of the main window: the load event brings every
// part of the program into its working state, the unload event saves what
// must survive the run.
namespace kelvane {

struct Kelvane;

// The load event, run once when the main window is created. The program
// folder (app.ProgramFolder) is that of the executable; every file below is
// found there.
void Form_Load(Kelvane& app);
// The unload event, run once when the main window closes; it never keeps
// the window open. Saves the settings, then the model as "resume", then
// closes the About and node-path windows.
void Form_Unload(Kelvane& app);

// Whether the program runs inside a development environment, where the
// size-limit hook is left out. The delivered program always answers false.
bool IsIDE();

}  // namespace kelvane
