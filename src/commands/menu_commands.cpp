#include "commands/menu_commands.h"

#include "app/kelvane.h"
#include "model/compaction.h"
#include "model/shooter.h"
#include "shell/about_window.h"

namespace kelvane {

namespace {

struct Handler {
  const char* name;
  void (*click)(Kelvane&);
};

constexpr Handler kHandlers[] = {
    {"mnuCompact", mnuCompact_Click},
    {"mnuFire", mnuFire_Click},
    {"mnuAbout", mnuAbout_Click},
};

}  // namespace

void MenuItemClick(Kelvane& app, const std::string& name) {
  for (const Handler& h : kHandlers)
    if (name == h.name) {
      h.click(app);
      return;
    }
}

}  // namespace kelvane
