#pragma once
// The fireworks clock timerFireWorks (500 ms, on while "&Display Fireworks"
// is checked). During a run each tick may clear an overfull model, then
// makes the fireworks' reversal and bursts, redraws and reports the last
// burst in status panel 5.
namespace kelvane {

struct Kelvane;

void timerFireWorks_Timer(Kelvane& app);

}  // namespace kelvane
