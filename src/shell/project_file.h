#pragma once
// Project files: the whole model with its title and world values, as a text
// file "zoo/<name>.bot" in the program folder.
#include <string>

namespace kelvane {

struct Kelvane;

// Writes the current model. Returns false when the project was not written
// (the user has been told why); a file that was there stays whole.
bool SaveFile(Kelvane& app, const std::string& FileName);
// Reads a project into the (already cleared) model. Only a plain file is
// opened; what could not be read, or a file refused as too damaged, is
// reported in one message. A "resume" file that was there but could not be
// read is moved aside (see MoveProjectAside), so that shut-down, which saves
// "resume", cannot replace it; the message names its new name.
void OpenFile(Kelvane& app, const std::string& FileName);

}  // namespace kelvane
