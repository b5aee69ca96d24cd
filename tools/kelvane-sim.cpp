// kelvane-sim: reads a project file, optionally runs the animation clock for
// a number of ticks with chosen check marks and toolbar toggles, writes the
// result as a project file and prints the five status panels. Used by the
// golden-file tests, and to replay a run of the program from the command line.
//
//   kelvane-sim [options] INPUT OUTPUT
//     --ticks N        run N ticks of the animation clock (default 0)
//     --first-start    begin with the check marks, toggles and defaults of a
//                      first start (an empty settings store)
//     --start          click "start" once the project is read: the snapshot
//                      for "Reset To Last Start", StartPending and a running
//                      clock, as the click leaves them
//     --check NAME     check the menu item NAME (for example mnuWalls)
//     --uncheck NAME   clear its check mark
//     --press KEY      press the command toolbar's check button KEY
//     --release KEY    release it
//     --comma          write numbers with a decimal comma
//     --seed N         draw the random numbers (fireworks, random colours)
//                      from a fixed sequence started by the whole number N,
//                      so that a run gives the same file every time; without
//                      it they come from the clock-seeded generator
//
// The drawing area takes the size stored in the input's global line, so a
// run does not depend on a window. The fireworks clock runs while
// "&Display Fireworks" is checked, as in the program: its ticks (every 500
// ms) fall between the animation clock's ticks, which come every rate
// milliseconds of the project; at the same moment the animation tick goes
// first. Every failure, running out of memory included, ends the tool with
// status 1 and a message; a wrong command line with status 2.
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/count_panels.h"
#include "app/fireworks_clock.h"
#include "app/kelvane.h"
#include "commands/command_toolbar.h"
#include "platform/steady_random.h"
#include "shell/project_format.h"
#include "shell/safe_file.h"
#include "shell/settings.h"

namespace {

using kelvane::Kelvane;

// Prints every message box the program would show.
class StderrDialogs : public kelvane::Dialogs {
 public:
  kelvane::MsgBoxResult MsgBox(const std::string& prompt, int, const std::string&) override {
    std::cerr << "kelvane-sim: " << prompt << "\n";
    return kelvane::vbOK;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
  void Beep() override {}
  int32_t SelectColor() override { return -1; }
};

int Usage(const std::string& why) {
  std::cerr << "kelvane-sim: " << why << "\n"
            << "usage: kelvane-sim [--ticks N] [--first-start] [--start] [--check NAME] [--uncheck NAME] "
               "[--press KEY] [--release KEY] [--comma] [--seed N] INPUT OUTPUT\n";
  return 2;
}

int Failure(const std::string& why) {
  std::cerr << "kelvane-sim: " << why << "\n";
  return 1;
}

struct Options {
  long long ticks = 0;
  std::optional<unsigned long long> seed;
  bool firstStart = false, start = false, comma = false;
  std::vector<std::pair<std::string, bool>> checks, toggles;
  std::vector<std::string> files;
};

bool Parse(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool takesValue = a == "--ticks" || a == "--check" || a == "--uncheck" || a == "--press" ||
                            a == "--release" || a == "--seed";
    if (takesValue && i + 1 >= argc) {
      error = a + " needs a value";
      return false;
    }
    if (a == "--ticks") {
      const std::string v = argv[++i];
      const auto res = std::from_chars(v.data(), v.data() + v.size(), o.ticks);
      if (res.ec != std::errc() || res.ptr != v.data() + v.size() || o.ticks < 0) {
        error = "--ticks wants a whole number of 0 or more, not \"" + v + "\"";
        return false;
      }
    } else if (a == "--seed") {
      const std::string v = argv[++i];
      unsigned long long seed = 0;
      const auto res = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (res.ec != std::errc() || res.ptr != v.data() + v.size()) {
        error = "--seed wants a whole number from 0 to " + std::to_string(~0ull) + ", not \"" + v + "\"";
        return false;
      }
      o.seed = seed;
    } else if (a == "--check" || a == "--uncheck") {
      o.checks.emplace_back(argv[++i], a == "--check");
    } else if (a == "--press" || a == "--release") {
      o.toggles.emplace_back(argv[++i], a == "--press");
    } else if (a == "--first-start") {
      o.firstStart = true;
    } else if (a == "--start") {
      o.start = true;
    } else if (a == "--comma") {
      o.comma = true;
    } else if (a.size() > 1 && a[0] == '-') {
      error = "unknown option " + a;
      return false;
    } else {
      o.files.push_back(a);
    }
  }
  if (o.files.size() != 2) {
    error = "give an input and an output file";
    return false;
  }
  return true;
}

// The check marks and toggles the options name; an empty text when all are known.
std::string SetOptions(Kelvane& app, const Options& o) {
  for (const auto& [name, checked] : o.checks) {
    kelvane::MenuItem* item = app.ui.menu.Find(name);
    if (!item || item->Kind != kelvane::MenuKind::Check) return "no check mark " + name;
    item->Checked = checked;
  }
  for (const auto& [key, pressed] : o.toggles) {
    const kelvane::Button* b = app.ui.Toolbar1.Find(key);
    if (!b || b->Style != kelvane::ButtonStyle::Check) return "no check button " + key;
    app.ui.Toolbar1.SetValue(key, pressed ? 1 : 0);
  }
  // Start-up and the menu command keep the fireworks clock to its check mark.
  app.ui.timerFireWorks.Enabled = app.ui.menu.mnuDisplayFireWorks.Checked;
  return {};
}

// The two clocks by turns, on a clock of milliseconds.
void RunTicks(Kelvane& app, long long ticks) {
  long long now = 0, nextFireworks = app.ui.timerFireWorks.Interval;
  for (long long t = 0; t < ticks; ++t) {
    now += app.ui.Timer1.Interval;
    while (app.ui.timerFireWorks.Enabled && app.ui.timerFireWorks.Interval > 0 && nextFireworks < now) {
      kelvane::timerFireWorks_Timer(app);
      nextFireworks += app.ui.timerFireWorks.Interval;
    }
    kelvane::Timer1_Timer(app);
  }
}

int Run(const Options& o) {
  StderrDialogs dialogs;
  kelvane::MemorySettingsStore emptyStore;
  Kelvane app;
  std::optional<kelvane::SteadyRandom> seeded;
  if (o.seed) app.platform.random = &seeded.emplace(*o.seed);
  app.platform.dialogs = &dialogs;
  app.platform.settings = &emptyStore;
  app.DecimalSeparator = o.comma ? ',' : '.';
  if (o.firstStart) kelvane::Settings(app, "get");
  if (const std::string unknown = SetOptions(app, o); !unknown.empty()) return Usage(unknown);

  const std::string& input = o.files[0];
  std::error_code ec;
  if (!std::filesystem::is_regular_file(input, ec)) return Failure(input + " is not a readable file");
  std::ifstream in(input, std::ios::binary);
  if (!in) return Failure("cannot open " + input);
  const kelvane::ProjectReadResult r = kelvane::ReadProject(app, in);
  if (!r.recognised) return Failure(input + " is not a project file");
  if (r.tooDamaged) return Failure(input + " has too many damaged lines to be read");
  if (r.damagedLines > 0) std::cerr << "kelvane-sim: " << r.damagedLines << " damaged lines skipped\n";
  if (r.storedWidth) app.ui.picS.Width = *r.storedWidth;
  if (r.storedHeight) app.ui.picS.Height = *r.storedHeight;
  // The panels as the program's reading of a project leaves them.
  kelvane::ShowNodeCount(app);
  kelvane::ShowLinkCount(app);
  kelvane::ShowAnimationTime(app);

  if (o.start) kelvane::ClickToolbar1Button(app, "start");
  RunTicks(app, o.ticks);

  const auto e = kelvane::WriteFileSafely(o.files[1], [&app](std::ostream& out) { kelvane::WriteProject(app, out); });
  if (e != kelvane::WriteError::None) return Failure("cannot write " + o.files[1] + ": " + kelvane::WriteErrorText(e));
  for (int panel = 1; panel <= 5; ++panel) std::cout << "panel " << panel << ": " << app.ui.StatusBar1.Panel(panel) << "\n";
  return std::cout.flush() ? 0 : Failure("cannot print the status panels");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options o;
    std::string error;
    if (!Parse(argc, argv, o, error)) return Usage(error);
    return Run(o);
  } catch (const std::bad_alloc&) {
    return Failure("out of memory");
  } catch (const std::exception& e) {
    return Failure(std::string("failed: ") + e.what());
  } catch (...) {
    return Failure("failed");
  }
}
