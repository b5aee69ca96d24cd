#pragma once
// The menu bar on the screen, built from the core's menu tree: captions
// with their access keys, shortcuts, check items. Sync() shows the items'
// check, enabled and visible states.
#include <QMenuBar>
#include <functional>
#include <string>
#include <vector>

#include "controls/menu_bar.h"

class QAction;

namespace kelvane::qt {

class MenuView {
 public:
  MenuView(MenuBar& menu, QMenuBar* bar);

  QAction* Action(const std::string& name) const;
  void Sync();

  std::function<void(const std::string& name)> onClick;

 private:
  struct Entry {
    MenuItem MenuBar::*item;
    QAction* action;
  };
  MenuBar& menu_;
  std::vector<Entry> entries_;
};

// The key sequence of a shortcut text ("Ctrl+Z", "Del", "Shift+Del").
QKeySequence ShortcutKeys(const std::string& shortcut);

}  // namespace kelvane::qt
