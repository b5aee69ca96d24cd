#pragma once
// A timer as plain data; the shell runs a real timer from it.
namespace kelvane {

struct Timer {
  bool Enabled = false;
  int Interval = 0;  // milliseconds
};

}  // namespace kelvane
