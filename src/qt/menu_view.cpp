/*
 * Builds Qt's menus from the core's menu tree and pairs each menu and item, separators apart, with
 * its action in one list, which Sync and Action both walk; a chosen action reports its name
 * through onClick.
 */
#include "qt/menu_view.h"

#include <QAction>
#include <QMenu>

namespace kelvane::qt {

QKeySequence ShortcutKeys(const std::string& shortcut) {
  return QKeySequence::fromString(QString::fromStdString(shortcut), QKeySequence::PortableText);
}

MenuView::MenuView(MenuBar& menu, QMenuBar* bar) : menu_(menu) {
  for (const MenuBar::Menu& m : MenuBar::Tree()) {
    QMenu* top = bar->addMenu(QString::fromStdString((menu.*m.top).Caption));
    // The menu's own action is listed too, so that Sync can disable or hide a whole menu.
    entries_.push_back({m.top, top->menuAction()});
    for (auto member : m.entries) {
      const MenuItem& item = menu.*member;
      // A separator gets no entry, so Sync leaves it alone and Action does not find it.
      if (item.Kind == MenuKind::Separator) {
        top->addSeparator();
        continue;
      }
      QAction* action = top->addAction(QString::fromStdString(item.Caption));
      action->setCheckable(item.Kind == MenuKind::Check);
      if (!item.Shortcut.empty()) action->setShortcut(ShortcutKeys(item.Shortcut));
      const std::string name = item.Name;
      QObject::connect(action, &QAction::triggered, bar, [this, action, name] {
        // A checkable action has flipped itself already; the mark is the
        // core's, which its click handler flips, so Qt's flip is undone.
        if (action->isCheckable()) action->setChecked(!action->isChecked());
        if (onClick) onClick(name);
      });
      entries_.push_back({member, action});
    }
  }
  Sync();
}

QAction* MenuView::Action(const std::string& name) const {
  for (const Entry& e : entries_)
    if ((menu_.*e.item).Name == name) return e.action;
  return nullptr;
}

void MenuView::Sync() {
  for (const Entry& e : entries_) {
    const MenuItem& item = menu_.*e.item;
    QAction* a = e.action;
    // Setting the mark raises toggled but not triggered, so showing the core's state does not
    // count as a click.
    if (a->isCheckable() && a->isChecked() != item.Checked) a->setChecked(item.Checked);
    if (a->isEnabled() != item.Enabled) a->setEnabled(item.Enabled);
    if (a->isVisible() != item.Visible) a->setVisible(item.Visible);
  }
}

}  // namespace kelvane::qt
