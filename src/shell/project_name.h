#pragma once
// Project names and where their files lie. A project name comes from the
// user (the project list's edit text), so it is checked before it becomes
// part of a path.
#include <filesystem>
#include <string>

namespace kelvane {

struct Kelvane;

// The project that shut-down saves and start-up opens.
inline constexpr const char* kResumeProject = "resume";

// Empty when the name can be used; otherwise the message that says why not.
// A usable name is not empty, is not made of dots alone, and holds no "/",
// "\", ":" (a drive) or control character, so "zoo/<name>.bot" always
// names a file inside the project folder.
std::string ProjectNameProblem(const std::string& name);

// The project folder "zoo" of the program folder.
std::filesystem::path ProjectFolder(const Kelvane& app);
// "zoo/<name>.bot" in the program folder.
std::filesystem::path ProjectPath(const Kelvane& app, const std::string& name);

// Conversions between the program's UTF-8 texts and file system paths.
std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8FromPath(const std::filesystem::path& p);

}  // namespace kelvane
