#pragma once
// Dialogs that answer from scripts and record what they were asked: message
// boxes (OK once their script has run out), input boxes (Cancel, an empty
// text, once theirs has) and colour dialogs (-1, cancelled, once theirs
// has); beeps are counted.
#include <cstdint>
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
  struct Input {
    std::string prompt;
    std::string title;
    std::string defaultText;
  };
  std::deque<MsgBoxResult> answers;
  std::vector<Asked> asked;
  std::deque<std::string> inputs;
  std::vector<Input> inputAsked;
  std::deque<int32_t> colors;
  int colorDialogs = 0;
  int beeps = 0;

  MsgBoxResult MsgBox(const std::string& prompt, int style, const std::string& title) override {
    asked.push_back({prompt, style, title});
    if (answers.empty()) return vbOK;
    const MsgBoxResult r = answers.front();
    answers.pop_front();
    return r;
  }
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override {
    inputAsked.push_back({prompt, title, defaultText});
    if (inputs.empty()) return {};
    std::string r = inputs.front();
    inputs.pop_front();
    return r;
  }
  void Beep() override { ++beeps; }
  int32_t SelectColor() override {
    ++colorDialogs;
    if (colors.empty()) return -1;
    const int32_t c = colors.front();
    colors.pop_front();
    return c;
  }
};

}  // namespace kelvane::testing
