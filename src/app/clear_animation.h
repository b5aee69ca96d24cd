#pragma once
// Empties the model and shows it: the counts in the status panels, a clear
// drawing area and node-path window, and the redraw.
namespace kelvane {

struct Kelvane;

void ClearAnimation(Kelvane& app);

}  // namespace kelvane
