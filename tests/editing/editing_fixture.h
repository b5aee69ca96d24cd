#pragma once
// An application with recording fakes, a 12000 x 4000 twip drawing area and
// helpers that build small models and play mouse events.
#include <gtest/gtest.h>

#include "app/kelvane.h"
#include "editing/drawing_area_mouse.h"
#include "fakes/call_log.h"
#include "fakes/model_builder.h"
#include "fakes/scripted_dialogs.h"

namespace kelvane::testing {

class EditingTest : public ::testing::Test {
 protected:
  Kelvane app;
  CallLog calls;
  LoggingRedraw redraw{calls};
  LoggingReadOut readout{calls};
  ClearLoggingCanvas canvas{calls};
  ScriptedDialogs dialogs;

  EditingTest() {
    app.redraw = &redraw;
    app.readout = &readout;
    app.platform.dialogs = &dialogs;
    app.ui.picS.canvas = &canvas;
    app.ui.picS.Width = 12000;
    app.ui.picS.Height = 4000;
    app.sel.iPhaseLink = -1;
    app.sel.iOverPhase = -1;
  }

  // A node or link as the model builder makes it; an unused one is a hole.
  int32_t AddNode(int32_t x, int32_t y, bool used = true) {
    const int32_t i = testing::AddNode(app, x, y);
    Node(i).Used = used;
    return i;
  }
  int32_t AddLink(int32_t a, int32_t b, bool used = true) {
    const int32_t j = testing::AddLink(app, a, b);
    Link(j).Used = used;
    return j;
  }
  NodeRef Node(int32_t i) { return app.model.Nodes.at(i); }
  LinkRef Link(int32_t i) { return app.model.Links.at(i); }
  std::string& Panel(int n) { return app.ui.StatusBar1.Panel(n); }
  void SetButton(const char* key, bool down) { app.ui.Toolbar1.SetValue(key, down ? 1 : 0); }

  void Press(float X, float Y, int button = 1) { picS_MouseDown(app, button, 0, X, Y); }
  void Move(float X, float Y) { picS_MouseMove(app, 0, 0, X, Y); }
  void Release(float X, float Y, int button = 1) { picS_MouseUp(app, button, 0, X, Y); }
  void Click(float X, float Y, int button = 1) {
    Press(X, Y, button);
    Release(X, Y, button);
  }
  // A left double click as Qt delivers it: press, release, double-click, release.
  void DoubleClick(float X, float Y) {
    Click(X, Y);
    picS_DoubleClickPress(app, 1, 0, X, Y);
    Release(X, Y);
  }
};

}  // namespace kelvane::testing
