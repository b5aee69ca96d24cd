/*
 * Builds a Qt toolbar from a list of buttons and keeps it in step with that list. The constructor
 * makes actions for the clickable buttons, and Sync later passes them to Show, which updates what
 * changed. Entries and buttons share their index, so the order and kinds of the buttons must stay
 * as they were at construction. Clicks and menu choices go out through callbacks by key and text.
 */
#include "qt/toolbar_view.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "qt/toolbar_icons.h"

namespace kelvane::qt {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool SameMenus(const std::vector<ButtonMenu>& a, const std::vector<ButtonMenu>& b) {
  if (a.size() != b.size()) return false;
  // Order counts: the same entries in another order are a change and rebuild the menu.
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Key != b[i].Key || a[i].Text != b[i].Text) return false;
  return true;
}

}  // namespace

ToolbarView::ToolbarView(Toolbar& bar, QWidget* list, QWidget* parent) : bar_(bar), toolbar_(new QToolBar(parent)) {
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(16, 16));
  // Separators and placeholders keep an entry without an action, which the other methods skip.
  entries_.resize(bar.Buttons.size());
  bool inPlaceholders = false;
  for (size_t i = 0; i < bar.Buttons.size(); ++i) {
    const Button& b = bar.Buttons[i];
    const bool placeholder = b.Style == ButtonStyle::Placeholder;
    // Added at the first placeholder of a run, so three in a row hold the list once.
    if (placeholder && !inPlaceholders && list) toolbar_->addWidget(list);
    inPlaceholders = placeholder;
    if (placeholder) continue;
    if (b.Style == ButtonStyle::Separator) {
      toolbar_->addSeparator();
      continue;
    }
    QAction* action = toolbar_->addAction(QString());
    Entry& e = entries_[i];
    e.action = action;
    action->setCheckable(b.Style == ButtonStyle::Check);
    // A copy, so that the handler does not depend on the button's storage.
    const std::string key = b.Key;
    // triggered comes from the user's activation and not from setChecked, so Show never sets off
    // onClick.
    QObject::connect(action, &QAction::triggered, toolbar_, [this, key] {
      if (onClick) onClick(key);
    });
    if (b.Style == ButtonStyle::DropDown) {
      e.menu = new QMenu(toolbar_);
      action->setMenu(e.menu);
      // The toolbar makes the button when the action is added, so it can be fetched here. This
      // mode separates the button's own click from the arrow that opens the menu.
      if (auto* button = qobject_cast<QToolButton*>(toolbar_->widgetForAction(action)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // Forced, because nothing has been shown yet and a value equal to the default would be taken
    // as already shown.
    Show(i, true);
  }
}

QAction* ToolbarView::Action(const std::string& key) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].action && bar_.Buttons[i].Key == key) return entries_[i].action;
  return nullptr;
}

void ToolbarView::FillMenu(size_t i) {
  Entry& e = entries_[i];
  // Deletes the old items together with their connections.
  e.menu->clear();
  const std::string key = bar_.Buttons[i].Key;
  for (const ButtonMenu& m : bar_.Buttons[i].ButtonMenus) {
    QAction* item = e.menu->addAction(Q(m.Text));
    const std::string text = m.Text;
    QObject::connect(item, &QAction::triggered, toolbar_, [this, key, text] {
      if (onMenu) onMenu(key, text);
    });
  }
}

void ToolbarView::Show(size_t i, bool force) {
  Entry& e = entries_[i];
  const Button& b = bar_.Buttons[i];
  Button& was = e.shown;
  QAction* a = e.action;
  if (force || b.Image != was.Image) a->setIcon(ToolbarIcon(b.Image));
  if (force || b.ToolTipText != was.ToolTipText) {
    a->setText(Q(b.ToolTipText));
    a->setToolTip(Q(b.ToolTipText));
  }
  // Compared with the action, not with the last shown state: a click toggles a checkable action by
  // itself, and if Value stays 0 the next Sync unchecks it.
  if (a->isCheckable() && a->isChecked() != (b.Value == 1)) a->setChecked(b.Value == 1);
  if (a->isEnabled() != b.Enabled) a->setEnabled(b.Enabled);
  if (a->isVisible() != b.Visible) a->setVisible(b.Visible);
  if (e.menu && (force || !SameMenus(b.ButtonMenus, was.ButtonMenus))) FillMenu(i);
  // Comes last, as the comparisons above need the previous state.
  was = b;
}

void ToolbarView::Sync() {
  for (size_t i = 0; i < entries_.size() && i < bar_.Buttons.size(); ++i)
    if (entries_[i].action) Show(i, false);
}

}  // namespace kelvane::qt
