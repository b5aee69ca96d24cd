/*
 * Looks buttons up by key and reads or changes their state; the setters do nothing when no button
 * has the key.
 */
#include "controls/toolbar.h"

namespace kelvane {

Button* Toolbar::Find(std::string_view key) {
  // Buttons without a key are skipped, so searching for an empty key gives nullptr.
  for (auto& b : Buttons)
    if (!b.Key.empty() && b.Key == key) return &b;
  return nullptr;
}

const Button* Toolbar::Find(std::string_view key) const {
  return const_cast<Toolbar*>(this)->Find(key);
}

bool Toolbar::Down(std::string_view key) const {
  const Button* b = Find(key);
  return b && b->Value == 1;
}

void Toolbar::SetValue(std::string_view key, int value) {
  if (Button* b = Find(key)) b->Value = value;
}

void Toolbar::SetToolTip(std::string_view key, std::string text) {
  if (Button* b = Find(key)) b->ToolTipText = std::move(text);
}

void Toolbar::SetEnabled(std::string_view key, bool enabled) {
  if (Button* b = Find(key)) b->Enabled = enabled;
}

void Toolbar::SetVisible(std::string_view key, bool visible) {
  if (Button* b = Find(key)) b->Visible = visible;
}

void Toolbar::FlipCheck(std::string_view key) {
  Button* b = Find(key);
  // Only 1 counts as pressed, so 1 becomes 0 and any other value becomes 1.
  if (b && b->Style == ButtonStyle::Check) b->Value = b->Value == 1 ? 0 : 1;
}

}  // namespace kelvane
