#include "shell/online_update.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/kelvane.h"
#include "shell/private_copy.h"
#include "shell/updater_replacement.h"

namespace kelvane {

namespace fs = std::filesystem;

namespace {

// `update` with the files of its signature, each to its place as `updater`.
std::optional<std::vector<UpdaterReplacement::Move>> Moves(SignatureCheck& check, const fs::path& update,
                                                           const fs::path& updater) {
  std::vector<UpdaterReplacement::Move> moves{{update, updater}};
  const std::vector<fs::path> from = check.Companions(update), to = check.Companions(updater);
  if (from.size() != to.size()) return std::nullopt;
  for (size_t i = 0; i < from.size(); ++i) moves.emplace_back(from[i], to[i]);
  return moves;
}

// Steps 3 to 5: false on any failure, with nothing started and every file
// where it was.
bool HandOver(Kelvane& app) {
  std::error_code ec;
  const fs::path folder = fs::absolute(app.ProgramFolder, ec);
  if (ec) return false;
  // Absolute paths in the program folder: the system never searches for them.
  const fs::path update = folder / "Update.exe", updater = folder / "vkUpdate.exe";
  SignatureCheck& check = *app.platform.signatures;
  UpdaterReplacement replacement;  // undone unless the new updater starts
  if (NameTaken(update)) {
    // Checked before anything is renamed.
    if (!check.Verify(update) || !NameTaken(updater)) return false;
    const auto moves = Moves(check, update, updater);
    if (!moves || !replacement.Replace(*moves)) return false;
  }
  // What starts is a copy of the very bytes checked here: the file in the
  // program folder may be another one by the time the system opens it.
  const std::optional<std::string> bytes = check.SignedBytes(updater);
  if (!bytes) return false;
  const std::optional<fs::path> copy = WritePrivateCopy(*bytes, updater.filename().string());
  if (!copy) return false;
  if (!app.platform.processes->Start(*copy, folder)) {
    RemovePrivateCopy(*copy);
    return false;
  }
  replacement.Keep();
  return true;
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
