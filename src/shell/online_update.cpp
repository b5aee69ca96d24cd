#include "shell/online_update.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "app/kelvane.h"

namespace kelvane {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Puts `update`, with the files of its signature, in the place of
// `updater`. The old files are moved aside first and put back when a later
// step fails, so that a working updater is there at every point.
bool ReplaceUpdater(SignatureCheck& check, const fs::path& update, const fs::path& updater) {
  std::vector<std::pair<fs::path, fs::path>> moves{{update, updater}};
  const std::vector<fs::path> from = check.Companions(update), to = check.Companions(updater);
  if (from.size() != to.size()) return false;
  for (size_t i = 0; i < from.size(); ++i) moves.emplace_back(from[i], to[i]);

  std::error_code ec;
  std::vector<std::pair<fs::path, fs::path>> done;  // the renames so far
  auto rename = [&](const fs::path& a, const fs::path& b) {
    fs::rename(a, b, ec);
    if (ec) return false;
    done.emplace_back(a, b);
    return true;
  };
  auto undo = [&] {
    for (auto it = done.rbegin(); it != done.rend(); ++it) fs::rename(it->second, it->first, ec);
    return false;
  };
  std::vector<fs::path> aside;
  for (const auto& [source, target] : moves) {
    if (!Exists(target)) continue;
    fs::path old = target;
    old += ".old";
    fs::remove(old, ec);  // left by an earlier attempt
    if (!rename(target, old)) return undo();
    aside.push_back(old);
  }
  for (const auto& [source, target] : moves)
    if (!Exists(source) || !rename(source, target)) return undo();
  for (const fs::path& old : aside) fs::remove(old, ec);
  return true;
}

// Steps 3 to 5: false on any failure, with nothing started.
bool HandOver(Kelvane& app) {
  std::error_code ec;
  const fs::path folder = fs::absolute(app.ProgramFolder, ec);
  if (ec) return false;
  // Absolute paths in the program folder: the system never searches for them.
  const fs::path update = folder / "Update.exe", updater = folder / "vkUpdate.exe";
  SignatureCheck& check = *app.platform.signatures;
  if (Exists(update)) {
    // Checked before anything is deleted or renamed.
    if (!check.Verify(update) || !Exists(updater)) return false;
    if (!ReplaceUpdater(check, update, updater)) return false;
  }
  if (!check.Verify(updater)) return false;  // right before it starts
  return app.platform.processes->Start(updater, folder);
}

}  // namespace

void mnuOnlineUpdate_Click(Kelvane& app) {
  Dialogs& dialogs = *app.platform.dialogs;
  if (dialogs.MsgBox("Kelvane will close to check for online updates!", vbOKCancel | vbInformation,
                     "Online Update") != vbOK)
    return;
  bool started = false;
  try {
    started = HandOver(app);
  } catch (const std::exception&) {
    started = false;
  }
  if (!started) {
    dialogs.MsgBox("Error updating Kelvane.  Close all programs and try again!", vbOKOnly, "vkUpdate");
    return;
  }
  app.ui.frmMain.Unload();  // the normal shut-down follows
}

}  // namespace kelvane
