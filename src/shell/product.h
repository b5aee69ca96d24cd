#pragma once
// Fixed texts that name the program.
#include <string>

namespace kelvane {

// The caption of the main window and of its message boxes.
inline constexpr const char* kAppTitle = "Kelvane";
// The banner line of a project file: the product word, the home page and
// the author. Readers look only at the product word.
inline constexpr const char* kProductWord = "Kelvane";
inline constexpr const char* kHomePageAddress = "http://www.kelvane.example/free/kelvane.htm";
inline constexpr const char* kAuthorText = "Kelvane developers";

// The program's version (major, minor, revision), set by the build.
inline constexpr int kVersionMajor = KELVANE_VERSION_MAJOR;
inline constexpr int kVersionMinor = KELVANE_VERSION_MINOR;
inline constexpr int kVersionRevision = KELVANE_VERSION_REVISION;
// "5.5.282": the three numbers joined by ".".
inline std::string VersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

// The notice at the start of the About window's status line.
inline constexpr const char* kAboutNotice = "Kelvane is free to use and to share.";

}  // namespace kelvane
