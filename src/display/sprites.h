#pragma once
namespace kelvane {

struct Kelvane;

// Paints each used node's sprite picture at its own size, centred on the
// node, in node order (a later node's picture covers an earlier one's).
void ShowImages(Kelvane& app);

}  // namespace kelvane
