#pragma once
// The forces and the node pass of one animation step, over the tables. The
// world values and options come in once per step; what the screen and the
// panels need (a wall contact, the barrier distance, the node path's point)
// goes back to the caller.
#include <cstdint>

#include "model/boundaries.h"
#include "model/tables.h"

namespace kelvane {

class RandomSource;

struct StepOptions {
  float dt = 0;    // step length, seconds
  float g = 0;     // gravity acceleration: world Gravity times 10000
  float w = 0;     // animators' angular rate
  float time = 0;  // AnimationTime, already advanced by this step
  float rotationFactor = 1000;
  float viscosity = 0, wind = 0;
  bool animate = false;    // "animation" down
  bool allowZero = false;  // "Allow Zero Length Links"
  bool barriers = false;   // "Ignore Barriers" unchecked
  bool plotPath = false;   // "Node Path"
  RandomSource* recolour = nullptr;  // random colours on this step, drawn from here
  BoundaryRules edges;
};

struct StepReport {
  bool wallContact = false;
  bool barrierReport = false;  // the barrier test reached its report
  float barrierDistance = 0;   // of the last node tested
  bool pathPoint = false;      // the selected node moved: a point at (pathX, pathY)
  float pathX = 0, pathY = 0;
  int32_t pathColor = 0;
};

// The initial velocities of every used node, at the start of a run.
void ApplyInitialVelocities(Model& m, bool directional);

// Rotation, spring and animator forces, then every free node in index
// order. The floor rule clears iSel when it removes the selected node.
StepReport MoveNodes(Model& m, const StepOptions& o, int32_t& iSel);

}  // namespace kelvane
