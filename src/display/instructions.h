#pragma once
namespace kelvane {

struct Kelvane;

// Prints the editing instructions over the drawing area.
void DisplayOnscreenInstructions(Kelvane& app);

}  // namespace kelvane
