#pragma once
// Toolbar state as plain data: buttons with a string key, tool tip, image
// key, style, pressed state and flags, and drop-down entries.
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

enum class ButtonStyle { Plain, Check, DropDown, Separator, Placeholder };

struct ButtonMenu {
  std::string Key;
  std::string Text;
};

struct Button {
  std::string Key;
  std::string ToolTipText;
  std::string Image;
  ButtonStyle Style = ButtonStyle::Plain;
  int Value = 0;  // 1 pressed, 0 up (check buttons)
  bool Enabled = true;
  bool Visible = true;
  std::vector<ButtonMenu> ButtonMenus;
};

struct Toolbar {
  std::vector<Button> Buttons;

  // Keys are compared case-sensitively; the first match wins.
  Button* Find(std::string_view key);
  const Button* Find(std::string_view key) const;
  // True when the check button with this key is pressed (value 1).
  bool Down(std::string_view key) const;
  void SetValue(std::string_view key, int value);
  void SetToolTip(std::string_view key, std::string text);
  void SetEnabled(std::string_view key, bool enabled);
  void SetVisible(std::string_view key, bool visible);
  // What a click does to the button itself before the click handler runs:
  // a check button's pressed state flips; other buttons keep theirs.
  void FlipCheck(std::string_view key);
};

}  // namespace kelvane
