#pragma once
// The sprite browser and the sprite list: giving the selected node a
// sprite. Index is a thumbnail's element number, which is its sprite's list
// index. The list's click handler does the giving; a thumbnail click only
// chooses the list entry (which raises that handler) and redraws.
namespace kelvane {

struct Kelvane;

void HScroll1_Change(Kelvane& app);
void imgSprite_Click(Kelvane& app, int Index);
void imgSprite_MouseDown(Kelvane& app, int Index, int Button, int Shift, float X, float Y);
void imgSprite_MouseUp(Kelvane& app, int Index, int Button, int Shift, float X, float Y);
void lstSprites_Click(Kelvane& app);

}  // namespace kelvane
