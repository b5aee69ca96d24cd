#pragma once
// A combo box as plain data. Setting ListIndex from code must run the click
// handler, as a user's choice does: use SetListIndex for that.
#include <functional>
#include <string>
#include <vector>

namespace kelvane {

struct ListBox {
  std::vector<std::string> Items;
  int ListIndex = -1;
  std::string Text;  // the edit text (editable lists) or the chosen entry
  int BackColor = 0xFFFFFF;
  bool Enabled = true;
  std::function<void()> Click;  // the list's click handler

  // Chooses an entry (or -1 for none) and raises the click handler.
  void SetListIndex(int index) {
    ShowListIndex(index);
    if (Click) Click();
  }
  // Shows an entry as chosen without raising the click handler: for a
  // read-out that must not write back what it shows.
  void ShowListIndex(int index) {
    ListIndex = index;
    if (index >= 0 && index < static_cast<int>(Items.size())) Text = Items[index];
  }
  int ListCount() const { return static_cast<int>(Items.size()); }
};

}  // namespace kelvane
