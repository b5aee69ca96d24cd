#pragma once
// The settings toolbar's check buttons and its colour button. Each acts on
// the selected node or link and redraws; with nothing selected it does
// nothing. A check button's state has already been flipped by the click.
namespace kelvane {

struct Kelvane;

void ToggleLocked(Kelvane& app);
void ToggleShooter(Kelvane& app);
void ToggleAnimator(Kelvane& app);
void ToggleBarrier(Kelvane& app);
void ChooseNodeColor(Kelvane& app);

}  // namespace kelvane
