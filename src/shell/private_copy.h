#pragma once
// A program's checked bytes as a fresh file that no other user can change,
// so that what starts is what was checked, whatever happens to the file it
// was read from.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// Writes `bytes` as the program `name` (readable, writable and runnable by
// this user only) in a new folder of its own, which only this user can
// write to, in the system's temporary folder. Its absolute path, or nothing
// (and nothing left behind) when it could not be written.
std::optional<std::filesystem::path> WritePrivateCopy(std::string_view bytes, const std::string& name);

// Removes a copy that was not started, with its folder.
void RemovePrivateCopy(const std::filesystem::path& copy);

}  // namespace kelvane
