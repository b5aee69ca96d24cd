/*
 * Drives the online update through its menu command and checks what the user is told, what is
 * started and what the program folder holds afterwards. A test fills the folder with files signed
 * by a key made for it, takes a snapshot where nothing may change, calls Update() and compares.
 * The fixture puts its own dialogs, process starter and signature check into app.platform, so
 * starts are recorded. Scripted answers, start failures and the start hook have to be set before
 * Update() runs.
 */
#include "shell/online_update.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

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
  // The members are built before this body runs, so both folders exist before TMPDIR is changed.
  // The old value is copied into tmpdir first, because setenv may invalidate the pointer that
  // getenv gave.
  OnlineUpdateTest() {
    app.ProgramFolder = folder.path();
    app.platform.dialogs = &dialogs;
    app.platform.processes = &processes;
    app.platform.signatures = &check;
    // The system's temporary folder, where copies to start may go, is the test's own.
    if (const char* t = std::getenv("TMPDIR")) tmpdir = t;
    ::setenv("TMPDIR", temp.path().c_str(), 1);
  }
  // The environment belongs to the whole process, so the old value is put back for later tests. A
  // variable that was not set is removed again, which is not the same as leaving it empty.
  ~OnlineUpdateTest() override {
    if (tmpdir)
      ::setenv("TMPDIR", tmpdir->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  fs::path at(const char* name) const { return folder.path() / name; }
  // Everything in the program folder: files with their contents, links
  // with their targets, and folders with what they hold.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    List(folder.path(), "", files);
    return files;
  }
  // Names are relative to the program folder: the prefix grows by a folder name and a slash at
  // each level, so "inside" within vkUpdate.exe.sig.old is listed as vkUpdate.exe.sig.old/inside.
  static void List(const fs::path& dir, const std::string& prefix, std::map<std::string, std::string>& files) {
    for (const auto& e : fs::directory_iterator(dir)) {
      const std::string name = prefix + e.path().filename().string();
      // symlink_status looks at the entry itself. With status a link would be listed as the file
      // it points at, and a link replaced by a copy would go unnoticed.
      const fs::file_type type = e.symlink_status().type();
      if (type == fs::file_type::symlink) {
        files[name] = "-> " + fs::read_symlink(e.path()).string();
      } else if (type == fs::file_type::regular) {
        files[name] = ReadBytes(e.path());
      } else if (type == fs::file_type::directory) {
        files[name] = "<folder>";
        List(e.path(), name + "/", files);
      } else {
        files[name] = "<other>";
      }
    }
  }
  void Update() { MenuItemClick(app, "mnuOnlineUpdate"); }
  // The update was refused: the failure told, nothing started, the window open.
  void ExpectRefused() {
    // The first dialog is the question, the second the failure. The size is asserted because
    // asked[1] is read next; a failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].prompt, kFailure);
    EXPECT_EQ(dialogs.asked[1].style, vbOKOnly);
    EXPECT_EQ(dialogs.asked[1].title, "vkUpdate");
    EXPECT_TRUE(processes.started.empty());
    EXPECT_FALSE(app.ui.frmMain.UnloadRequested);
  }

  testing::TempFolder folder;
  testing::TempFolder temp;
  std::optional<std::string> tmpdir;
  testing::ScriptedDialogs dialogs;
  testing::RecordingProcessStarter processes;
  testing::SigningKey key;
  // Members are initialised in the order they are declared, so key has to stay above check, which
  // takes its public key here.
  DetachedSignature check{key.PublicKeyHex()};
  Kelvane app;
};

TEST_F(OnlineUpdateTest, AsksFirstAndCancelChangesNothing) {
  key.WriteSigned(at("vkUpdate.exe"), "old updater");
  key.WriteSigned(at("Update.exe"), "new updater");
  // WriteSigned also puts a signature beside each program, under its name with ".sig" added, so
  // this snapshot holds four entries.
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

// What starts is a copy of the bytes that were checked, in a fresh folder
// that no other user can write to, with the program folder as its working folder.
TEST_F(OnlineUpdateTest, StartsAPrivateCopyOfTheSignedUpdaterAndCloses) {
  key.WriteSigned(at("vkUpdate.exe"), "updater");
  const auto before = Files();
  Update();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  ASSERT_EQ(processes.started.size(), 1u);
  const fs::path started = processes.started[0].program;
  EXPECT_TRUE(started.is_absolute());
  EXPECT_EQ(started.filename(), "vkUpdate.exe");
  EXPECT_EQ(started.parent_path().parent_path(), temp.path());
  EXPECT_EQ(processes.started[0].bytes, "updater");
  struct stat copy {}, copyFolder {};
  // lstat does not follow links, so a link in place of the copy or of its folder fails the type
  // checks below instead of passing as its target.
  ASSERT_EQ(::lstat(started.c_str(), &copy), 0);
  ASSERT_EQ(::lstat(started.parent_path().c_str(), &copyFolder), 0);
  EXPECT_TRUE(S_ISREG(copy.st_mode));
  // The mask 07777 takes in the set-id and sticky bits besides the nine permission bits, so the
  // mode must be exactly 0700: all rights for the owner, none for anyone else.
  EXPECT_EQ(copy.st_mode & 07777, 0700u);
  EXPECT_TRUE(S_ISDIR(copyFolder.st_mode));
  EXPECT_EQ(copyFolder.st_mode & 07777, 0700u);
  EXPECT_EQ(copy.st_uid, ::getuid());
  EXPECT_EQ(copyFolder.st_uid, ::getuid());
  EXPECT_EQ(processes.started[0].workingFolder, fs::absolute(folder.path()));
  EXPECT_EQ(Files(), before);
  EXPECT_TRUE(app.ui.frmMain.UnloadRequested);
}

// Another file put under the updater's name after the check never runs.
TEST_F(OnlineUpdateTest, StartsExactlyTheBytesItVerified) {
  for (const bool newCopy : {false, true}) {
    SCOPED_TRACE(newCopy ? "through a new copy" : "the updater itself");
    for (const auto& e : fs::directory_iterator(folder.path())) fs::remove_all(e.path());
    processes.started.clear();
    key.WriteSigned(at("vkUpdate.exe"), "old updater");
    if (newCopy) key.WriteSigned(at("Update.exe"), "new updater");
    WriteBytes(at("unsigned"), "unsigned updater");
    // The hook swaps the file between the check and the start. The rename replaces vkUpdate.exe in
    // one step, so a start from the program folder would pick up the unsigned bytes.
    processes.beforeStart = [&] { fs::rename(at("unsigned"), at("vkUpdate.exe")); };
    Update();
    ASSERT_EQ(processes.started.size(), 1u);
    EXPECT_EQ(processes.started[0].bytes, newCopy ? "new updater" : "old updater");
  }
}

TEST_F(OnlineUpdateTest, ASignedNewCopyReplacesTheUpdaterFirst) {
  key.WriteSigned(at("vkUpdate.exe"), "old updater");
  key.WriteSigned(at("Update.exe"), "new updater");
  Update();
  // Program and signature move as a pair, and neither Update.exe nor an ".old" file remains. The
  // comparison relies on Sign giving the same signature for the same bytes each time.
  const std::map<std::string, std::string> after{{"vkUpdate.exe", "new updater"},
                                                 {"vkUpdate.exe.sig", key.Sign("new updater")}};
  EXPECT_EQ(Files(), after);
  ASSERT_EQ(processes.started.size(), 1u);
  EXPECT_TRUE(app.ui.frmMain.UnloadRequested);
}

TEST_F(OnlineUpdateTest, RefusedUpdatesDeleteAndRenameNothing) {
  // One row of the table. prepare is a plain function pointer, so the lambdas can capture nothing
  // and get the key and the folder as arguments. Rows that are refused before a start leave
  // startFails out.
  struct Case {
    const char* what;
    void (*prepare)(const testing::SigningKey&, const fs::path&);
    bool startFails = false;
  };
  const Case cases[] = {
      {"tampered new copy",
       [](const testing::SigningKey& key, const fs::path& dir) {
         key.WriteSigned(dir / "vkUpdate.exe", "old updater");
         key.WriteSigned(dir / "Update.exe", "new updater");
         // The length is the same and one letter differs, so a check of the size alone would let
         // this pass.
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
         // The signature fits the bytes, but it was made with a key other than the one the check
         // was given.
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
      // A rename moves a link itself, not the file it points at.
      {"new copy is a link to the updater",
       [](const testing::SigningKey& key, const fs::path& dir) {
         key.WriteSigned(dir / "vkUpdate.exe", "old updater");
         // Read through the link, both the bytes and the signature would match. Renamed to
         // vkUpdate.exe, however, the link would point at itself and the updater would be lost.
         fs::create_symlink("vkUpdate.exe", dir / "Update.exe");
         fs::copy_file(dir / "vkUpdate.exe.sig", dir / "Update.exe.sig");
       }},
      {"new copy's signature is a link to the updater's",
       [](const testing::SigningKey& key, const fs::path& dir) {
         key.WriteSigned(dir / "vkUpdate.exe", "old updater");
         WriteBytes(dir / "Update.exe", "old updater");
         fs::create_symlink("vkUpdate.exe.sig", dir / "Update.exe.sig");
       }},
      {"updater is a link to a signed program",
       [](const testing::SigningKey& key, const fs::path& dir) {
         key.WriteSigned(dir / "signed.exe", "updater");
         // The target is relative to the link's own folder, and its bytes fit the copied
         // signature, so being a link is the one ground for refusal.
         fs::create_symlink("signed.exe", dir / "vkUpdate.exe");
         fs::copy_file(dir / "signed.exe.sig", dir / "vkUpdate.exe.sig");
       }},
      {"updater's signature is a link",
       [](const testing::SigningKey& key, const fs::path& dir) {
         key.WriteSigned(dir / "vkUpdate.exe", "updater");
         fs::rename(dir / "vkUpdate.exe.sig", dir / "signature");
         fs::create_symlink("signature", dir / "vkUpdate.exe.sig");
       }},
      // The new copy has taken the updater's place when the start fails.
      {"new copy that cannot start",
       [](const testing::SigningKey& key, const fs::path& dir) {
         // Both programs are properly signed, so the swap goes ahead. After the failed start the
         // old pair must be back in place, and the new pair back under the Update.exe names.
         key.WriteSigned(dir / "vkUpdate.exe", "old updater");
         key.WriteSigned(dir / "Update.exe", "new updater");
       },
       true},
      {"new copy that cannot start, with files of the user under the old ones' names",
       [](const testing::SigningKey& key, const fs::path& dir) {
         key.WriteSigned(dir / "vkUpdate.exe", "old updater");
         key.WriteSigned(dir / "Update.exe", "new updater");
         WriteBytes(dir / "vkUpdate.exe.old", "the user's");
         // A rename cannot replace a folder that is not empty, so the old signature cannot be set
         // aside under this name, and undoing the swap must not disturb it.
         fs::create_directories(dir / "vkUpdate.exe.sig.old" / "inside");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(folder.path())) fs::remove_all(e.path());
    // The rows share one fixture, so the records of the previous row are cleared. Otherwise
    // ExpectRefused would count four dialogs in the second row instead of two.
    dialogs.asked.clear();
    processes.started.clear();
    app.ui.frmMain.UnloadRequested = false;
    processes.works = !c.startFails;
    c.prepare(key, folder.path());
    const auto before = Files();
    Update();
    ExpectRefused();
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(fs::is_empty(temp.path()));  // no copy left behind
  }
}

// A file of the user's under the name the old updater would be moved to
// is neither removed nor in the way.
TEST_F(OnlineUpdateTest, FilesOfTheUserUnderTheOldUpdatersNamesStay) {
  key.WriteSigned(at("vkUpdate.exe"), "old updater");
  key.WriteSigned(at("Update.exe"), "new updater");
  WriteBytes(at("vkUpdate.exe.old"), "the user's");
  fs::create_directories(at("vkUpdate.exe.sig.old") / "inside");
  Update();
  ASSERT_EQ(processes.started.size(), 1u);
  EXPECT_EQ(processes.started[0].bytes, "new updater");
  const std::map<std::string, std::string> after{{"vkUpdate.exe", "new updater"},
                                                 {"vkUpdate.exe.sig", key.Sign("new updater")},
                                                 {"vkUpdate.exe.old", "the user's"},
                                                 {"vkUpdate.exe.sig.old", "<folder>"},
                                                 {"vkUpdate.exe.sig.old/inside", "<folder>"}};
  EXPECT_EQ(Files(), after);
}

TEST_F(OnlineUpdateTest, AnUpdaterThatCannotStartKeepsTheWindowOpen) {
  key.WriteSigned(at("vkUpdate.exe"), "updater");
  const auto before = Files();
  // The signature is good here, so the refusal comes from the start alone. A copy made for the
  // start has to be gone as well, hence the look at the temporary folder.
  processes.works = false;
  Update();
  ExpectRefused();
  EXPECT_EQ(Files(), before);
  EXPECT_TRUE(fs::is_empty(temp.path()));
}

}  // namespace
}  // namespace kelvane
