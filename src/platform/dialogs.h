#pragma once
// Message boxes, input boxes and the beep.
#include <cstdint>
#include <string>

namespace kelvane {

// Buttons and icons of a message box, combined as flags.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbExclamation = 48,
  vbInformation = 64,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2 };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MsgBoxResult MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
  // Returns the typed text, or an empty text on Cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) = 0;
  virtual void Beep() = 0;
  // The colour dialog: the chosen colour (red in the low byte), or -1 when
  // it was cancelled or failed. Each call starts with fresh custom colours.
  virtual int32_t SelectColor() = 0;
};

// Dialogs that show nothing: every message box is answered OK, every
// input box and colour dialog is cancelled.
class SilentDialogs : public Dialogs {
 public:
  MsgBoxResult MsgBox(const std::string&, int, const std::string&) override { return vbOK; }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
  void Beep() override {}
  int32_t SelectColor() override { return -1; }
  static SilentDialogs& Instance() {
    static SilentDialogs d;
    return d;
  }
};

}  // namespace kelvane
