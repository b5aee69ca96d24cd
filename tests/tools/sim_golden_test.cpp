// Golden files of kelvane-sim: every folder under data/sim holds an input
// project, the tool's arguments (one a line) and the expected output file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fakes/temp_folder.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

// Makes one shell word of any text. A quote inside closes the quoting, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

TEST(SimGolden, EveryCaseGivesItsExpectedFile) {
  const fs::path root = fs::path(KELVANE_TEST_DATA) / "sim";
  testing::TempFolder out;
  // Counted so that an empty data folder fails the test instead of passing with nothing compared.
  int cases = 0;
  for (const auto& entry : fs::directory_iterator(root)) {
    const fs::path dir = entry.path();
    const std::string name = dir.filename().string();
    std::string command = Quoted(KELVANE_SIM);
    std::ifstream args(dir / "args");
    // Each line becomes one quoted argument, so an option and its value need a line each. Empty
    // lines are skipped, and without a readable args file the tool runs with no options.
    for (std::string arg; std::getline(args, arg);)
      if (!arg.empty()) command += " " + Quoted(arg);
    const fs::path result = out.path() / (name + ".bot");
    command += " " + Quoted((dir / "input.bot").string()) + " " + Quoted(result.string()) + " >/dev/null 2>&1";
    // A failed run leaves nothing to compare, so the test stops here and shows the command.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(testing::ReadBytes(result), testing::ReadBytes(dir / "expected.bot")) << name;
    ++cases;
  }
  EXPECT_GT(cases, 0);
}

TEST(SimGolden, RefusesWhatIsNoProjectOrNoOption) {
  testing::TempFolder out;
  testing::WriteBytes(out.path() / "foreign.bot", "Something else\r\n");
  const std::string sim = Quoted(KELVANE_SIM);
  const std::string in = Quoted((out.path() / "foreign.bot").string());
  const std::string to = Quoted((out.path() / "out.bot").string());
  // These strings hold several arguments and go to the shell unquoted; only the paths in them are
  // quoted. The last one lacks the output path.
  for (const std::string& args : {in + " " + to, "--ticks -1 " + in + " " + to, "--check mnuNothing " + in + " " + to,
                                  "--press start2 " + in + " " + to, in})
    EXPECT_NE(std::system((sim + " " + args + " >/dev/null 2>&1").c_str()), 0) << args;
  // One check after the loop covers every refusal, as they all name the same output file.
  EXPECT_FALSE(fs::exists(out.path() / "out.bot"));
}

}  // namespace
}  // namespace kelvane
