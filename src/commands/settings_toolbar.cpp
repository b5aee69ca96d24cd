#include "commands/settings_toolbar.h"

#include "app/kelvane.h"

namespace kelvane {

void Toolbar2_ButtonClick(Kelvane&, const std::string&) {}

void Toolbar2_ButtonMenuClick(Kelvane&, const std::string&, const std::string&) {}

void ClickToolbar2Button(Kelvane& app, const std::string& key) {
  app.ui.Toolbar2.FlipCheck(key);
  Toolbar2_ButtonClick(app, key);
}

}  // namespace kelvane
