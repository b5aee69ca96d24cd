#pragma once
// The status panels that show the model's counts and the animation clock.
namespace kelvane {

struct Kelvane;

void ShowNodeCount(Kelvane& app);       // panel 1: "Nodes: " and the used nodes
void ShowLinkCount(Kelvane& app);       // panel 2: "Links: " and the used links
void ShowAnimationTime(Kelvane& app);   // panel 4: "Time: " and the clock, " 0.000"

}  // namespace kelvane
