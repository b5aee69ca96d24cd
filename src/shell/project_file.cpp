#include "shell/project_file.h"

#include <istream>

#include "app/kelvane.h"
#include "numbers/number_text.h"
#include "shell/product.h"
#include "shell/project_format.h"
#include "shell/project_name.h"
#include "shell/regular_file.h"
#include "shell/safe_file.h"

namespace kelvane {

namespace {

void Tell(Kelvane& app, const std::string& text) { app.platform.dialogs->MsgBox(text, vbExclamation, kAppTitle); }

std::string DamagedLinesText(const std::string& name, int64_t count) {
  return "The project \"" + name + "\" has " + IntText(count) + (count == 1 ? " damaged line" : " damaged lines") +
         ". " + (count == 1 ? "It was" : "They were") + " skipped; a damaged node or link became an unused slot.";
}

std::string TooDamagedText(const std::string& name, int64_t count) {
  return "The project \"" + name + "\" was not opened: it has more damaged lines than good ones (" + IntText(count) +
         " damaged lines before reading stopped).";
}

std::string OpenErrorText(const std::string& name, OpenError e) {
  if (e == OpenError::NotAFile)
    return "The project \"" + name + "\" could not be opened: \"zoo/" + name + ".bot\" is not a plain file.";
  return "The project \"" + name + "\" could not be opened.";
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
  UniqueFd fd;
  if (const OpenError e = OpenRegularFile(ProjectPath(app, FileName), fd); e != OpenError::None) {
    Tell(app, OpenErrorText(FileName, e));
    return;
  }
  FdReadBuffer buffer(fd.get());
  std::istream in(&buffer);
  ProjectReadResult result;
  try {
    result = ReadProject(app, in);
  } catch (const std::exception&) {
    // Out of memory: what was read so far stays.
    Tell(app, "The project \"" + FileName + "\" could not be read completely.");
    return;
  }
  if (!result.recognised && !buffer.Failed()) {
    app.platform.dialogs->MsgBox("Input file not recognized!", vbOKOnly, kAppTitle);
    return;
  }
  if (buffer.Failed())
    Tell(app, "The project \"" + FileName + "\" could not be read completely.");
  else if (result.tooDamaged)
    Tell(app, TooDamagedText(FileName, result.damagedLines));
  else if (result.damagedLines > 0)
    Tell(app, DamagedLinesText(FileName, result.damagedLines));
}

}  // namespace kelvane
