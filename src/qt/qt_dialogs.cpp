#include "qt/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace kelvane::qt {

namespace {

QMessageBox::Icon IconOf(int style) {
  switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

MsgBoxResult QtDialogs::MsgBox(const std::string& prompt, int style, const std::string& title) {
  if (beforeShow) beforeShow();
  const bool cancel = (style & 0x0F) == vbOKCancel;
  // Messages carry outside texts (project titles, the on-line message): they
  // are shown as they stand, their CR LF line breaks as line breaks.
  QString text = QString::fromStdString(prompt);
  text.replace("\r\n", "\n");
  QMessageBox box(IconOf(style), QString::fromStdString(title), text,
                  cancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);
  return box.exec() == QMessageBox::Ok ? vbOK : vbCancel;
}

std::string QtDialogs::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
  if (beforeShow) beforeShow();
  bool ok = false;
  const QString text = QInputDialog::getText(parent_, QString::fromStdString(title), QString::fromStdString(prompt),
                                             QLineEdit::Normal, QString::fromStdString(defaultText), &ok);
  return ok ? text.toStdString() : std::string();
}

void QtDialogs::Beep() { QApplication::beep(); }

int32_t QtDialogs::SelectColor() {
  if (beforeShow) beforeShow();
  // Custom colours are not kept from one call to the next.
  for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, QColor(Qt::white));
  const QColor c = QColorDialog::getColor(QColor(0, 0, 0), parent_);
  if (!c.isValid()) return -1;
  return static_cast<int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

}  // namespace kelvane::qt
