#include "model/compact_text.h"

namespace kelvane {

const std::string& CompactText::Empty() {
  static const std::string empty;
  return empty;
}

void CompactText::Assign(std::string_view s) {
  if (s.empty()) {
    Release();
  } else if (s == "<none>") {
    Release();
    p_ = Shared();
  } else if (p_ && p_ != Shared()) {
    p_->assign(s);  // s may lie in *p_ itself; assign copes with that
  } else {
    p_ = new std::string(s);
  }
}

}  // namespace kelvane
