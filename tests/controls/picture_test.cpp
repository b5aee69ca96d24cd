/*
 * Checks the cursor arithmetic and the shape arguments of a Picture by drawing on a recording
 * canvas and comparing the calls it received.
 */
#include "controls/picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/recording_canvas.h"

namespace kelvane {
namespace {

using testing::CircleCall;
using testing::RectCall;
using testing::TextCall;
using ::testing::ElementsAre;

class PictureTest : public ::testing::Test {
 protected:
  PictureTest() { pic.canvas = &canvas; }
  testing::RecordingCanvas canvas;
  Picture pic;
};

TEST_F(PictureTest, PrintStaysOnTheLineOrEndsItAndAnEmptyPrintIsABlankLine) {
  pic.ForeColor = 0x123456;
  pic.CurrentX = 100;
  pic.CurrentY = 50;
  pic.PrintInline("ab");
  pic.PrintInline("c");
  pic.Print("d");
  pic.Print("");
  pic.FontSize = 16;
  pic.FontBold = true;
  pic.Print("e");
  EXPECT_THAT(canvas.calls, ElementsAre(TextCall(100, 50, "ab", 0x123456), TextCall(265, 50, "c", 0x123456),
                                        TextCall(347.5f, 50, "d", 0x123456),
                                        TextCall(0, 380, "e", 0x123456, Font{16, true})));
  EXPECT_EQ(pic.CurrentX, 0);
  EXPECT_EQ(pic.CurrentY, 380 + 320);
}

TEST_F(PictureTest, ShapesCarryThePenWidthAndTheFillOfTheSolidFillStyle) {
  pic.FillColor = 0x00FF00;
  pic.DrawWidth = 3;
  pic.Circle(10, 20, 5, 0xFF);
  // Without a solid fill the box carries no fill colour, though FillColor is still set.
  pic.FillSolid = false;
  pic.Box(1, 2, 3, 4, 0xFF);
  EXPECT_THAT(canvas.calls, ElementsAre(CircleCall(10, 20, 5, 0xFF, 0x00FF00, 3), RectCall(1, 2, 3, 4, 0xFF, {}, 3)));
  pic.CurrentX = pic.CurrentY = 9;
  pic.Cls();
  EXPECT_EQ(pic.CurrentX, 0);
  EXPECT_EQ(pic.CurrentY, 0);
}

}  // namespace
}  // namespace kelvane
