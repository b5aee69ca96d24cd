// kelvane-sim: reads a project file, optionally runs the animation clock for
// a number of ticks with chosen check marks and toolbar toggles, and writes
// the result as a project file. Used by the golden-file tests.
//
//   kelvane-sim [options] INPUT OUTPUT
//     --ticks N        run N ticks of the animation clock (default 0)
//     --check NAME     check the menu item NAME (for example mnuWalls)
//     --uncheck NAME   clear its check mark
//     --press KEY      press the command toolbar's check button KEY
//     --release KEY    release it
//     --comma          write numbers with a decimal comma
//
// The drawing area takes the size stored in the input's global line, so a
// run does not depend on a window.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/kelvane.h"
#include "model/clock.h"
#include "shell/project_format.h"
#include "shell/safe_file.h"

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
            << "usage: kelvane-sim [--ticks N] [--check NAME] [--uncheck NAME] [--press KEY] [--release KEY] "
               "[--comma] INPUT OUTPUT\n";
  return 2;
}

struct Options {
  long long ticks = 0;
  std::vector<std::pair<std::string, bool>> checks, toggles;
  bool comma = false;
  std::vector<std::string> files;
};

bool Parse(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool takesValue = a == "--ticks" || a == "--check" || a == "--uncheck" || a == "--press" || a == "--release";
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
    } else if (a == "--check" || a == "--uncheck") {
      o.checks.emplace_back(argv[++i], a == "--check");
    } else if (a == "--press" || a == "--release") {
      o.toggles.emplace_back(argv[++i], a == "--press");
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

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::string error;
  if (!Parse(argc, argv, o, error)) return Usage(error);

  StderrDialogs dialogs;
  Kelvane app;
  app.platform.dialogs = &dialogs;
  app.DecimalSeparator = o.comma ? ',' : '.';
  for (const auto& [name, checked] : o.checks) {
    kelvane::MenuItem* item = app.ui.menu.Find(name);
    if (!item) return Usage("no menu item " + name);
    item->Checked = checked;
  }
  for (const auto& [key, pressed] : o.toggles) {
    const kelvane::Button* b = app.ui.Toolbar1.Find(key);
    if (!b || b->Style != kelvane::ButtonStyle::Check) return Usage("no check button " + key);
    app.ui.Toolbar1.SetValue(key, pressed ? 1 : 0);
  }

  std::ifstream in(o.files[0], std::ios::binary);
  if (!in) {
    std::cerr << "kelvane-sim: cannot open " << o.files[0] << "\n";
    return 1;
  }
  const kelvane::ProjectReadResult r = kelvane::ReadProject(app, in);
  if (!r.recognised) {
    std::cerr << "kelvane-sim: " << o.files[0] << " is not a project file\n";
    return 1;
  }
  if (r.damagedLines > 0) std::cerr << "kelvane-sim: " << r.damagedLines << " damaged lines skipped\n";
  if (r.storedWidth) app.ui.picS.Width = *r.storedWidth;
  if (r.storedHeight) app.ui.picS.Height = *r.storedHeight;

  for (long long t = 0; t < o.ticks; ++t) kelvane::Timer1_Timer(app);

  const auto e = kelvane::WriteFileSafely(o.files[1], [&app](std::ostream& out) { kelvane::WriteProject(app, out); });
  if (e != kelvane::WriteError::None) {
    std::cerr << "kelvane-sim: cannot write " << o.files[1] << ": " << kelvane::WriteErrorText(e) << "\n";
    return 1;
  }
  return 0;
}
