#pragma once
// A toolbar on the screen, built from the core's toolbar state: one tool
// button per button, a separator per separator, and a list box where the
// placeholders stand. Sync() shows the buttons' current state.
#include <QToolBar>
#include <functional>
#include <string>
#include <vector>

#include "controls/toolbar.h"

class QAction;
class QMenu;

namespace kelvane::qt {

class ToolbarView {
 public:
  // `list` takes the place of the first run of placeholders.
  ToolbarView(Toolbar& bar, QWidget* list, QWidget* parent);

  QToolBar* widget() { return toolbar_; }
  // The action of the button with this key, or nullptr.
  QAction* Action(const std::string& key) const;
  void Sync();

  std::function<void(const std::string& key)> onClick;
  // A drop-down menu entry: the button's key and the entry's text.
  std::function<void(const std::string& key, const std::string& text)> onMenu;

 private:
  struct Entry {
    QAction* action = nullptr;  // none for separators and placeholders
    QMenu* menu = nullptr;      // drop-down buttons only
    Button shown;               // the state last shown
  };
  void Show(size_t i, bool force);
  void FillMenu(size_t i);

  Toolbar& bar_;
  QToolBar* toolbar_;
  std::vector<Entry> entries_;
};

}  // namespace kelvane::qt
