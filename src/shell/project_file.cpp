/*
 * Saves the model to a project file and opens one, turning failures into messages for the user.
 * Both directions check the name before it becomes a path; saving then passes WriteProject to
 * WriteFileSafely, while opening runs ReadProject over a file buffer and sums up the outcome in a
 * Reading. OpenFile shows that outcome and treats "resume" apart: ResumeUnreadable records that
 * its file could be neither read nor moved aside, until a later save or open of "resume" resets
 * it.
 */
#include "shell/project_file.h"

#include <istream>
#include <optional>

#include "app/kelvane.h"
#include "numbers/number_text.h"
#include "shell/product.h"
#include "shell/project_aside.h"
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

// The count stops where reading stopped: after 40 good records, the 101st damaged line ends it,
// and 101 is shown.
std::string TooDamagedText(const std::string& name, int64_t count) {
  return "The project \"" + name + "\" was not opened: it has more damaged lines than good ones (" + IntText(count) +
         " damaged lines before reading stopped).";
}

std::string OpenErrorText(const std::string& name, OpenError e) {
  if (e == OpenError::NotAFile)
    return "The project \"" + name + "\" could not be opened: \"zoo/" + name + ".bot\" is not a plain file.";
  return "The project \"" + name + "\" could not be opened.";
}

// What reading a project file came to.
struct Reading {
  std::string message;  // for the user; empty when all went well
  int style = vbExclamation;
  // The file is there, but the model does not hold what it holds: it was
  // refused, not recognised, could not be opened or was read only in part.
  bool unread = false;
};

Reading ReadProjectFile(Kelvane& app, const std::string& FileName) {
  UniqueFd fd;
  if (const OpenError e = OpenRegularFile(ProjectPath(app, FileName), fd); e != OpenError::None)
    return {OpenErrorText(FileName, e), vbExclamation, e == OpenError::CannotOpen};
  const std::string partly = "The project \"" + FileName + "\" could not be read completely.";
  FdReadBuffer buffer(fd.get());
  std::istream in(&buffer);
  ProjectReadResult result;
  try {
    result = ReadProject(app, in);
  } catch (const std::exception&) {
    return {partly, vbExclamation, true};  // out of memory: what was read so far stays
  }
  // To the stream a read error looks like the end of the file, so this is asked before the result
  // is judged; a broken read could otherwise pass for a short project.
  if (buffer.Failed()) return {partly, vbExclamation, true};
  if (!result.recognised) return {"Input file not recognized!", vbOKOnly, true};
  if (result.tooDamaged) return {TooDamagedText(FileName, result.damagedLines), vbExclamation, true};
  // Here unread stays false: the model holds the remaining lines, so a "resume" with a few damaged
  // lines is not moved aside.
  if (result.damagedLines > 0) return {DamagedLinesText(FileName, result.damagedLines)};
  return {};
}

}  // namespace

bool SaveFile(Kelvane& app, const std::string& FileName) {
  if (const std::string problem = ProjectNameProblem(FileName); !problem.empty()) {
    Tell(app, problem);
    return false;
  }
  const auto path = ProjectPath(app, FileName);
  std::error_code ec;
  // Asked before writing, since after a successful write the file is there in either case.
  const bool existed = std::filesystem::exists(path, ec);
  const WriteError e = WriteFileSafely(path, [&app](std::ostream& out) { WriteProject(app, out); });
  if (e != WriteError::None) {
    Tell(app, "The project \"" + FileName + "\" could not be saved: " + WriteErrorText(e) + ".");
    return false;
  }
  // A new name goes to the end of the list, not to its sorted place; lstSaved_KeyPress rebuilds
  // the list afterwards.
  if (!existed) app.ui.lstSaved.Items.push_back(FileName);
  if (FileName == kResumeProject) app.ResumeUnreadable = false;
  return true;
}

void OpenFile(Kelvane& app, const std::string& FileName) {
  if (const std::string problem = ProjectNameProblem(FileName); !problem.empty()) {
    Tell(app, problem);
    return;
  }
  const Reading r = ReadProjectFile(app, FileName);
  const bool resume = FileName == kResumeProject;
  // The flag tells of the latest attempt only, so an earlier failure must not outlast a good read.
  if (resume) app.ResumeUnreadable = false;
  if (!resume || !r.unread) {
    if (!r.message.empty()) app.platform.dialogs->MsgBox(r.message, r.style, kAppTitle);
    return;
  }
  // Shut-down saves "resume" without asking: a file under that name that
  // could not be read is moved aside first, so that its bytes stay.
  const std::optional<std::string> moved = MoveProjectAside(app, FileName);
  app.ResumeUnreadable = !moved;
  const std::string kept = moved ? "Its file is kept unchanged as the project \"" + *moved + "\"."
                                 : "Its file could not be moved aside, so it is kept unchanged and the model is not "
                                   "saved as \"" + FileName + "\" when Kelvane closes.";
  // An unrecognised file comes with vbOKOnly and keeps its own box, so what became of the file
  // follows in a second one.
  if (r.style == vbExclamation) {
    Tell(app, r.message + " " + kept);
  } else {
    app.platform.dialogs->MsgBox(r.message, r.style, kAppTitle);
    Tell(app, "The project \"" + FileName + "\" could not be read. " + kept);
  }
}

}  // namespace kelvane
