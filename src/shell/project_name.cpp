/*
 * Judges project names and builds their paths; ProjectPath does not check the name itself, so
 * callers run ProjectNameProblem first.
 */
#include "shell/project_name.h"

#include "app/kelvane.h"

namespace kelvane {

namespace fs = std::filesystem;

std::string ProjectNameProblem(const std::string& name) {
  if (name.empty()) return "Please type a name for the project first.";
  bool onlyDots = true;
  for (char ch : name) {
    // Where char is signed, the bytes of non-ASCII letters are negative and would count as control
    // characters without this cast.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F)
      return "\"" + name + "\" cannot be a project name: a name must not hold \"/\", \"\\\", \":\" or control characters.";
    onlyDots = onlyDots && c == '.';
  }
  if (onlyDots) return "\"" + name + "\" cannot be a project name.";
  return {};
}

fs::path PathFromUtf8(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8FromPath(const fs::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}

fs::path ProjectFolder(const Kelvane& app) { return app.ProgramFolder / "zoo"; }

fs::path ProjectPath(const Kelvane& app, const std::string& name) {
  // The ending is joined to the text, so a dot in the name survives: "v1.2" gives "v1.2.bot".
  return ProjectFolder(app) / PathFromUtf8(name + ".bot");
}

}  // namespace kelvane
