#pragma once
namespace kelvane {

struct Kelvane;

void mnuDuplicateObject_Click(Kelvane& app);

}  // namespace kelvane
