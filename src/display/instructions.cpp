/*
 * Prints a fixed block of help text downwards from y = 1200, in whatever ForeColor and font the
 * picture has at the time.
 */
#include "display/instructions.h"

#include "app/kelvane.h"

namespace kelvane {

void DisplayOnscreenInstructions(Kelvane& app) {
  Picture& pic = app.ui.picS;
  // Each text line starts at x = 500; the blank lines only move down.
  auto line = [&pic](const char* text) {
    // Set for each line because Print leaves x at 0.
    pic.CurrentX = 500;
    pic.Print(text);
  };
  // Only the starting height is set; each Print, blank ones included, moves y on.
  pic.CurrentY = 1200;
  line("To add a node, press and release the left mouse in the display area.  This also enters draw mode.");
  line("Move the mouse and a link will be drawn to the location of the mouse. Click to create a new node at the "
       "end of the link.");
  pic.Print("");
  line("Right mouse click to exit draw mode.");
  pic.Print("");
  line("Drag a node to a new location using the left mouse.");
  line("To remove a node, select it by clicking on it, then double-click it again.");
  pic.Print("");
  line("See Online Help for more instructions.");
}

}  // namespace kelvane
