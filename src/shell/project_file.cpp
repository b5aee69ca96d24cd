#include "shell/project_file.h"

#include <fstream>

#include "app/kelvane.h"
#include "numbers/number_text.h"
#include "shell/product.h"
#include "shell/project_format.h"
#include "shell/project_name.h"
#include "shell/safe_file.h"

namespace kelvane {

namespace {

void Tell(Kelvane& app, const std::string& text) { app.platform.dialogs->MsgBox(text, vbExclamation, kAppTitle); }

std::string DamagedLinesText(const std::string& name, int64_t count) {
  return "The project \"" + name + "\" has " + IntText(count) + (count == 1 ? " damaged line" : " damaged lines") +
         ". " + (count == 1 ? "It was" : "They were") + " skipped; a damaged node or link became an unused slot.";
}

}  // namespace

bool SaveFile(Kelvane& app, const std::string& FileName) {
  if (const std::string problem = ProjectNameProblem(FileName); !problem.empty()) {
    Tell(app, problem);
    return false;
  }
  const auto path = ProjectPath(app, FileName);
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  const WriteError e = WriteFileSafely(path, [&app](std::ostream& out) { WriteProject(app, out); });
  if (e != WriteError::None) {
    Tell(app, "The project \"" + FileName + "\" could not be saved: " + WriteErrorText(e) + ".");
    return false;
  }
  if (!existed) app.ui.lstSaved.Items.push_back(FileName);
  return true;
}

void OpenFile(Kelvane& app, const std::string& FileName) {
  if (const std::string problem = ProjectNameProblem(FileName); !problem.empty()) {
    Tell(app, problem);
    return;
  }
  std::ifstream in(ProjectPath(app, FileName), std::ios::binary);
  if (!in) {
    Tell(app, "The project \"" + FileName + "\" could not be opened.");
    return;
  }
  ProjectReadResult result;
  try {
    result = ReadProject(app, in);
  } catch (const std::exception&) {
    // Out of memory on an absurd file: what was read so far stays.
    Tell(app, "The project \"" + FileName + "\" could not be read completely.");
    return;
  }
  if (!result.recognised) {
    app.platform.dialogs->MsgBox("Input file not recognized!", vbOKOnly, kAppTitle);
    return;
  }
  if (result.damagedLines > 0) Tell(app, DamagedLinesText(FileName, result.damagedLines));
}

}  // namespace kelvane
