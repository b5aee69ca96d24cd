#include "qt/toolbar_lists.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace kelvane::qt {

ToolbarList::ToolbarList(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

void ToolbarList::wheelEvent(QWheelEvent* e) { e->ignore(); }

ProjectNameList::ProjectNameList(QWidget* parent) : ToolbarList(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // The list opens a project only when the user picks an entry: typing a
  // listed name and leaving the field must not.
  QObject::disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
  QObject::disconnect(lineEdit(), SIGNAL(returnPressed()), this, nullptr);
}

void ProjectNameList::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      e->accept();
      if (onEnter) onEnter();
      return;
    case Qt::Key_Down:
      if (e->modifiers() & Qt::AltModifier) break;  // opens the list, from which the user may choose
      [[fallthrough]];
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      // What the text field does with them, as with any other key; the
      // combo box itself hands keys to its text field the same way.
      lineEdit()->event(e);
      return;
    default:
      break;
  }
  QComboBox::keyPressEvent(e);
}

}  // namespace kelvane::qt
