#include "shell/online_update.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "app/kelvane.h"
#include "commands/menu_commands.h"
#include "fakes/fake_shell_services.h"
#include "fakes/scripted_dialogs.h"
#include "fakes/signing_key.h"
#include "fakes/temp_folder.h"
#include "platform/detached_signature.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

constexpr const char* kFailure = "Error updating Kelvane.  Close all programs and try again!";

class OnlineUpdateTest : public ::testing::Test {
 protected:
  OnlineUpdateTest() {
    app.ProgramFolder = folder.path();
    app.platform.dialogs = &dialogs;
    app.platform.processes = &processes;
    app.platform.signatures = &check;
  }
  fs::path at(const char* name) const { return folder.path() / name; }
  // Every file of the program folder with its contents.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder.path()))
      files[e.path().filename().string()] = e.is_regular_file() ? ReadBytes(e.path()) : "<folder>";
    return files;
  }
  void Update() { MenuItemClick(app, "mnuOnlineUpdate"); }
  // The update was refused: the failure told, nothing started, the window open.
  void ExpectRefused() {
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].prompt, kFailure);
    EXPECT_EQ(dialogs.asked[1].style, vbOKOnly);
    EXPECT_EQ(dialogs.asked[1].title, "vkUpdate");
    EXPECT_TRUE(processes.started.empty());
    EXPECT_FALSE(app.ui.frmMain.UnloadRequested);
  }

  testing::TempFolder folder;
  testing::ScriptedDialogs dialogs;
  testing::RecordingProcessStarter processes;
  testing::SigningKey key;
  DetachedSignature check{key.PublicKeyHex()};
  Kelvane app;
};

TEST_F(OnlineUpdateTest, AsksFirstAndCancelChangesNothing) {
  key.WriteSigned(at("vkUpdate.exe"), "old updater");
  key.WriteSigned(at("Update.exe"), "new updater");
  const auto before = Files();
  dialogs.answers.push_back(vbCancel);
  Update();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].prompt, "Kelvane will close to check for online updates!");
  EXPECT_EQ(dialogs.asked[0].style, vbOKCancel | vbInformation);
  EXPECT_EQ(dialogs.asked[0].title, "Online Update");
  EXPECT_EQ(Files(), before);
  EXPECT_TRUE(processes.started.empty());
  EXPECT_FALSE(app.ui.frmMain.UnloadRequested);
}

TEST_F(OnlineUpdateTest, StartsTheSignedUpdaterByItsAbsolutePathAndCloses) {
  key.WriteSigned(at("vkUpdate.exe"), "updater");
  Update();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  ASSERT_EQ(processes.started.size(), 1u);
  EXPECT_EQ(processes.started[0].program, fs::absolute(at("vkUpdate.exe")));
  EXPECT_TRUE(processes.started[0].program.is_absolute());
  EXPECT_EQ(processes.started[0].workingFolder, fs::absolute(folder.path()));
  EXPECT_TRUE(app.ui.frmMain.UnloadRequested);
}

TEST_F(OnlineUpdateTest, ASignedNewCopyReplacesTheUpdaterFirst) {
  key.WriteSigned(at("vkUpdate.exe"), "old updater");
  key.WriteSigned(at("Update.exe"), "new updater");
  Update();
  const std::map<std::string, std::string> after{{"vkUpdate.exe", "new updater"},
                                                 {"vkUpdate.exe.sig", key.Sign("new updater")}};
  EXPECT_EQ(Files(), after);
  ASSERT_EQ(processes.started.size(), 1u);
  EXPECT_TRUE(app.ui.frmMain.UnloadRequested);
}

TEST_F(OnlineUpdateTest, RefusedUpdatesDeleteAndRenameNothing) {
  struct Case {
    const char* what;
    void (*prepare)(const testing::SigningKey&, const fs::path&);
  };
  const Case cases[] = {
      {"tampered new copy",
       [](const testing::SigningKey& key, const fs::path& dir) {
         key.WriteSigned(dir / "vkUpdate.exe", "old updater");
         key.WriteSigned(dir / "Update.exe", "new updater");
         WriteBytes(dir / "Update.exe", "new updateR");
       }},
      {"unsigned new copy",
       [](const testing::SigningKey& key, const fs::path& dir) {
         key.WriteSigned(dir / "vkUpdate.exe", "old updater");
         WriteBytes(dir / "Update.exe", "new updater");
       }},
      {"new copy signed by another key",
       [](const testing::SigningKey& key, const fs::path& dir) {
         key.WriteSigned(dir / "vkUpdate.exe", "old updater");
         testing::SigningKey().WriteSigned(dir / "Update.exe", "new updater");
       }},
      {"new copy but no updater",
       [](const testing::SigningKey& key, const fs::path& dir) { key.WriteSigned(dir / "Update.exe", "new updater"); }},
      {"tampered updater",
       [](const testing::SigningKey& key, const fs::path& dir) {
         key.WriteSigned(dir / "vkUpdate.exe", "updater");
         WriteBytes(dir / "vkUpdate.exe", "updater, changed");
       }},
      {"no updater at all", [](const testing::SigningKey&, const fs::path&) {}},
      {"a left-over that cannot be moved out of the way",
       [](const testing::SigningKey& key, const fs::path& dir) {
         key.WriteSigned(dir / "vkUpdate.exe", "old updater");
         key.WriteSigned(dir / "Update.exe", "new updater");
         fs::create_directories(dir / "vkUpdate.exe.sig.old" / "inside");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(folder.path())) fs::remove_all(e.path());
    dialogs.asked.clear();
    c.prepare(key, folder.path());
    const auto before = Files();
    Update();
    ExpectRefused();
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(OnlineUpdateTest, AnUpdaterThatCannotStartKeepsTheWindowOpen) {
  key.WriteSigned(at("vkUpdate.exe"), "updater");
  processes.works = false;
  Update();
  ExpectRefused();
}

}  // namespace
}  // namespace kelvane
