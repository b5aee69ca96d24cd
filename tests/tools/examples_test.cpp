// The example projects and sprites that kelvane-examples puts beside the
// program: they open cleanly on a first start and behave on screen.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "app/clear_animation.h"
#include "app/clock.h"
#include "app/kelvane.h"
#include "fakes/fake_sprite_pictures.h"
#include "fakes/recording_dialogs.h"
#include "fakes/temp_folder.h"
#include "model/tables.h"
#include "shell/project_file.h"
#include "shell/startup.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Adjacent literals join into one shell command, and the single quotes keep spaces in either path
// together, so the folder's path must hold no single quote. The result is the raw status of
// std::system, 0 for success.
int RunExamples(const fs::path& folder) {
  return std::system(("'" KELVANE_EXAMPLES "' '" + folder.string() + "'").c_str());
}

class Examples : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each starts with its own freshly filled
  // folder. A constructor cannot use ASSERT, which returns a value, hence EXPECT.
  Examples() {
    EXPECT_EQ(RunExamples(folder.path()), 0);
    app.ProgramFolder = folder.path();
    app.platform.settings = &store;
    app.platform.sprites = &sprites;
    app.platform.dialogs = &dialogs;
  }
  TempFolder folder;
  MemorySettingsStore store;
  FakeSpritePictures sprites;
  RecordingDialogs dialogs;
  // Declared last and so destroyed first, while the objects its platform pointers name still
  // exist.
  Kelvane app;
};

TEST_F(Examples, AFirstStartOpensTheFirstExampleWithItsSprites) {
  Form_Load(app);
  EXPECT_THAT(app.ui.lstSaved.Items, ElementsAre("bouncing lattice", "caterpillar", "hanging chain"));
  EXPECT_EQ(app.ui.lstSaved.Text, "bouncing lattice");
  EXPECT_THAT(app.ui.lstSprites.Items, ElementsAre("<none>", "ball.png", "face.png", "gem.png", "star.png"));
  EXPECT_EQ(UsedNodes(app.model), 12);
  EXPECT_EQ(app.model.Nodes[1].SpriteIndex, 4);
  EXPECT_EQ(app.ui.Timer1.Interval, 20);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Examples, EachStaysOnScreenAndMoves) {
  Form_Load(app);  // the first start's settings
  for (const std::string& name : app.ui.lstSaved.Items) {
    SCOPED_TRACE(name);
    ClearAnimation(app);
    app.run.AnimationTime = 0;
    OpenFile(app, name);
    const NodeTable start = app.model.Nodes;
    ASSERT_GT(UsedNodes(app.model), 5);
    app.ui.Toolbar1.SetValue("start", 1);
    StartStop(app);
    // Ticks are called directly instead of waiting for the timer: 500 at 20 milliseconds make 10
    // seconds of animation.
    for (int t = 0; t < 500; ++t) Timer1_Timer(app);
    int moved = 0;
    for (size_t i = 1; i < app.model.Nodes.size(); ++i) {
      ConstNodeRef n = app.model.Nodes[i];
      EXPECT_GE(n.X, 0);
      EXPECT_LE(n.X, app.ui.picS.Width);
      EXPECT_GE(n.Y, 0);
      EXPECT_LE(n.Y, app.ui.picS.Height);
      // Adds 1 for a node that ends away from its loaded position, so locked nodes may stay put.
      moved += n.X != start[i].X || n.Y != start[i].Y;
    }
    EXPECT_GT(moved, 5);
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

TEST_F(Examples, ARunAgainReplacesNoFileThatIsThere) {
  const fs::path mine = folder.path() / "zoo" / "caterpillar.bot";
  const fs::path star = folder.path() / "sprites" / "star.png";
  WriteBytes(mine, "my own caterpillar");
  const std::string png = ReadBytes(star);
  // With one file edited and one missing, the second run must skip the first, recreate the second
  // and still return 0.
  fs::remove(star);
  ASSERT_EQ(RunExamples(folder.path()), 0);
  EXPECT_EQ(ReadBytes(mine), "my own caterpillar");
  EXPECT_EQ(ReadBytes(star), png);
}

}  // namespace
}  // namespace kelvane::testing
