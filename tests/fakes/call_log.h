#pragma once
// A redraw and a read-out that draw nothing and log every call, in order,
// in one list: "DisplayScene(X,Y)", "DrawPhaseManager(phase)", "ClearPath",
// "DisplayNodeData(i)", "DisplayLinkData(i)", "DisplayInitialNodeSettings(b)",
// and "Cls" for a clear of the drawing area's canvas.
#include <string>
#include <vector>

#include "app/kelvane.h"
#include "numbers/number_text.h"
#include "platform/canvas.h"

namespace kelvane::testing {

using CallLog = std::vector<std::string>;

class LoggingRedraw : public Redraw {
 public:
  explicit LoggingRedraw(CallLog& log) : log_(log) {}
  void DisplayScene(Kelvane&, float X, float Y) override {
    log_.push_back("DisplayScene(" + SingleText(X) + "," + SingleText(Y) + ")");
  }
  void DrawPhaseManager(Kelvane&, float phase) override {
    log_.push_back("DrawPhaseManager(" + SingleText(phase) + ")");
  }
  void ClearPath(Kelvane&) override { log_.push_back("ClearPath"); }

 private:
  CallLog& log_;
};

class LoggingReadOut : public ReadOut {
 public:
  explicit LoggingReadOut(CallLog& log) : log_(log) {}
  void DisplayNodeData(Kelvane&, int32_t i) override { log_.push_back("DisplayNodeData(" + IntText(i) + ")"); }
  void DisplayLinkData(Kelvane&, int32_t i) override { log_.push_back("DisplayLinkData(" + IntText(i) + ")"); }
  void DisplayInitialNodeSettings(Kelvane&, bool Status) override {
    log_.push_back("DisplayInitialNodeSettings(" + BoolText(Status) + ")");
  }

 private:
  CallLog& log_;
};

// Draws nothing; records clears.
class ClearLoggingCanvas : public NullCanvas {
 public:
  explicit ClearLoggingCanvas(CallLog& log) : log_(log) {}
  void Clear(int32_t) override { log_.push_back("Cls"); }

 private:
  CallLog& log_;
};

}  // namespace kelvane::testing
