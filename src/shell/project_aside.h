#pragma once
// Keeping the file of a project that could not be read out of the way of a
// save the user did not ask for, under a name that the project list shows.
#include <optional>
#include <string>

namespace kelvane {

struct Kelvane;

// Renames the file of project `name` to the first free one of "<name>
// (unreadable)", "<name> (unreadable 2)", ... "<name> (unreadable 100)",
// never over anything that is there, and lists the new name in place of the
// old one. Returns the new name; nothing when the file could not be moved.
std::optional<std::string> MoveProjectAside(Kelvane& app, const std::string& name);

}  // namespace kelvane
