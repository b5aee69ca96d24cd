#include "editing/sprite_browser.h"

#include <optional>

#include "app/kelvane.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

constexpr int kLeft = 1;

// The selected node, or null when iSel names no node slot.
std::optional<NodeRef> SelectedNode(Kelvane& app) {
  const int32_t i = app.sel.iSel;
  if (i != -1 && InTable(app.model.Nodes, i)) return app.model.Nodes[i];
  return std::nullopt;
}

bool InList(const ListBox& list, int index) { return index >= 0 && index < list.ListCount(); }

// The pressed look of thumbnail Index; other buttons leave it alone.
void SetPressed(Kelvane& app, int Index, int Button, bool pressed) {
  auto& thumbs = app.ui.imgSprite;
  if (Button == kLeft && Index >= 0 && Index < static_cast<int>(thumbs.size())) thumbs[Index].Border = pressed;
}

}  // namespace

void HScroll1_Change(Kelvane& app) {
  const double w = app.ui.imgSprite.at(0).Width;  // the template's
  app.ui.Frame1.Left = sng(-(w + 50) * app.ui.HScroll1.Value);
}

void imgSprite_Click(Kelvane& app, int Index) {
  if (!SelectedNode(app) || !InList(app.ui.lstSprites, Index)) return;
  app.ui.lstSprites.SetListIndex(Index);  // its handler gives the node the sprite
  app.DisplayScene(-1, -1);
}

void imgSprite_MouseDown(Kelvane& app, int Index, int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
  SetPressed(app, Index, Button, true);
}

void imgSprite_MouseUp(Kelvane& app, int Index, int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
  SetPressed(app, Index, Button, false);
}

void lstSprites_Click(Kelvane& app) {
  const ListBox& list = app.ui.lstSprites;
  const std::optional<NodeRef> node = SelectedNode(app);
  // An index set from code may name no entry; it gives no sprite.
  if (!node || !InList(list, list.ListIndex)) return;
  node->Sprite = list.Items[list.ListIndex];  // the text of a drop-down list is its entry
  node->SpriteIndex = list.ListIndex;
}

}  // namespace kelvane
