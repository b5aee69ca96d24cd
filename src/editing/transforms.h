#pragma once
// Transforms of the structure as a whole. They act on the object of the
// selection when "Apply Changes Only to Selected Object" is checked and a
// node or link is selected, otherwise on the whole model. Enlarging,
// shrinking and rotating leave every affected link at rest in its new shape
// (rest length = current length = distance); centring leaves the links alone.
// None of them redraws or writes a status text: the caller redraws.
namespace kelvane {

struct Kelvane;

void Increase(Kelvane& app);         // distances from the centre grow by a fifth
void Decrease(Kelvane& app);         // distances from the centre shrink by a fifth
void RotateAnimation(Kelvane& app);  // about 5 degrees clockwise on the screen
void CenterAnimation(Kelvane& app);  // the bounding box onto the drawing area's centre

}  // namespace kelvane
