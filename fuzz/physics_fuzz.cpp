// Reads arbitrary bytes as a project and runs a few dozen ticks of the
// animation clock on it, with walls, ceiling, barriers and fireworks on and
// "start" clicked, the fireworks clock ticking in between, and the scene
// redrawn after every step. The last byte chooses the other options and the
// one before it the node radius, so that every rule gets its turn. Whatever
// the model, the step must not crash, overflow or read out of bounds, and
// must keep both tables' slot 0 unused.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/clock.h"
#include "app/fireworks_clock.h"
#include "app/kelvane.h"
#include "commands/command_toolbar.h"
#include "platform/steady_random.h"
#include "shell/project_format.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

constexpr int kTicks = 48;
constexpr int kTicksPerFireworksTick = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelvane::Kelvane app;
  kelvane::SteadyRandom random(1);  // repeatable, so that a crash replays from its input
  app.platform.random = &random;
  app.ui.lstSprites.Items = {"<none>", "a.png"};
  kelvane::MenuBar& menu = app.ui.menu;
  menu.mnuWalls.Checked = true;
  menu.mnuCeiling.Checked = true;
  menu.mnuIgnoreBarriers.Checked = false;
  menu.mnuDisplayFireWorks.Checked = true;
  app.ui.timerFireWorks.Enabled = true;
  const uint8_t options = size > 0 ? data[size - 1] : 0;
  menu.mnuReverseModel.Checked = options & 1;
  menu.mnuPersistentFireworks.Checked = options & 2;
  menu.mnuAllowZero.Checked = options & 4;
  menu.mnuUseDirectional.Checked = options & 8;
  app.ui.Toolbar1.SetValue("animation", (options & 16) ? 1 : 0);
  app.ui.Toolbar1.SetValue("slow", (options & 32) ? 1 : 0);
  menu.mnuRandom.Checked = options & 64;
  menu.mnuDisplayAngleManager.Checked = options & 128;
  menu.mnuDisplayPath.Checked = options & 128;
  // The byte before it picks the node radius, which a stray settings value can make anything.
  constexpr int32_t kRadii[] = {60, 0, 1, -60, 100000, 2147483647, -2147483647 - 1, -3};
  app.world.NodeRadius = kRadii[(size > 1 ? data[size - 2] : 0) % 8];

  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const kelvane::ProjectReadResult r = kelvane::ReadProject(app, in);
  if (!r.recognised) return 0;
  if (r.storedWidth) app.ui.picS.Width = *r.storedWidth;
  if (r.storedHeight) app.ui.picS.Height = *r.storedHeight;
  if (UBound(app.model.Nodes) > 0) app.sel.iSel = 1;  // the node path follows it

  kelvane::ClickToolbar1Button(app, "start");
  for (int t = 1; t <= kTicks; ++t) {
    kelvane::Timer1_Timer(app);
    if (t % kTicksPerFireworksTick == 0) kelvane::timerFireWorks_Timer(app);
  }
  Check(app.run.CycleCount == kTicks);
  Check(app.run.TimeDirection == 1 || app.run.TimeDirection == -1);
  Check(!app.model.Nodes.empty() && !app.model.Nodes[0].Used);
  Check(!app.model.Links.empty() && !app.model.Links[0].Used);
  return 0;
}
