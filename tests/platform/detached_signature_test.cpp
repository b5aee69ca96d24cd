#include "platform/detached_signature.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "fakes/signing_key.h"
#include "fakes/temp_folder.h"
#include "shell/product.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using testing::WriteBytes;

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

  WriteBytes(program, "#!/bin/sh\necho updatE\n");  // tampered
  EXPECT_FALSE(check.Verify(program));
}

TEST_F(DetachedSignatureTest, RefusesMissingOrMalformedSignaturesAndKeys) {
  const std::string good = testing::ReadBytes(sig());
  for (const std::string& bad : {std::string(), good.substr(0, 63), good + "x", std::string(64, '\0')}) {
    WriteBytes(sig(), bad);
    EXPECT_FALSE(check.Verify(program)) << bad.size();
  }
  fs::remove(sig());
  EXPECT_FALSE(check.Verify(program));
  WriteBytes(sig(), good);
  EXPECT_TRUE(check.Verify(program));

  const std::string hex = key.PublicKeyHex();
  for (const std::string& badKey : {std::string(), hex.substr(2), hex + "00", "zz" + hex.substr(2)})
    EXPECT_FALSE(DetachedSignature(badKey).Verify(program)) << badKey;
  std::string upper = hex;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(DetachedSignature(upper).Verify(program));
}

TEST_F(DetachedSignatureTest, ReadsOnlyPlainFiles) {
  EXPECT_FALSE(check.Verify(folder.path() / "missing.exe"));
  const fs::path dir = folder.path() / "dir.exe";
  fs::create_directory(dir);
  WriteBytes(DetachedSignature::SignaturePath(dir), key.Sign(""));
  EXPECT_FALSE(check.Verify(dir));
#ifndef _WIN32
  // A pipe in the program's place would block a read for ever.
  const fs::path pipe = folder.path() / "pipe.exe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  WriteBytes(DetachedSignature::SignaturePath(pipe), key.Sign(""));
  EXPECT_FALSE(check.Verify(pipe));
#endif
}

}  // namespace
}  // namespace kelvane
