#pragma once
// An application object whose pictures draw into recording canvases and
// whose sprite pictures are fakes, with helpers that add nodes and links.
#include "app/kelvane.h"
#include "fakes/fake_sprite_pictures.h"
#include "fakes/model_builder.h"
#include "fakes/recording_canvas.h"

namespace kelvane::testing {

struct DisplayApp {
  Kelvane app;
  RecordingCanvas scene;  // picS
  RecordingCanvas phase;  // picPhase
  FakeSpritePictures sprites;

  DisplayApp() {
    app.ui.picS.canvas = &scene;
    app.ui.picPhase.canvas = &phase;
    app.platform.sprites = &sprites;
  }

  int32_t AddNode(int32_t x, int32_t y, int32_t color = 0x123456) {
    const int32_t i = testing::AddNode(app, x, y);
    app.model.Nodes[i].color = color;
    return i;
  }
  int32_t AddLink(int32_t a, int32_t b) { return testing::AddLink(app, a, b); }
  NodeRef Node(int32_t i) { return app.model.Nodes.at(i); }
  LinkRef Link(int32_t i) { return app.model.Links.at(i); }
};

}  // namespace kelvane::testing
