#pragma once
// What lies under the pointer: a node or a link's midpoint in the drawing
// area, or a phase marker in the phase strip. Each scans its table upwards
// from slot 0 over used items; the lowest index whose open square of
// half-size PickRadius holds the pointer wins. A hit sets iOver, writes the
// item's hover text to status panel 5 and returns true; a miss sets iOver to
// -1, returns false and leaves the panel alone.
#include <cstdint>
#include <string>

namespace kelvane {

struct Kelvane;

bool OverNode(Kelvane& app, float X, float Y, int32_t& iOver);
bool OverLink(Kelvane& app, float X, float Y, int32_t& iOver);
bool OverPhase(Kelvane& app, float X, float Y, int32_t& iOver);

// The hover text of node i or link i.
std::string NodeHoverText(const Kelvane& app, int32_t i);
std::string LinkHoverText(const Kelvane& app, int32_t i);

}  // namespace kelvane
