#pragma once
// World values and the defaults for new items. The values below are the
// settings store's defaults, which a first run starts with.
#include <cstdint>
#include <string>

namespace kelvane {

struct World {
  // Stored in the project file's global line.
  float Gravity = 1;
  float Friction = 0.2f;
  float Viscosity = 0;
  float LeftWind = 0;
  float Bounce = 0.5f;
  float TimeInterval = 20;  // milliseconds of animation time per step
  float DeltaAngle = 0.1f;  // animators' angular rate, radians per second
  // Settings store only.
  int32_t NodeRadius = 60;
  float DefaultLinkK = 5;
  float DefaultLinkForce = 0.2f;
  std::string StructureParm = "20:1000";
  int32_t LinkColor = 0;
  int32_t NodeColor = 0;
  float GridSize = 250;
  float GridRadius = 15;
  float ShooterDirection = 0.7825f;  // radians
  float ShooterVelocity = 8000;
};

struct RunState {
  float AnimationTime = 0;
  int32_t TimeDirection = 1;
  int32_t CycleCount = 0;
  bool SingleStep = false;
  bool StartPending = false;
  float RotationFactor = 1000.0f;
  int32_t PickRadius = 90;
  float PhaseGridStep = 22.5f;
  std::string ProjectTitle;
  bool DraggingNode = false;
  bool DraggingPhase = false;
  bool DrawingLink = false;
  bool Reselected = false;
  int32_t LastShooter = 0;
  int32_t FireworksTick = 0;
};

// Selection and hover indexes; -1 means none.
struct Selection {
  int32_t iSel = -1;
  int32_t iSelLink = -1;
  int32_t iOverNode = -1;
  int32_t iOverLink = -1;
  int32_t iPhaseLink = 0;  // the phase strip's indexes start at 0 with the window
  int32_t iOverPhase = 0;
};

}  // namespace kelvane
