#pragma once
// A timer as plain data; the shell runs a real timer from it.
namespace kelvane {

struct Timer {
  static constexpr int kMaxInterval = 65535;  // the longest interval a timer takes

  bool Enabled = false;
  int Interval = 0;  // milliseconds
};

}  // namespace kelvane
