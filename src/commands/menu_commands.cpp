#include "commands/menu_commands.h"

#include "app/kelvane.h"
#include "shell/about_window.h"
#include "shell/online_services.h"
#include "shell/online_update.h"

namespace kelvane {

namespace {

struct Handler {
  const char* name;
  void (*click)(Kelvane&);
};

constexpr Handler kHandlers[] = {
    {"mnuEmail", mnuEmail_Click},
    {"mnuForums", mnuForums_Click},
    {"mnuOnlineHelp", mnuOnlineHelp_Click},
    {"mnuOnlineUpdate", mnuOnlineUpdate_Click},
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
