#pragma once
// The two list boxes on the toolbars. Qt's combo box also steps to another
// entry on the wheel, and the editable one on the arrow and page keys,
// raising the same signal as a choice from the open list; these lists
// choose an entry only from the open list (and, for the sprite list, by
// the keys of a list without a text field).
#include <QComboBox>
#include <functional>

namespace kelvane::qt {

// A list box that the wheel leaves alone, and that the wheel gives no
// focus to, so that scrolling over the toolbar changes nothing.
class ToolbarList : public QComboBox {
 public:
  explicit ToolbarList(QWidget* parent);

 protected:
  void wheelEvent(QWheelEvent*) override;
};

// The project list: its text field holds the project name. The list box,
// not its text field, has the focus and receives the key presses; Enter
// goes to onEnter, and every other key only edits the text.
class ProjectNameList : public ToolbarList {
 public:
  explicit ProjectNameList(QWidget* parent);
  std::function<void()> onEnter;

 protected:
  void keyPressEvent(QKeyEvent*) override;
};

}  // namespace kelvane::qt
