#pragma once
// Message boxes, input boxes and the beep with Qt.
#include <functional>

#include "platform/dialogs.h"

class QWidget;

namespace kelvane::qt {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  MsgBoxResult MsgBox(const std::string& prompt, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
  void Beep() override;
  int32_t SelectColor() override;

  // Runs before a dialog opens, so that the window behind it shows the
  // state of that moment.
  std::function<void()> beforeShow;

 private:
  QWidget* parent_;
};

}  // namespace kelvane::qt
