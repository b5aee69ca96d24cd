#pragma once
// Operations on the selection and on single records.
#include <cstdint>

#include "model/object_index.h"
#include "model/world.h"

namespace kelvane {

struct Kelvane;
struct Model;

void NoSelections(Selection& sel);
void NextNode(Kelvane& app);
void NextLink(Kelvane& app);

// Marks (Res3) the object of node iSel: the nodes connected to it through
// used links, and every used link with an end among them. With iSel -1 the
// first end of link iSelLink becomes iSel first. All other marks are cleared.
// Returns how many slots from 1 up are marked.
MarkedCount MarkConnectedNodes(Model& m, int32_t& iSel, int32_t iSelLink);

void DeleteNode(Kelvane& app);
void DeleteLink(Kelvane& app);
void CreateLink(Kelvane& app);

}  // namespace kelvane
