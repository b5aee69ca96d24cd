#pragma once
// Operations on the selection and on single records.
#include <cstdint>

#include "model/object_index.h"
#include "model/world.h"

namespace kelvane {

struct Model;

void NoSelections(Selection& sel);
void NextNode(const Model& m, Selection& sel);
void NextLink(const Model& m, Selection& sel);

// Marks (Res3) the object of node iSel: the nodes connected to it through
// used links, and every used link with an end among them. With iSel -1 the
// first end of link iSelLink becomes iSel first. All other marks are cleared.
// Returns how many slots from 1 up are marked.
MarkedCount MarkConnectedNodes(Model& m, int32_t& iSel, int32_t iSelLink);

// Deleting the selected node ends draw mode (run.DrawingLink).
void DeleteNode(Model& m, Selection& sel, RunState& run);
void DeleteLink(Model& m, Selection& sel);
// The new link takes its k and force from the world's defaults.
void CreateLink(Model& m, const Selection& sel, const World& world);

}  // namespace kelvane
