#pragma once
// The application object: every table, value and control of the main
// window, handed to the event procedures.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/platform.h"
#include "app/read_out.h"
#include "app/redraw.h"
#include "controls/controls.h"
#include "model/tables.h"
#include "model/world.h"
#include "shell/product.h"

namespace kelvane {

struct Kelvane {
  Model model;
  World world;
  RunState run;
  Selection sel;
  Controls ui;
  Platform platform;
  Redraw* redraw = &ScreenRedraw();
  // Markers placed per whole degree by the last phase angle manager drawing.
  std::array<int32_t, 361> PhaseSlotCount{};
  char DecimalSeparator = '.';  // of the user's locale: '.' or ','
  std::filesystem::path ProgramFolder;  // the folder of the program; relative paths start here
  ReadOut* readout = &ToolbarReadOut();  // the settings toolbar's read-out of the selection
  bool HookInstalled = false;  // start-up set the main window's size limits; shut-down removes them
  // "resume" holds a file that could not be read, nor moved aside: shut-down
  // does not save over it.
  bool ResumeUnreadable = false;
  OnlineAddresses Online;  // of the on-line services

  Kelvane();  // wires the event handlers that code can raise
  Kelvane(const Kelvane&) = delete;
  Kelvane& operator=(const Kelvane&) = delete;

  // Calls into the screen, through the redraw interface.
  void DisplayScene(float X, float Y) { redraw->DisplayScene(*this, X, Y); }
  void DrawPhaseManager(float phase) { redraw->DrawPhaseManager(*this, phase); }
  // The selected node's or link's values on the settings toolbar.
  void DisplayNodeData(int32_t i) { readout->DisplayNodeData(*this, i); }
  void DisplayLinkData(int32_t i) { readout->DisplayLinkData(*this, i); }
  void DisplayInitialNodeSettings(bool Status) { readout->DisplayInitialNodeSettings(*this, Status); }

  // Number texts in the user's locale.
  std::string Text(float v) const;
};

}  // namespace kelvane
