/*
 * Checks the text, place and colour of the on-screen instructions by the calls they leave on the
 * recording canvas.
 */
#include "display/instructions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/display_app.h"

namespace kelvane {
namespace {

using testing::TextCall;
using ::testing::ElementsAre;

TEST(InstructionsTest, BlockStandsAt500From1200InTheCurrentColourWithoutClearing) {
  testing::DisplayApp d;
  // A colour other than black shows that the block prints in whatever colour is set.
  d.app.ui.picS.ForeColor = 0xFF0000;  // as the node numbers leave it
  DisplayOnscreenInstructions(d.app);
  const int32_t c = 0xFF0000;
  // Line height of the recording canvas's normal font; the multiples skipped below (2, 4 and 7)
  // are blank lines, which leave no text call.
  const float line = 165;
  EXPECT_THAT(
      d.scene.calls,
      ElementsAre(
          TextCall(500, 1200,
                   "To add a node, press and release the left mouse in the display area.  This also enters draw mode.",
                   c),
          TextCall(500, 1200 + line,
                   "Move the mouse and a link will be drawn to the location of the mouse. Click to create a new node "
                   "at the end of the link.",
                   c),
          TextCall(500, 1200 + 3 * line, "Right mouse click to exit draw mode.", c),
          TextCall(500, 1200 + 5 * line, "Drag a node to a new location using the left mouse.", c),
          TextCall(500, 1200 + 6 * line,
                   "To remove a node, select it by clicking on it, then double-click it again.", c),
          TextCall(500, 1200 + 8 * line, "See Online Help for more instructions.", c)));
  // A second press prints the same block at the same place.
  DisplayOnscreenInstructions(d.app);
  // The block makes six calls, so index 6 is the first call of the second printing.
  EXPECT_EQ(d.scene.calls[6], d.scene.calls[0]);
}

}  // namespace
}  // namespace kelvane
