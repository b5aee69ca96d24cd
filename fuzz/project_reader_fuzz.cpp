// Feeds arbitrary bytes to the project file reader. Whatever the input, the
// reader must not crash, leak or read out of bounds, must leave both tables
// with their slot 0 (a file it refuses as too damaged leaves them as they
// were), and what it read must be written and read again without a damaged
// line and without a change.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/kelvane.h"
#include "shell/project_format.h"

namespace {

std::string Written(const kelvane::Kelvane& app) {
  std::ostringstream out;
  kelvane::WriteProject(app, out);
  return out.str();
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelvane::Kelvane app;
  app.ui.lstSprites.Items = {"<none>", "a.png"};
  // The first byte also decides the window option, so that path is fuzzed too.
  app.ui.menu.mnuAutoWindowSize.Checked = size > 0 && (data[0] & 1);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const kelvane::ProjectReadResult r = kelvane::ReadProject(app, in);
  Check(!app.model.Nodes.empty() && !app.model.Links.empty());
  Check(app.model.Nodes[0] == kelvane::NodeRecord{} && app.model.Links[0] == kelvane::LinkRecord{});
  if (!r.recognised) return 0;
  // A refused file leaves the fresh model as it was.
  if (r.tooDamaged) Check(app.model.Nodes.size() == 1 && app.model.Links.size() == 1 && app.run.ProjectTitle.empty());

  const std::string first = Written(app);
  kelvane::Kelvane again;
  again.ui.lstSprites.Items = app.ui.lstSprites.Items;
  // The global line stores the drawing area's size, which the window option
  // may have changed while reading (the resize lays the window out again).
  again.ui.picS.Width = app.ui.picS.Width;
  again.ui.picS.Height = app.ui.picS.Height;
  std::istringstream in2(first);
  const kelvane::ProjectReadResult r2 = kelvane::ReadProject(again, in2);
  Check(r2.recognised && r2.damagedLines == 0);
  Check(Written(again) == first);
  return 0;
}
