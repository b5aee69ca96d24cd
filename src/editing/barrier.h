#pragma once
namespace kelvane {

struct Kelvane;

// Turns the object of the selection (whatever "Apply Changes Only to
// Selected Object" says) into a fixed obstacle: its links become barriers and
// its nodes locked. Ends with no node selected, draw mode off and a redraw.
void ConvertObjectToBarrier(Kelvane& app);

}  // namespace kelvane
