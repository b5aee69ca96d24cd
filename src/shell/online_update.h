#pragma once
// The hand-off to the external updater "vkUpdate.exe": a new copy waiting as
// "Update.exe" takes its place first; the updater starts only with a valid
// signature of the publisher, as a private copy of the bytes that were
// checked, and the main window then closes.
namespace kelvane {

struct Kelvane;

void mnuOnlineUpdate_Click(Kelvane& app);

}  // namespace kelvane
