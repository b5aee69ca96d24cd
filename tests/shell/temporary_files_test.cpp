#include "shell/temporary_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <ostream>

#include "fakes/temp_folder.h"
#include "shell/fd_streams.h"
#include "shell/safe_file.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Gives `p` itself (a link is not followed) the time of its last change.
void SetChanged(const fs::path& p, std::time_t when) {
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
}

WriteError Save(const fs::path& p, const std::string& text) {
  return WriteFileSafely(p, [&text](std::ostream& out) { out << text; });
}

TEST(TemporaryFiles, NamesAreExactlyTheSavesOwn) {
  EXPECT_EQ(RandomTemporaryName(0x0123abcdu), ".kelvane-0123abcd.tmp");
  EXPECT_EQ(RandomTemporaryName(0), ".kelvane-00000000.tmp");
  for (const char* name : {".kelvane.tmp", ".kelvane-0123abcd.tmp", ".kelvane-ffffffff.tmp"})
    EXPECT_TRUE(IsTemporaryFileName(name)) << name;
  for (const char* name : {"kelvane.tmp", ".kelvane.tmp~", ".kelvane.TMP", ".kelvane-0123ABCD.tmp",
                           ".kelvane-0123abc.tmp", ".kelvane-0123abcde.tmp", ".kelvane-0123abcg.tmp",
                           ".kelvane-0123abcd.tmp.bot", ".kelvane--123abcd.tmp", "x.bot", ""})
    EXPECT_FALSE(IsTemporaryFileName(name)) << name;
}

// What killed saves left in a folder: the next save into it removes the
// old plain files of the saves' names that no save holds, and nothing else.
TEST(TemporaryFiles, TheNextSaveRemovesLeftoversOfKilledSavesOnly) {
  TempFolder folder;
  const fs::path dir = folder.path() / "zoo";
  fs::create_directory(dir);
  const fs::path outside = folder.path() / "outside.txt";
  WriteBytes(outside, "not a leftover");
  const std::time_t now = std::time(nullptr), old = now - 3600;
  enum Kind { File, Link, Folder, Fifo };
  struct Case {
    const char* name;
    Kind kind;
    std::time_t changed;
    bool removed;
  } cases[] = {
      {".kelvane.tmp", File, old, true},
      {".kelvane-0123abcd.tmp", File, old, true},
      {".kelvane-00000001.tmp", File, now - kLeftoverAge - 5, true},
      {".kelvane-00000002.tmp", File, now - kLeftoverAge + 60, false},  // a save may be writing it
      {".kelvane-00000003.tmp", File, now, false},
      {".kelvane-0123ABCD.tmp", File, old, false},  // not a name a save gives
      {".kelvane-0123abc.tmp", File, old, false},
      {".kelvane.tmp~", File, old, false},
      {"kelvane.tmp", File, old, false},
      {"old.bot", File, old, false},
      {".kelvane-11111111.tmp", Link, old, false},
      {".kelvane-22222222.tmp", Folder, old, false},
      {".kelvane-33333333.tmp", Fifo, old, false},
  };
  for (const Case& c : cases) {
    const fs::path p = dir / c.name;
    switch (c.kind) {
      case File: WriteBytes(p, "left over"); break;
      case Link: fs::create_symlink(outside, p); break;
      case Folder: fs::create_directory(p); break;
      case Fifo: ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); break;
    }
    SetChanged(p, c.changed);
  }
  // One that another running copy of the program is writing: it holds the lock.
  const fs::path held = dir / ".kelvane-44444444.tmp";
  WriteBytes(held, "being written");
  SetChanged(held, old);
  UniqueFd writer(::open(held.c_str(), O_WRONLY | O_CLOEXEC));
  ASSERT_TRUE(writer);
  ASSERT_EQ(::flock(writer.get(), LOCK_EX | LOCK_NB), 0);

  ASSERT_EQ(Save(dir / "p.bot", "new"), WriteError::None);
  for (const Case& c : cases) {
    std::error_code ec;
    EXPECT_EQ(fs::exists(fs::symlink_status(dir / c.name, ec)), !c.removed) << c.name;
  }
  EXPECT_EQ(ReadBytes(held), "being written");
  EXPECT_EQ(ReadBytes(outside), "not a leftover");
  EXPECT_EQ(ReadBytes(dir / "p.bot"), "new");
}

// While a save writes, its temporary is under its lock: another save into
// the same folder leaves it, however long the first one takes.
TEST(TemporaryFiles, ASaveThatIsWritingKeepsItsTemporary) {
  TempFolder folder;
  const fs::path dir = folder.path();
  WriteError inner = WriteError::CannotCreate;
  const WriteError outer = WriteFileSafely(dir / "slow.bot", [&](std::ostream& out) {
    out << "slow" << std::flush;
    SetChanged(dir / kTemporaryFileName, std::time(nullptr) - 3600);
    inner = Save(dir / "quick.bot", "quick");
  });
  EXPECT_EQ(inner, WriteError::None);
  EXPECT_EQ(outer, WriteError::None);
  EXPECT_EQ(ReadBytes(dir / "slow.bot"), "slow");
  EXPECT_EQ(ReadBytes(dir / "quick.bot"), "quick");
}

}  // namespace
}  // namespace kelvane
