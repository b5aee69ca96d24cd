/*
 * Checks the two ways of giving the selected node a sprite, a click on a thumbnail and a choice in
 * the list, both of which must set the sprite's name and index together. The fixture gives a
 * thumbnail and its list row the same index, so one number serves for both. The remaining tests
 * cover a missing node, indexes out of range, the border during a press and the scrolling of the
 * frame.
 */
#include "editing/sprite_browser.h"

#include <gmock/gmock.h>

#include "editing/editing_fixture.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

// Two sprites with their thumbnails; node 1 carries "ball.png".
class SpriteBrowser : public EditingTest {
 protected:
  SpriteBrowser() {
    // Row 0 stands for no sprite, which matches the thumbnails: their entry 0 is only the template
    // copied below, and the real ones start at 1.
    app.ui.lstSprites.Items = {"<none>", "ball.png", "star.png"};
    for (int i = 1; i <= 2; ++i) {
      ImageBox thumb = app.ui.imgSprite[0];
      thumb.Picture = i;
      thumb.Left = 530.0f * (i - 1);
      app.ui.imgSprite.push_back(thumb);
    }
    AddNode(1000, 1000);
    Node(1).Sprite = "ball.png";
    Node(1).SpriteIndex = 1;
    app.ui.lstSprites.ListIndex = 1;
  }
  void ExpectSprite(const std::string& name, int32_t index) {
    EXPECT_EQ(Node(1).Sprite, name);
    EXPECT_EQ(Node(1).SpriteIndex, index);
  }
};

// The click must also move the list to the same row, yet cause a single redraw.
TEST_F(SpriteBrowser, AThumbnailGivesTheSelectedNodeItsSprite) {
  app.sel.iSel = 1;
  imgSprite_Click(app, 2);
  ExpectSprite("star.png", 2);
  EXPECT_EQ(app.ui.lstSprites.ListIndex, 2);
  EXPECT_EQ(app.ui.lstSprites.Text, "star.png");
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
}

TEST_F(SpriteBrowser, TheListGivesTheSpriteWithoutARedraw) {
  app.sel.iSel = 1;
  app.ui.lstSprites.SetListIndex(2);
  ExpectSprite("star.png", 2);
  app.ui.lstSprites.SetListIndex(0);
  ExpectSprite("<none>", 0);
  EXPECT_TRUE(calls.empty());
}

TEST_F(SpriteBrowser, WithoutANodeNothingChanges) {
  for (int32_t iSel : {-1, 5}) {  // none, and one the table does not hold
    SCOPED_TRACE(iSel);
    app.sel.iSel = iSel;
    imgSprite_Click(app, 2);
    app.ui.lstSprites.SetListIndex(2);
    ExpectSprite("ball.png", 1);
    EXPECT_TRUE(calls.empty());
  }
}

TEST_F(SpriteBrowser, AnIndexOutsideTheListChangesNoNode) {
  app.sel.iSel = 1;
  // Rows and thumbnails run from 0 to 2 here, so 3 is the first index past the end.
  for (int index : {-1, 3, 99}) {
    SCOPED_TRACE(index);
    imgSprite_Click(app, index);
    app.ui.lstSprites.SetListIndex(index);
    ExpectSprite("ball.png", 1);
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(SpriteBrowser, ALeftPressRaisesTheThumbnailUntilItsRelease) {
  imgSprite_MouseDown(app, 2, 2, 0, 10, 10);  // the right button
  EXPECT_FALSE(app.ui.imgSprite[2].Border);
  imgSprite_MouseDown(app, 2, 1, 0, 10, 10);
  EXPECT_TRUE(app.ui.imgSprite[2].Border);
  EXPECT_FALSE(app.ui.imgSprite[1].Border);
  // Releasing the right button must not lower a thumbnail that the left one raised.
  imgSprite_MouseUp(app, 2, 2, 0, 10, 10);
  EXPECT_TRUE(app.ui.imgSprite[2].Border);
  imgSprite_MouseUp(app, 2, 1, 0, 10, 10);
  EXPECT_FALSE(app.ui.imgSprite[2].Border);
  // Nothing is asserted afterwards: the call only has to return.
  imgSprite_MouseDown(app, 9, 1, 0, 10, 10);  // no such thumbnail
}

// One scroll step is 480 + 50 = 530 twips, the spacing the fixture gives the thumbnails, and the
// frame moves left as the value grows: 4 gives -4 * 530 = -2120.
TEST_F(SpriteBrowser, ScrollingSlidesTheFrameByWholeThumbnails) {
  // Thumbnails 480 twips wide, 50 apart.
  for (auto [value, left] : {std::pair{4, -2120.0f}, {1, -530.0f}, {0, 0.0f}}) {
    app.ui.HScroll1.Value = value;
    HScroll1_Change(app);
    EXPECT_FLOAT_EQ(app.ui.Frame1.Left, left);
  }
}

}  // namespace
}  // namespace kelvane::testing
