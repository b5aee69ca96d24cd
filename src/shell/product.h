#pragma once
// Fixed texts that name the program.
namespace kelvane {

// The caption of the main window and of its message boxes.
inline constexpr const char* kAppTitle = "Kelvane";
// The banner line of a project file: the product word, the home page and
// the author. Readers look only at the product word.
inline constexpr const char* kProductWord = "Kelvane";
inline constexpr const char* kHomePageAddress = "http://www.kelvane.example/free/kelvane.htm";
inline constexpr const char* kAuthorText = "Kelvane developers";

}  // namespace kelvane
