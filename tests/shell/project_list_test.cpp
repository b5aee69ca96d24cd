/*
 * Runs the saved-project list against real files in a temporary folder: what LoadListOfFileNames
 * puts into lstSaved, which project it opens when its second argument is true, and how Enter
 * saves. The fixture gives app a program folder with an empty zoo folder in it, and project files
 * are written there by a separate Kelvane. The tests then read the list, the model, the status bar
 * and the recorded messages.
 */
#include "shell/project_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/kelvane.h"
#include "fakes/model_builder.h"
#include "fakes/ordinary_user.h"
#include "fakes/recording_dialogs.h"
#include "fakes/temp_folder.h"
#include "shell/project_file.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class ProjectListTest : public ::testing::Test {
 protected:
  ProjectListTest() {
    app.ProgramFolder = folder.path();
    app.platform.dialogs = &dialogs;
    fs::create_directory(zoo());
  }
  fs::path zoo() const { return folder.path() / "zoo"; }
  // A project holding `nodes` used nodes.
  void Project(const std::string& name, int nodes) {
    // A second Kelvane does the saving, so app keeps its own model and list and a test sees only
    // what loading changed.
    Kelvane maker;
    maker.ProgramFolder = folder.path();
    for (int i = 0; i < nodes; ++i) testing::AddNode(maker, 0, 0);
    ASSERT_TRUE(SaveFile(maker, name));
  }

  // Declared before app, and so destroyed after it, because app holds a pointer to dialogs.
  testing::TempFolder folder;
  testing::RecordingDialogs dialogs;
  Kelvane app;
};

TEST_F(ProjectListTest, AFolderWithoutProjects) {
  testing::WriteBytes(zoo() / "notes.txt", "");
  LoadListOfFileNames(app, true);
  EXPECT_TRUE(app.ui.lstSaved.Items.empty());
  EXPECT_EQ(app.ui.lstSaved.Text, "no file found");
  EXPECT_EQ(app.ui.lstSaved.ListIndex, -1);
  // A missing folder counts as one without projects: same text, still no message.
  fs::remove_all(zoo());
  LoadListOfFileNames(app, true);
  EXPECT_EQ(app.ui.lstSaved.Text, "no file found");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ProjectListTest, ListsProjectFilesByNameWhateverTheCase) {
  for (const char* name : {"b", "Resume", "a2", "A", "B", "a-b"}) Project(name, 1);
  testing::WriteBytes(zoo() / "upper.BOT", "");
  testing::WriteBytes(zoo() / ".bot", "");
  Project(".hidden", 1);  // hidden, as on every Linux desktop
  fs::create_directory(zoo() / "folder.bot");
  LoadListOfFileNames(app, false);
  // Case is ignored first, so '-' sorts before '2', and a tie such as B and b puts the capital
  // first. The extension must be lower case, and a bare .bot, a hidden file and a directory are
  // left out.
  EXPECT_EQ(app.ui.lstSaved.Items, (Names{"A", "a-b", "a2", "B", "b", "Resume"}));
  EXPECT_EQ(app.ui.lstSaved.ListIndex, -1);
  EXPECT_EQ(app.ui.lstSaved.Text, "");
  EXPECT_EQ(app.model.Nodes.size(), 1u) << "nothing opened";
}

TEST_F(ProjectListTest, AFolderThatCannotBeReadIsReported) {
  Project("kept", 1);
  // Write and execute without read lets files be reached by name but not listed. Root would ignore
  // these bits, hence AsOrdinaryUser.
  fs::permissions(zoo(), fs::perms::owner_write | fs::perms::owner_exec);
  const std::string found = testing::AsOrdinaryUser([&] {
    LoadListOfFileNames(app, true);
    if (app.ui.lstSaved.Text != "no file found") return "text " + app.ui.lstSaved.Text;
    // Spelled as std::string because every return of the lambda must deduce the same type.
    if (dialogs.messages.size() != 1) return std::string("no message");
    return dialogs.messages[0].prompt;
  });
  EXPECT_EQ(found, "The project folder \"zoo\" could not be read, so its projects are not listed.");
  fs::permissions(zoo(), fs::perms::owner_all);
}

TEST_F(ProjectListTest, StartUpOpensResumeOrElseTheFirstProject) {
  Project("first", 1);
  Project("Resume", 2);  // differs in letter case: does not count
  LoadListOfFileNames(app, true);
  EXPECT_EQ(app.ui.lstSaved.ListIndex, 0);
  EXPECT_EQ(app.ui.lstSaved.Text, "first");
  // Each project has its own node count, so the count tells which one was opened.
  EXPECT_EQ(UsedNodes(app.model), 1);
  EXPECT_EQ(app.ui.StatusBar1.Panel(1), "Nodes: 1");

  Project("resume", 3);
  app.ui.Timer1.Enabled = true;  // a running animation goes on with the new model
  app.sel.iSel = 1;
  LoadListOfFileNames(app, true);
  EXPECT_EQ(app.ui.lstSaved.Text, "resume");
  EXPECT_EQ(UsedNodes(app.model), 3);
  EXPECT_EQ(app.ui.StatusBar1.Panel(1), "Nodes: 3");
  EXPECT_EQ(app.ui.StatusBar1.Panel(2), "Links: 0");
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_TRUE(app.ui.Timer1.Enabled);
}

TEST_F(ProjectListTest, AProjectRemovedAfterListingGivesAnEmptyModel) {
  Project("gone", 2);
  LoadListOfFileNames(app, false);
  // The entry stays in the list while its file is gone, so selecting it has to fail and leave one
  // message.
  fs::remove(zoo() / "gone.bot");
  app.ui.lstSaved.SetListIndex(0);
  // An empty model still has one entry in Nodes, which does not count as used.
  EXPECT_EQ(app.model.Nodes.size(), 1u);
  EXPECT_EQ(app.ui.StatusBar1.Panel(1), "Nodes: 0");
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(ProjectListTest, EnterSavesUnderTheTrimmedName) {
  Project("old", 1);
  testing::AddNode(app, 0, 0);
  testing::AddNode(app, 0, 0);
  app.ui.lstSaved.Text = "  new one ";
  int key = 13;
  lstSaved_KeyPress(app, key);
  EXPECT_EQ(key, 13);
  EXPECT_TRUE(fs::exists(zoo() / "new one.bot"));
  // The new file is listed without a separate load, and no entry becomes selected.
  EXPECT_EQ(app.ui.lstSaved.Items, (Names{"new one", "old"}));
  EXPECT_EQ(app.ui.lstSaved.Text, "  new one ");
  EXPECT_EQ(app.ui.lstSaved.ListIndex, -1);
  EXPECT_EQ(UsedNodes(app.model), 2) << "the model stays";

  app.ui.lstSaved.Text = "old";  // an existing project is overwritten and listed once
  lstSaved_KeyPress(app, key);
  EXPECT_EQ(app.ui.lstSaved.Items, (Names{"new one", "old"}));

  // Line feed, space and the letter A must not save; only 13, the carriage return, does.
  for (int other : {10, 32, 65}) {
    app.ui.lstSaved.Text = "other";
    lstSaved_KeyPress(app, other);
  }
  EXPECT_FALSE(fs::exists(zoo() / "other.bot"));
  EXPECT_TRUE(dialogs.messages.empty());

  app.ui.lstSaved.Text = "  ";
  lstSaved_KeyPress(app, key);
  EXPECT_EQ(dialogs.messages.size(), 1u) << "an empty name is refused";
  EXPECT_EQ(app.ui.lstSaved.Text, "  ");
}

}  // namespace
}  // namespace kelvane
