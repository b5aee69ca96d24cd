#pragma once
// The fireworks clock timerFireWorks (500 ms, on while "&Display Fireworks"
// is checked). During a run each tick may clear an overfull model, reverses
// every horizontal velocity on every third tick, and adds bursts of free
// nodes around a random centre in the upper middle of the drawing area: a
// ring on every fifth tick, a point burst on every odd one.
namespace kelvane {

struct Kelvane;

void timerFireWorks_Timer(Kelvane& app);

}  // namespace kelvane
