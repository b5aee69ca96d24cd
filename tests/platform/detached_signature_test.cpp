/*
 * Checks that a program file is accepted only with a matching signature in the ".sig" file beside
 * it. The fixture writes a signed program into a temporary folder, and each test then changes the
 * program, the signature, the key or the kind of file and expects a refusal. Where the original
 * files are put back, the same checker must accept them again. The tests with pipes and links run
 * only outside Windows.
 */
#include "platform/detached_signature.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>
#endif

#include "fakes/signing_key.h"
#include "fakes/temp_folder.h"
#include "shell/product.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using testing::WriteBytes;

// The order of the members matters: program needs folder, and check needs key. The constructor's
// body runs after all of them and writes the files.
class DetachedSignatureTest : public ::testing::Test {
 protected:
  DetachedSignatureTest() { key.WriteSigned(program, "#!/bin/sh\necho update\n"); }
  fs::path sig() const { return DetachedSignature::SignaturePath(program); }

  testing::TempFolder folder;
  testing::SigningKey key;
  fs::path program = folder.path() / "vkUpdate.exe";
  DetachedSignature check{key.PublicKeyHex()};
};

TEST_F(DetachedSignatureTest, AcceptsOnlyTheSignedBytesUnderThePublishersKey) {
  EXPECT_EQ(sig(), folder.path() / "vkUpdate.exe.sig");
  EXPECT_EQ(check.Companions(program), std::vector<fs::path>{sig()});
  EXPECT_TRUE(check.Verify(program));

  testing::SigningKey other;
  EXPECT_FALSE(DetachedSignature(other.PublicKeyHex()).Verify(program));
  EXPECT_FALSE(DetachedSignature(kPublisherKey).Verify(program));  // the configured one

  // One letter changes and the length stays, while the old signature file is left in place.
  WriteBytes(program, "#!/bin/sh\necho updatE\n");  // tampered
  EXPECT_FALSE(check.Verify(program));
}

TEST_F(DetachedSignatureTest, RefusesMissingOrMalformedSignaturesAndKeys) {
  const std::string good = testing::ReadBytes(sig());
  // Empty, one byte short, one byte too long, and 64 bytes that are not a signature of this
  // program.
  for (const std::string& bad : {std::string(), good.substr(0, 63), good + "x", std::string(64, '\0')}) {
    WriteBytes(sig(), bad);
    EXPECT_FALSE(check.Verify(program)) << bad.size();
  }
  fs::remove(sig());
  EXPECT_FALSE(check.Verify(program));
  WriteBytes(sig(), good);
  EXPECT_TRUE(check.Verify(program));

  const std::string hex = key.PublicKeyHex();
  // Two hex digits are one byte, so these keys are empty, a byte short, a byte long, and of the
  // right length but not hex.
  for (const std::string& badKey : {std::string(), hex.substr(2), hex + "00", "zz" + hex.substr(2)})
    EXPECT_FALSE(DetachedSignature(badKey).Verify(program)) << badKey;
  std::string upper = hex;
  // std::toupper is undefined for negative values, hence the cast to unsigned char.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(DetachedSignature(upper).Verify(program));
}

TEST_F(DetachedSignatureTest, ReadsOnlyPlainFiles) {
  EXPECT_FALSE(check.Verify(folder.path() / "missing.exe"));
  const fs::path dir = folder.path() / "dir.exe";
  fs::create_directory(dir);
  // The signature of empty content, so a checker that took the directory for an empty file would
  // accept it; the refusal must come from the kind of file.
  WriteBytes(DetachedSignature::SignaturePath(dir), key.Sign(""));
  EXPECT_FALSE(check.Verify(dir));
#ifndef _WIN32
  // A pipe in the program's place would block a read for ever.
  const fs::path pipe = folder.path() / "pipe.exe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  WriteBytes(DetachedSignature::SignaturePath(pipe), key.Sign(""));
  EXPECT_FALSE(check.Verify(pipe));

  // A link is not the file: a rename moves the link, not what it points at.
  const fs::path link = folder.path() / "link.exe";
  // The target is a bare name, which is looked up in the link's own folder.
  fs::create_symlink(program.filename(), link);
  fs::copy_file(sig(), DetachedSignature::SignaturePath(link));
  EXPECT_FALSE(check.Verify(link));
  fs::remove(sig());
  // Now the signature is the link. It leads to the right bytes and must still be refused.
  fs::create_symlink(DetachedSignature::SignaturePath(link).filename(), sig());
  EXPECT_FALSE(check.Verify(program));
#endif
}

#ifndef _WIN32
// A FIFO swapped in and out under the name of a file that the check reads:
// a check that looked at the name and then opened it again would wait for a
// writer for ever.
TEST_F(DetachedSignatureTest, AFifoRacedInNeverBlocks) {
  using namespace std::chrono_literals;
  const fs::path fifo = folder.path() / "fifo";
  for (const fs::path& raced : {sig(), program}) {
    SCOPED_TRACE(raced.filename().string());
    // This must come before the threads start, as a failed ASSERT returns and destroying a running
    // std::thread ends the process.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> stop{false};
    // The exchange is a single step, so both names exist at all times and the checker meets either
    // the file or the FIFO.
    std::thread swapper([&] {
      while (!stop) renameat2(AT_FDCWD, raced.c_str(), AT_FDCWD, fifo.c_str(), RENAME_EXCHANGE);
    });
    std::promise<void> finished;
    // A thread's join has no time limit; waiting on this future has one.
    std::future<void> checked = finished.get_future();
    std::thread checker([&] {
      // The results are ignored, since they depend on what the name held at that moment.
      for (int i = 0; i < 3000; ++i) check.Verify(program);
      finished.set_value();
    });
    const bool returned = checked.wait_for(10s) == std::future_status::ready;
    stop = true;
    swapper.join();
    // A blocked open goes on once a writer comes and goes.
    while (checked.wait_for(50ms) != std::future_status::ready) {
      // A waiting reader may have opened the FIFO under either name. O_NONBLOCK makes the open
      // fail at once if nobody is reading, and a plain file is opened without being changed.
      for (const fs::path& p : {raced, fifo})
        if (const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
    }
    checker.join();
    EXPECT_TRUE(returned) << "the check waited for a writer";

    // After an odd number of swaps the FIFO has the file's name. It is swapped back first, or the
    // remove below would delete the real file.
    if (fs::is_fifo(fs::symlink_status(raced))) {
      ASSERT_EQ(renameat2(AT_FDCWD, raced.c_str(), AT_FDCWD, fifo.c_str(), RENAME_EXCHANGE), 0);
    }
    fs::remove(fifo);
    EXPECT_TRUE(check.Verify(program));
  }
}
#endif

}  // namespace
}  // namespace kelvane
