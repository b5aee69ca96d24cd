// kelvane-sim's options for replaying a run: a first start's check marks,
// the state a click on "start" leaves, the fireworks clock, the status
// panels; and its failures, which end with status 1 and a message.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/kelvane.h"
#include "fakes/temp_folder.h"
#include "shell/project_format.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr
};

Outcome Sim(const std::string& args, const std::string& limit = "") {
  const std::string command = limit + "exec '" KELVANE_SIM "' " + args + " 2>&1";
  Outcome o;
  FILE* p = popen(("sh -c \"" + command + "\"").c_str(), "r");
  if (!p) return o;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) o.output.append(buf, n);
  const int raw = pclose(p);
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return o;
}

// Node 1 waits for an initial velocity of 2000 twips/s to the right, 900
// twips short of the right wall's contact line; node 2, 5 twips above the
// floor, for one of 1000 downwards. No gravity.
constexpr const char* kProject =
    "Kelvane   http://www.kelvane.example/free/kelvane.htm   Kelvane developers\r\n"
    "Replay\r\n"
    ";                  g     f     v     w    B     t    r     c\r\n"
    "Global Settings : 0 : 0.2 : 0 : 0 : 0.5 : 20 : 20 : 0.1 : 9000 : 5000 : 0\r\n"
    "Links\r\n"
    "Nodes\r\n"
    "1 : True : 8000 : 1000 : 0 : 0 : 0 : 0 : 1 : False : False : False : 0 : 2 : 0 : 0 : <none> : 0 : -1 : 0 : "
    "False :  : 0 : 0 : False : \r\n"
    "2 : True : 3000 : 4890 : 0 : 0 : 0 : 0 : 1 : False : False : False : 0 : 0 : 1 : 0 : <none> : 0 : -1 : 0 : "
    "False :  : 0 : 0 : False : \r\n";

class SimOptions : public ::testing::Test {
 protected:
  SimOptions() { testing::WriteBytes(input, kProject); }
  testing::TempFolder folder;
  const fs::path input = folder.path() / "in.bot", result = folder.path() / "out.bot";

  std::string Files() const { return "'" + input.string() + "' '" + result.string() + "'"; }
};

TEST_F(SimOptions, ReplaysARunFromTheCommandLine) {
  struct Case {
    const char* args;
    int32_t x1;      // node 1's X after the run
    bool used2;      // node 2 still there
    const char* time;
  } cases[] = {
      // Without "start" no initial velocity is given: nothing moves.
      {"--ticks 30", 8000, true, "Time:  0.600"},
      // Walls are off unless asked for: node 1 goes on past the wall.
      {"--start --ticks 30", 8000 + 30 * 40, true, "Time:  0.600"},
      // A first start has walls and "Reverse Model on Contact" checked: the
      // contact in tick 23 (at 8920) puts node 1 on 8895 and turns the whole
      // model and the clock back for the last 7 ticks.
      {"--first-start --uncheck mnuUseDirectional --start --ticks 30", 8895 - 7 * 40, true, "Time:  0.320"},
      // The fireworks clock follows its check mark: node 2 meets the floor
      // and is taken.
      {"--check mnuDisplayFireWorks --start --ticks 1", 8040, false, "Time:  0.020"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    fs::remove(result);
    const Outcome o = Sim(std::string(c.args) + " " + Files());
    ASSERT_EQ(o.status, 0) << o.output;
    Kelvane app;
    std::ifstream in(result, std::ios::binary);
    ASSERT_TRUE(ReadProject(app, in).recognised);
    ASSERT_EQ(UBound(app.model.Nodes), 2);
    EXPECT_EQ(app.model.Nodes[1].X, c.x1);
    EXPECT_EQ(app.model.Nodes[2].Used, c.used2);
    EXPECT_NE(o.output.find("panel 1: Nodes: 2\npanel 2: Links: 0\npanel 3: Cycles: "), std::string::npos) << o.output;
    EXPECT_NE(o.output.find(std::string("panel 4: ") + c.time + "\npanel 5: "), std::string::npos) << o.output;
  }
}

TEST_F(SimOptions, RefusesAMenuItemThatIsNoCheckMark) {
  EXPECT_EQ(Sim("--check mnuCompact " + Files()).status, 2);
  EXPECT_FALSE(fs::exists(result));
}

TEST_F(SimOptions, AFolderAsInputIsAFailure) {
  const Outcome o = Sim("'" + folder.path().string() + "' '" + result.string() + "'");
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find("is not a readable file"), std::string::npos) << o.output;
}

// Fireworks with random colours: a seed gives the same file every time,
// another seed another file.
TEST_F(SimOptions, ASeedMakesARunRepeatable) {
  const std::string run = "--check mnuDisplayFireWorks --check mnuPersistentFireworks --check mnuRandom --start --ticks 60";
  auto output = [&](const std::string& seed) {
    fs::remove(result);
    const Outcome o = Sim(run + " --seed " + seed + " " + Files());
    EXPECT_EQ(o.status, 0) << o.output;
    return testing::ReadBytes(result);
  };
  const std::string first = output("5");
  EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 30);  // the fireworks' nodes
  EXPECT_EQ(output("5"), first);
  EXPECT_NE(output("6"), first);
  for (const char* bad : {"-1", "18446744073709551616", "x", "5x"})
    EXPECT_EQ(Sim(std::string("--seed ") + bad + " " + Files()).status, 2) << bad;
}

// The stored drawing area is taken as it is; the grid is drawn only as far
// as a canvas can show it (the tool's shows nothing). A run that loops over
// the whole area is stopped by the CPU-time limit and fails.
TEST_F(SimOptions, AHugeDrawingAreaWithTheGridShownFinishes) {
  std::string project = kProject;
  const std::string size = "9000 : 5000";
  project.replace(project.find(size), size.size(), "3E+38 : 3E+38");
  testing::WriteBytes(input, project);
  const Outcome o = Sim("--ticks 3 --press grid " + Files(), "ulimit -t 20 && ");
  EXPECT_EQ(o.status, 0) << o.output;
}

#if defined(__SANITIZE_ADDRESS__)
#define KELVANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVANE_ASAN 1
#endif
#endif

TEST_F(SimOptions, RunningOutOfMemoryIsAFailureNotAnAbort) {
#ifdef KELVANE_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
#else
  // The smallest address-space limit (in KiB) the tool runs in on a small
  // project, then a project that needs far more than 8 MiB on top of it.
  auto limit = [](int kib) { return "ulimit -v " + std::to_string(kib) + " && "; };
  int enough = 4000;
  while (enough < 400000 && Sim(Files(), limit(enough)).status != 0) enough += 2000;
  ASSERT_LT(enough, 400000);
  {
    std::ofstream big(input, std::ios::binary | std::ios::app);
    big << "Links\r\n";
    for (int j = 0; j < 200000; ++j)
      big << "1 : True : 1 : 2 : 0 : 0 : 0 : False : 0 : 0 : False : 0 : 0 : False : 0 : 0 : False\r\n";
  }
  fs::remove(result);
  const Outcome o = Sim(Files(), limit(enough + 8192));
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find("kelvane-sim: out of memory"), std::string::npos) << o.output;
  EXPECT_FALSE(fs::exists(result));
#endif
}

}  // namespace
}  // namespace kelvane
