/*
 * Lets a test run code that opens dialogs and afterwards read back its message boxes, in call
 * order; calls to the other dialogs leave no trace.
 */
#pragma once
// Dialogs that remember every message box and answer OK.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace kelvane::testing {

class RecordingDialogs : public Dialogs {
 public:
  struct Message {
    std::string prompt;
    int style;
    std::string title;
  };
  std::vector<Message> messages;

  MsgBoxResult MsgBox(const std::string& prompt, int style, const std::string& title) override {
    messages.push_back({prompt, style, title});
    return vbOK;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
  void Beep() override {}
  // -1 stands for a cancelled colour dialog, so no colour is ever chosen.
  int32_t SelectColor() override { return -1; }
};

}  // namespace kelvane::testing
