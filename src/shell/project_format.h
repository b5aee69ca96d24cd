#pragma once
// The text of a project file: writing the model as project lines and
// reading them back. Files, names and messages are project_file's part.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace kelvane {

struct Kelvane;

struct ProjectReadResult {
  bool recognised = false;  // the first line starts with the product word
  // Lines that could not be used, or not wholly. A damaged record line
  // still takes its slot, as an unused record, so that the slots after it
  // and the link ends that name them keep their numbers; a damaged global
  // line loses only the values that cannot be read. Blank lines are not
  // counted: they are passed over.
  int64_t damagedLines = 0;
  // More than a few damaged lines, and more of them than good records: the
  // file was refused and reading stopped there (damagedLines counts those
  // found so far). Everything reading changes is as it was before.
  bool tooDamaged = false;
  // The drawing area's size stored by the last global line read, in twips.
  std::optional<float> storedWidth, storedHeight;
};

// Writes the whole project. The caller checks the stream afterwards.
void WriteProject(const Kelvane& app, std::ostream& out);
// Reads a project into app: title, world values, the clock's rate, the
// animation time and both tables; enlarges the window when "AutoAdjust
// Window Size" is checked. An unrecognised or refused file changes nothing.
ProjectReadResult ReadProject(Kelvane& app, std::istream& in);

// True when a text in a record's text field comes back from the file
// exactly as it is (the writer changes line breaks and separators).
bool TextFieldKeeps(std::string_view utf8);

}  // namespace kelvane
