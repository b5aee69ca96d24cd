#include "shell/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/kelvane.h"
#include "fakes/model_builder.h"
#include "fakes/recording_dialogs.h"
#include "fakes/temp_folder.h"
#include "shell/safe_file.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

class ProjectFileTest : public ::testing::Test {
 protected:
  ProjectFileTest() {
    app.ProgramFolder = folder.path();
    app.platform.dialogs = &dialogs;
    fs::create_directory(zoo());
    testing::AddNode(app, 500, 0);
  }
  fs::path zoo() const { return folder.path() / "zoo"; }

  testing::TempFolder folder;
  testing::RecordingDialogs dialogs;
  Kelvane app;
};

TEST_F(ProjectFileTest, SavesAndOpensByName) {
  EXPECT_TRUE(SaveFile(app, "alpha"));
  EXPECT_TRUE(SaveFile(app, "caf\xC3\xA9"));
  EXPECT_TRUE(fs::exists(zoo() / "alpha.bot"));
  EXPECT_TRUE(fs::exists(zoo() / "caf\xC3\xA9.bot"));
  EXPECT_FALSE(fs::exists(zoo() / "alpha.bot.tmp"));
  app.model.Nodes[1].X = 600;
  EXPECT_TRUE(SaveFile(app, "alpha"));  // an existing project is not listed again
  EXPECT_EQ(app.ui.lstSaved.Items, (std::vector<std::string>{"alpha", "caf\xC3\xA9"}));
  EXPECT_TRUE(dialogs.messages.empty());

  Kelvane back;
  back.ProgramFolder = folder.path();
  OpenFile(back, "alpha");
  ASSERT_EQ(back.model.Nodes.size(), 2u);
  EXPECT_EQ(back.model.Nodes[1].X, 600);
}

TEST_F(ProjectFileTest, RefusesNamesThatAreNoProjectName) {
  fs::create_directory(zoo() / "sub");
  const std::string names[] = {"", "../escape", "sub/inner", "sub\\inner", "C:x", "/tmp/abs", "..", ".", "a\nb",
                               std::string("nul\0byte", 8)};
  for (const std::string& name : names) {
    dialogs.messages.clear();
    EXPECT_FALSE(SaveFile(app, name)) << name;
    OpenFile(app, name);
    EXPECT_EQ(dialogs.messages.size(), 2u) << name;
  }
  EXPECT_FALSE(fs::exists(folder.path() / "escape.bot"));
  EXPECT_TRUE(fs::is_empty(zoo() / "sub"));
  EXPECT_TRUE(app.ui.lstSaved.Items.empty());
  EXPECT_EQ(dialogs.messages.back().title, "Kelvane");
}

TEST_F(ProjectFileTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
  WriteBytes(zoo() / "kept.bot", "old contents");
  WriteBytes(zoo() / "locked.bot", "locked contents");
  fs::permissions(zoo() / "locked.bot", fs::perms::owner_read | fs::perms::group_read);
  fs::create_directories(zoo() / "kept.bot.tmp" / "in the way");

  EXPECT_FALSE(SaveFile(app, "kept"));
  EXPECT_FALSE(SaveFile(app, "locked"));
  EXPECT_EQ(ReadBytes(zoo() / "kept.bot"), "old contents");
  EXPECT_EQ(ReadBytes(zoo() / "locked.bot"), "locked contents");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[1].prompt.find("read-only"), std::string::npos);

  fs::remove_all(zoo());
  EXPECT_FALSE(SaveFile(app, "new"));
  EXPECT_NE(dialogs.messages.back().prompt.find("folder does not exist"), std::string::npos);
  EXPECT_TRUE(app.ui.lstSaved.Items.empty());
}

TEST_F(ProjectFileTest, AStreamThatFailsLeavesNoTrace) {
  WriteBytes(zoo() / "p.bot", "old");
  const WriteError e = WriteFileSafely(zoo() / "p.bot", [](std::ostream& out) {
    out << "partial";
    out.setstate(std::ios::badbit);  // as a full disk does
  });
  EXPECT_EQ(e, WriteError::WriteFailed);
  EXPECT_EQ(ReadBytes(zoo() / "p.bot"), "old");
  EXPECT_FALSE(fs::exists(zoo() / "p.bot.tmp"));
  EXPECT_EQ(WriteFileSafely(zoo() / "p.bot", [](std::ostream&) { throw std::bad_alloc(); }), WriteError::WriteFailed);
  EXPECT_EQ(ReadBytes(zoo() / "p.bot"), "old");
}

TEST_F(ProjectFileTest, OpenReportsWhatItCouldNotRead) {
  struct Case {
    const char* name;
    const char* contents;  // nullptr: no such file
    const char* message;
    int style;
  } cases[] = {
      {"missing", nullptr, "The project \"missing\" could not be opened.", vbExclamation},
      {"foreign", "kelvane\r\ntitle\r\n", "Input file not recognized!", vbOKOnly},
      {"damaged", "Kelvane\r\n\r\nNodes\r\nbad\r\nworse\r\n",
       "The project \"damaged\" has 2 damaged lines. They were skipped; a damaged node or link became an unused slot.",
       vbExclamation},
  };
  for (const Case& c : cases) {
    if (c.contents) WriteBytes(zoo() / (std::string(c.name) + ".bot"), c.contents);
    dialogs.messages.clear();
    Kelvane target;
    target.ProgramFolder = folder.path();
    target.platform.dialogs = &dialogs;
    OpenFile(target, c.name);
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
    EXPECT_EQ(dialogs.messages[0].prompt, c.message);
    EXPECT_EQ(dialogs.messages[0].style, c.style);
    EXPECT_EQ(dialogs.messages[0].title, "Kelvane");
    EXPECT_FALSE(target.model.Nodes.empty());
    EXPECT_FALSE(target.model.Links.empty());
  }
}

}  // namespace
}  // namespace kelvane
