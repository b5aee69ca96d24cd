/*
 * Fills the project list from the folder and answers clicks and the Enter key in it. A click
 * clears the model, opens the chosen project into it and redraws; Enter saves the model under the
 * typed name and rebuilds the list. Opening and saving can themselves change the list's items, so
 * the handlers work on copies of its texts.
 */
#include "shell/project_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/clear_animation.h"
#include "app/count_panels.h"
#include "app/kelvane.h"
#include "model/selection.h"
#include "model/tables.h"
#include "shell/folder_listing.h"
#include "shell/name_order.h"
#include "shell/product.h"
#include "shell/project_file.h"
#include "shell/project_name.h"

namespace kelvane {

namespace {

// The names of the project files in the project folder. A name that could
// not be opened (see ProjectNameProblem) is not listed.
std::vector<std::string> ProjectNames(Kelvane& app) {
  FolderListing files = ListPlainFiles(ProjectFolder(app));
  if (files.unreadable)
    app.platform.dialogs->MsgBox("The project folder \"zoo\" could not be read, so its projects are not listed.",
                                 vbExclamation, kAppTitle);
  std::vector<std::string> names;
  for (std::string& file : files.names) {
    // The size test drops a file called just ".bot", which would give an empty name. The ending is
    // compared with case, so "a.BOT" is not listed.
    if (file.size() <= 4 || file.compare(file.size() - 4, 4, ".bot") != 0) continue;
    std::string name = file.substr(0, file.size() - 4);
    if (ProjectNameProblem(name).empty()) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), NameBefore);  // by the name, not by its file's name
  return names;
}

}  // namespace

void LoadListOfFileNames(Kelvane& app, bool UseResume) {
  ListBox& list = app.ui.lstSaved;
  list.Items.clear();
  list.ListIndex = -1;
  list.Text.clear();
  list.Items = ProjectNames(app);
  if (list.Items.empty()) {
    list.Text = "no file found";
    return;
  }
  if (!UseResume) return;
  const auto resume = std::find(list.Items.begin(), list.Items.end(), kResumeProject);
  // Without a "resume" the first project is selected; index 0 exists because an empty list has
  // returned above.
  list.SetListIndex(resume == list.Items.end() ? 0 : static_cast<int>(resume - list.Items.begin()));
}

void lstSaved_Click(Kelvane& app) {
  const ListBox& list = app.ui.lstSaved;
  const int i = list.ListIndex;
  const bool chosen = i >= 0 && i < list.ListCount();
  // A copy, because OpenFile may move "resume" aside and so erase this very item.
  const std::string name = chosen ? list.Items[i] : std::string();
  ClearAnimation(app);
  if (chosen) {
    OpenFile(app, name);
    ShowNodeCount(app);
    ShowLinkCount(app);
  }
  NoSelections(app.sel);
  app.DisplayScene(-1, -1);
}

void lstSaved_KeyPress(Kelvane& app, int& KeyAscii) {
  if (KeyAscii != 13) return;
  ListBox& list = app.ui.lstSaved;
  const std::string typed = list.Text;
  const size_t first = typed.find_first_not_of(' ');
  // "  my bot " has first = 2 and its last non-blank at 7, so 6 characters are kept: "my bot".
  const std::string trimmed =
      first == std::string::npos ? std::string() : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  SaveFile(app, trimmed);
  LoadListOfFileNames(app, false);
  // Loading the list cleared the edit text; it comes back as typed, even after a refused save, so
  // that it can be corrected.
  list.Text = typed;
}

}  // namespace kelvane
