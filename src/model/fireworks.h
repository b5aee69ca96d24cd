#pragma once
// The fireworks clock timerFireWorks (500 ms, on while "&Display Fireworks"
// is checked). Its bursts are not built yet: a tick does nothing.
namespace kelvane {

struct Kelvane;

void timerFireWorks_Timer(Kelvane& app);

}  // namespace kelvane
