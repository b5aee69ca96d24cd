#pragma once
// The animation clock and run control.
namespace kelvane {

struct Kelvane;

// One tick of the animation clock: count, show the count, step.
void Timer1_Timer(Kelvane& app);
// Makes the clock follow the "start" button.
void StartStop(Kelvane& app);

}  // namespace kelvane
