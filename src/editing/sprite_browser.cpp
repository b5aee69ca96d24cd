#include "editing/sprite_browser.h"

namespace kelvane {

void HScroll1_Change(Kelvane&) {}
void imgSprite_Click(Kelvane&, int) {}
void imgSprite_MouseDown(Kelvane&, int, int, int, float, float) {}
void imgSprite_MouseUp(Kelvane&, int, int, int, float, float) {}
void lstSprites_Click(Kelvane&) {}

}  // namespace kelvane
