#pragma once
// The settings toolbar's read-out of the selected node or link, as the
// editing handlers ask for it. The base class shows nothing, so the editing
// works before (and without) a read-out.
#include <cstdint>

namespace kelvane {

struct Kelvane;

class ReadOut {
 public:
  virtual ~ReadOut() = default;
  virtual void DisplayNodeData(Kelvane&, int32_t /*i*/) {}
  virtual void DisplayLinkData(Kelvane&, int32_t /*i*/) {}

  static ReadOut& Nothing() {
    static ReadOut none;
    return none;
  }
};

}  // namespace kelvane
