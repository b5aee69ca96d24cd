/*
 * Saves and opens projects through SaveFile and OpenFile in a real temporary folder, where the
 * project "alpha" is the file zoo/alpha.bot. The tests judge a call by its return value, the
 * recorded messages, the list of saved names and the files on disk, with ZooNames() showing
 * leftovers. Saved values are read back into a second Kelvane, so they cannot come from the memory
 * of the first. WriteFileSafely is also called directly, with writers that fail.
 */
#include "shell/project_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "app/kelvane.h"
#include "fakes/model_builder.h"
#include "fakes/ordinary_user.h"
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
  // The node becomes Nodes[1], because slot 0 holds no node; a model with one node therefore has a
  // table of size 2. Its X is 500 until a test changes it.
  ProjectFileTest() {
    app.ProgramFolder = folder.path();
    app.platform.dialogs = &dialogs;
    fs::create_directory(zoo());
    testing::AddNode(app, 500, 0);
  }
  fs::path zoo() const { return folder.path() / "zoo"; }
  // The names in the project folder: a save leaves no temporary file behind.
  std::vector<std::string> ZooNames() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(zoo())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TempFolder folder;
  testing::RecordingDialogs dialogs;
  Kelvane app;
};

TEST_F(ProjectFileTest, SavesAndOpensByName) {
  const std::string longest(250, 'n');  // with ".bot", the longest name a folder may hold
  EXPECT_TRUE(SaveFile(app, "alpha"));
  EXPECT_TRUE(SaveFile(app, "caf\xC3\xA9"));
  EXPECT_TRUE(SaveFile(app, longest));
  // The new value tells the two saves of "alpha" apart: reading back 600 instead of 500 shows that
  // the second save replaced the first.
  app.model.Nodes[1].X = 600;
  EXPECT_TRUE(SaveFile(app, "alpha"));  // an existing project is not listed again
  EXPECT_EQ(app.ui.lstSaved.Items, (std::vector<std::string>{"alpha", "caf\xC3\xA9", longest}));
  EXPECT_EQ(ZooNames(), (std::vector<std::string>{"alpha.bot", "caf\xC3\xA9.bot", longest + ".bot"}));
  EXPECT_TRUE(dialogs.messages.empty());

  Kelvane back;
  back.ProgramFolder = folder.path();
  OpenFile(back, "alpha");
  ASSERT_EQ(back.model.Nodes.size(), 2u);
  EXPECT_EQ(back.model.Nodes[1].X, 600);
}

TEST_F(ProjectFileTest, ValuesThatAreNotFiniteSurviveASaveAndOpen) {
  const float inf = std::numeric_limits<float>::infinity();
  app.run.AnimationTime = inf;
  app.world.Viscosity = -inf;
  app.model.Nodes[1].Vx = std::numeric_limits<float>::quiet_NaN();
  app.model.Nodes[1].Rotate = inf;
  ASSERT_TRUE(SaveFile(app, "wild"));
  Kelvane back;
  back.ProgramFolder = folder.path();
  back.platform.dialogs = &dialogs;
  OpenFile(back, "wild");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(back.run.AnimationTime, inf);
  EXPECT_EQ(back.world.Viscosity, -inf);
  ASSERT_EQ(UsedNodes(back.model), 1);
  // NaN is unequal even to itself, so this needs isnan, while the infinities can be compared
  // directly.
  EXPECT_TRUE(std::isnan(back.model.Nodes[1].Vx));
  EXPECT_EQ(back.model.Nodes[1].Rotate, inf);
}

TEST_F(ProjectFileTest, RefusesNamesThatAreNoProjectName) {
  // With this folder in place "sub/inner" would be a path that can be written, so the refusal has
  // to come from the name itself.
  fs::create_directory(zoo() / "sub");
  // The last name is given its length of 8. Built from the plain literal it would end at the NUL
  // and become "nul", a different name.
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
  WriteBytes(zoo() / "locked.bot", "locked contents");
  // A rename within a writable folder can replace a file that has no write permission, so a save
  // must look at the file's own bits to refuse.
  fs::permissions(zoo() / "locked.bot", fs::perms::owner_read | fs::perms::group_read);
  fs::create_directory(zoo() / "folder.bot");

  EXPECT_FALSE(SaveFile(app, "locked"));
  EXPECT_FALSE(SaveFile(app, "folder"));
  EXPECT_EQ(ReadBytes(zoo() / "locked.bot"), "locked contents");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[0].prompt.find("read-only"), std::string::npos);
  EXPECT_NE(dialogs.messages[1].prompt.find("is in the way"), std::string::npos);

  // A save does not create a project folder that is gone; it fails with a message of its own.
  fs::remove_all(zoo());
  EXPECT_FALSE(SaveFile(app, "new"));
  EXPECT_NE(dialogs.messages.back().prompt.find("folder does not exist"), std::string::npos);
  EXPECT_TRUE(app.ui.lstSaved.Items.empty());
}

// In a folder where no file can be created the old file stays, and the
// user is told.
TEST_F(ProjectFileTest, ASaveIntoAReadOnlyFolderFails) {
  WriteBytes(zoo() / "kept.bot", "old contents");
  // Root is not held back by these bits, so the save below runs as an ordinary user. The rights
  // for others let that user list the folder and reach the file even when someone else owns them.
  fs::permissions(zoo(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec);
  // The result is empty when all three checks hold; otherwise it names the first one that failed.
  const std::string found = testing::AsOrdinaryUser([&] {
    if (SaveFile(app, "kept")) return std::string("saved");
    if (ReadBytes(zoo() / "kept.bot") != "old contents") return std::string("old file changed");
    if (dialogs.messages.size() != 1 || dialogs.messages[0].prompt.find("cannot be created") == std::string::npos)
      return std::string("no message");
    return std::string();
  });
  EXPECT_EQ(found, "");
  // Write permission comes back so that the folder can be emptied when the fixture goes.
  fs::permissions(zoo(), fs::perms::owner_all);
  EXPECT_EQ(ZooNames(), std::vector<std::string>{"kept.bot"});
}

// A link planted under the temporary file's name is never followed: the
// save goes to another temporary name, and what the link points at and the
// link itself stay as they were.
TEST_F(ProjectFileTest, APlantedLinkAtTheTemporaryNameIsNotFollowed) {
  const fs::path outside = folder.path() / "outside.txt";
  WriteBytes(outside, "not yours");
  // Opening this name for writing in the ordinary way would follow the link and overwrite
  // outside.txt.
  fs::create_symlink(outside, zoo() / kTemporaryFileName);
  WriteBytes(zoo() / "p.bot", "old");
  EXPECT_TRUE(SaveFile(app, "p"));
  EXPECT_EQ(ReadBytes(outside), "not yours");
  EXPECT_TRUE(fs::is_symlink(zoo() / kTemporaryFileName));
  EXPECT_NE(ReadBytes(zoo() / "p.bot"), "old");
  EXPECT_EQ(ZooNames(), (std::vector<std::string>{kTemporaryFileName, "p.bot"}));
  EXPECT_TRUE(dialogs.messages.empty());
}

// stat follows links, so a link gives the bits of its target. The mask drops the file type but
// keeps the set-id and sticky bits. Because st starts zeroed, a failed call is reported and gives
// 0.
mode_t Mode(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// A save keeps the permission bits of the file it replaces, and a project
// that is a link is saved through it: the file it names gets the new
// contents and keeps its bits, the link stays. A new file, and one in the
// place of a link that names nothing, gets the default bits.
TEST_F(ProjectFileTest, ASaveKeepsTheBitsOfTheFileItReplacesAndSavesThroughALink) {
  // The mask can be read just by setting it, so some value is set here and the old one is put back
  // at once.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  const fs::path shared = folder.path() / "shared";
  fs::create_directory(shared);
  // With a mask of 022 a new file gets 0644, so the bits 0640 and 0604 given to the old files
  // below show whether a save kept them.
  WriteBytes(shared / "real.bot", "old");
  ::chmod((shared / "real.bot").c_str(), 0640);
  fs::create_symlink("../shared/real.bot", zoo() / "linked.bot");
  WriteBytes(shared / "kept.bot", "kept");
  ::chmod((shared / "kept.bot").c_str(), 0444);
  fs::create_symlink("../shared/kept.bot", zoo() / "read-only.bot");
  fs::create_symlink("../shared/gone.bot", zoo() / "dangling.bot");
  WriteBytes(zoo() / "plain.bot", "old");
  ::chmod((zoo() / "plain.bot").c_str(), 0604);

  EXPECT_TRUE(SaveFile(app, "linked"));
  EXPECT_TRUE(SaveFile(app, "plain"));
  EXPECT_TRUE(SaveFile(app, "new"));
  EXPECT_TRUE(SaveFile(app, "dangling"));
  // The link itself could be replaced, but the file it names has the bits 0444, and those decide.
  EXPECT_FALSE(SaveFile(app, "read-only"));

  ASSERT_TRUE(fs::is_symlink(zoo() / "linked.bot"));
  EXPECT_EQ(fs::read_symlink(zoo() / "linked.bot"), "../shared/real.bot");
  EXPECT_EQ(ReadBytes(shared / "real.bot").substr(0, 8), "Kelvane ");
  EXPECT_EQ(Mode(shared / "real.bot"), 0640u);
  EXPECT_EQ(Mode(zoo() / "plain.bot"), 0604u);
  EXPECT_EQ(Mode(zoo() / "new.bot"), 0666u & ~mask);
  EXPECT_FALSE(fs::is_symlink(zoo() / "dangling.bot"));
  EXPECT_EQ(Mode(zoo() / "dangling.bot"), 0666u & ~mask);
  EXPECT_FALSE(fs::exists(shared / "gone.bot"));
  EXPECT_TRUE(fs::is_symlink(zoo() / "read-only.bot"));
  EXPECT_EQ(ReadBytes(shared / "kept.bot"), "kept");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].prompt.find("read-only"), std::string::npos);
  // A save through a link could leave its temporary file beside the target instead of in zoo, so
  // this folder is listed too.
  std::vector<std::string> sharedNames;
  for (const auto& e : fs::directory_iterator(shared)) sharedNames.push_back(e.path().filename().string());
  std::sort(sharedNames.begin(), sharedNames.end());
  EXPECT_EQ(sharedNames, (std::vector<std::string>{"kept.bot", "real.bot"}));
  EXPECT_EQ(ZooNames(), (std::vector<std::string>{"dangling.bot", "linked.bot", "new.bot", "plain.bot", "read-only.bot"}));
  // "linked" and "plain" led to existing files and are not added. "dangling" counts as new because
  // its link led to no file.
  EXPECT_EQ(app.ui.lstSaved.Items, (std::vector<std::string>{"new", "dangling"}));
}

TEST_F(ProjectFileTest, AStreamThatFailsLeavesNoTrace) {
  WriteBytes(zoo() / "p.bot", "old");
  // This writer returns normally, so the failure shows in the stream's state alone. The old file
  // must stay whole although part of the new text was already written.
  const WriteError e = WriteFileSafely(zoo() / "p.bot", [](std::ostream& out) {
    out << "partial";
    out.setstate(std::ios::badbit);  // as a full disk does
  });
  EXPECT_EQ(e, WriteError::WriteFailed);
  EXPECT_EQ(ReadBytes(zoo() / "p.bot"), "old");
  EXPECT_EQ(ZooNames(), std::vector<std::string>{"p.bot"});
  // An exception from the writer becomes the same error value and does not reach the caller.
  EXPECT_EQ(WriteFileSafely(zoo() / "p.bot", [](std::ostream&) { throw std::bad_alloc(); }), WriteError::WriteFailed);
  EXPECT_EQ(ReadBytes(zoo() / "p.bot"), "old");
}

// Each kind of bad file gives its message (or none) and leaves the model
// with the nodes shown; none of them blocks or loads nothing in silence.
TEST_F(ProjectFileTest, BadFilesGiveTheirOutcome) {
  const std::string node =
      "1 : True : 1000 : 2000 : 0 : 0 : 0 : 0 : 1 : False : False : False : 0 : 0 : 0 : 0 : <none> : 0 : -1 : 0 : "
      "False :  : 0 : 0 : False : ";
  std::string many = "Kelvane\r\ntitle\r\nNodes\r\n";
  for (int i = 0; i < 5; ++i) many += node + "\r\n";
  for (int i = 0; i < 5000; ++i) many += "damaged\r\n";
  std::string wild = node;
  // The 11 characters replaced are " : 0 : 0 : ". Their first occurrence comes right after Y, so
  // Vx becomes inf and Vy becomes nan.
  wild.replace(wild.find(" : 0 : 0 : "), 11, " : inf : nan : ");
  // An ordinary open for reading waits until a pipe has a writer, and this one has none, so such
  // an open would hang the test.
  ASSERT_EQ(::mkfifo((zoo() / "fifo.bot").c_str(), 0644), 0);
  fs::create_directory(zoo() / "folder.bot");
  // This device gives zero bytes without end, so reading it to the end would not finish.
  fs::create_symlink("/dev/zero", zoo() / "zero.bot");
  const auto notAFile = [](const std::string& name) {
    return "The project \"" + name + "\" could not be opened: \"zoo/" + name + ".bot\" is not a plain file.";
  };
  struct Case {
    std::string name;
    const char* contents;  // nullptr: no such file, or one made above
    std::string message;   // empty: none
    int usedNodes;         // afterwards; the model holds one node before
  } cases[] = {
      {"missing", nullptr, "The project \"missing\" could not be opened.", 1},
      {"foreign", "kelvane\r\ntitle\r\n", "Input file not recognized!", 1},
      {"damaged", "Kelvane\r\n\r\nNodes\r\nbad\r\nworse\r\n",
       "The project \"damaged\" has 2 damaged lines. They were skipped; a damaged node or link became an unused slot.",
       0},
      {"many", many.c_str(),
       "The project \"many\" was not opened: it has more damaged lines than good ones (101 damaged lines before "
       "reading stopped).",
       1},
      {"lone CR", nullptr, "", 2},
      {"wild", nullptr, "", 1},
      {"fifo", nullptr, notAFile("fifo"), 1},
      {"folder", nullptr, notAFile("folder"), 1},
      {"zero", nullptr, notAFile("zero"), 1},
  };
  // Two node lines ended by a lone CR have to be read as two nodes, which is the 2 in the table.
  WriteBytes(zoo() / "lone CR.bot", "Kelvane\rtitle\rNodes\r" + node + "\r" + node + "\r");
  WriteBytes(zoo() / "wild.bot", "Kelvane\r\n\r\nNodes\r\n" + wild + "\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.contents) WriteBytes(zoo() / (c.name + ".bot"), c.contents);
    dialogs.messages.clear();
    // Each case starts with a new model of one node. A refused file leaves that one; "damaged" is
    // opened and gives 0, since the old node is replaced and both bad lines become unused slots.
    Kelvane target;
    target.ProgramFolder = folder.path();
    target.platform.dialogs = &dialogs;
    testing::AddNode(target, 1, 1);
    OpenFile(target, c.name);
    if (c.message.empty()) {
      EXPECT_TRUE(dialogs.messages.empty());
    } else {
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_EQ(dialogs.messages[0].prompt, c.message);
      EXPECT_EQ(dialogs.messages[0].style, c.message == "Input file not recognized!" ? vbOKOnly : vbExclamation);
      EXPECT_EQ(dialogs.messages[0].title, "Kelvane");
    }
    EXPECT_EQ(UsedNodes(target.model), c.usedNodes);
    if (c.contents) {
      EXPECT_EQ(ReadBytes(zoo() / (c.name + ".bot")), c.contents);  // only "resume" is moved aside
    }
  }
}

}  // namespace
}  // namespace kelvane
