#include "shell/window_place.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// The primary screen with a task bar along its foot, and a taller second
// screen to its right, whose room is the whole screen.
ScreenMetrics TwoScreens() {
  ScreenMetrics m;
  m.Screens = {{0, 0, 28800, 16200}, {28800, -3000, 19200, 19200}};
  m.Available = {{0, 0, 28800, 15600}, {28800, -3000, 19200, 19200}};
  return m;
}

TEST(WindowPlace, TheRoomIsThatOfTheScreenHoldingMostOfTheWindow) {
  const ScreenMetrics two = TwoScreens();
  struct Case {
    double left, top, width, height;
    int screen;
  } cases[] = {
      {3000, 2000, 15000, 6000, 0},    // on the primary screen
      {40000, -2000, 15000, 6000, 1},  // on the second
      {24000, 0, 15000, 6000, 1},      // across both, more on the second
      {16000, 0, 15000, 6000, 0},      // across both, more on the primary
      {60000, 0, 15000, 6000, 0},      // on none
  };
  for (const Case& c : cases) {
    const ScreenArea room = RoomFor(two, c.left, c.top, c.width, c.height);
    EXPECT_EQ(room.Top, two.Available[c.screen].Top) << c.left;
    EXPECT_EQ(room.Height, two.Available[c.screen].Height) << c.left;
  }
  // Without the rooms known, the whole screen; without screens, the primary.
  ScreenMetrics whole = two;
  whole.Available.clear();
  EXPECT_EQ(RoomFor(whole, 3000, 2000, 15000, 6000).Height, 16200);
  const ScreenArea primary = RoomFor(ScreenMetrics{12000, 9000, 15, 15}, 3000, 2000, 15000, 6000);
  EXPECT_EQ(primary.Width, 12000);
  EXPECT_EQ(primary.Height, 9000);
}

TEST(WindowPlace, AWindowIsMovedInsideTheRoomWithItsSizeKept) {
  const ScreenArea room{28800, -3000, 19200, 19200};  // right 48000, bottom 16200
  struct Case {
    double left, top;
    WindowPlace expected;
  } cases[] = {
      {30000, 0, {30000, 0}},          // inside
      {30000, 15000, {30000, 11700}},  // below: up by as much as it stands out
      {45000, 0, {40800, 0}},          // on the right: to the left
      {45000, 15000, {40800, 11700}},  // both
      {20000, -9000, {28800, -3000}},  // on the left and above: right and down
      {48000, 16200, {40800, 11700}},  // wholly beyond the corner
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceInside(room, c.left, c.top, 7200, 4500), c.expected) << c.left << ", " << c.top;
  // Larger than the room: its top-left corner stays in sight.
  EXPECT_EQ(PlaceInside(room, 40000, 10000, 20000, 30000), (WindowPlace{28800, -3000}));
}

}  // namespace
}  // namespace kelvane
