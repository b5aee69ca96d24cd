#pragma once
// The project list on the command toolbar.
namespace kelvane {

struct Kelvane;

void LoadListOfFileNames(Kelvane& app, bool UseResume);
void lstSaved_Click(Kelvane& app);
void lstSaved_KeyPress(Kelvane& app, int& KeyAscii);

}  // namespace kelvane
