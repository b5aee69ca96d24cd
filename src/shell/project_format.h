#pragma once
// The text of a project file: writing the model as project lines and
// reading them back. Files, names and messages are project_file's part.
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace kelvane {

struct Kelvane;

struct ProjectReadResult {
  bool recognised = false;  // the first line starts with the product word
  // Lines that could not be used. A damaged record line still takes its
  // slot, as an unused record, so that the slots after it and the link ends
  // that name them keep their numbers; a damaged global line changes
  // nothing. Blank lines are not counted: they are passed over.
  int64_t damagedLines = 0;
  // The drawing area's size stored by the last global line read, in twips.
  std::optional<float> storedWidth, storedHeight;
};

// Writes the whole project. The caller checks the stream afterwards.
void WriteProject(const Kelvane& app, std::ostream& out);
// Reads a project into app: title, world values, the clock's rate, the
// animation time and both tables; enlarges the window when "AutoAdjust
// Window Size" is checked. An unrecognised file changes nothing.
ProjectReadResult ReadProject(Kelvane& app, std::istream& in);

}  // namespace kelvane
