#pragma once
// The five-panel status bar. Panels are numbered 1 to 5 as the user sees them.
#include <array>
#include <string>

namespace kelvane {

struct StatusBar {
  std::array<std::string, 5> Panels;
  // Widths of panels 1 to 4 in twips; panel 5 takes the rest (at least 1440).
  static constexpr std::array<int, 4> FixedWidths{1000, 1000, 1200, 1440};

  std::string& Panel(int n) { return Panels.at(n - 1); }
  const std::string& Panel(int n) const { return Panels.at(n - 1); }
};

}  // namespace kelvane
