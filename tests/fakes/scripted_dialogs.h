#pragma once
// Dialogs that answer message boxes from a script (OK once the script has
// run out), record what they were asked and count beeps.
#include <deque>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace kelvane::testing {

class ScriptedDialogs : public Dialogs {
 public:
  struct Asked {
    std::string prompt;
    int style;
    std::string title;
  };
  std::deque<MsgBoxResult> answers;
  std::vector<Asked> asked;
  int beeps = 0;

  MsgBoxResult MsgBox(const std::string& prompt, int style, const std::string& title) override {
    asked.push_back({prompt, style, title});
    if (answers.empty()) return vbOK;
    const MsgBoxResult r = answers.front();
    answers.pop_front();
    return r;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
  void Beep() override { ++beeps; }
};

}  // namespace kelvane::testing
