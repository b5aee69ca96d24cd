#include "shell/startup.h"

#include <filesystem>

#include "app/clear_animation.h"
#include "app/kelvane.h"
#include "model/selection.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "shell/about_window.h"
#include "shell/path_window.h"
#include "shell/project_file.h"
#include "shell/project_list.h"
#include "shell/project_name.h"
#include "shell/settings.h"
#include "shell/size_limits.h"
#include "shell/sprite_files.h"
#include "shell/updater_files.h"

namespace kelvane {

namespace {

// The settings toolbar's value buttons show the values just loaded.
void WriteSettingsToolTips(Kelvane& app) {
  const World& w = app.world;
  Toolbar& bar = app.ui.Toolbar2;
  bar.SetToolTip("gravity", "Gravity: " + app.Text(w.Gravity));
  bar.SetToolTip("friction", "Friction: " + app.Text(w.Friction));
  bar.SetToolTip("viscosity", "Viscosity: " + app.Text(w.Viscosity));
  bar.SetToolTip("wind", "Wind: " + app.Text(w.LeftWind));
  bar.SetToolTip("bounce", "Bounce: " + app.Text(w.Bounce));
  bar.SetToolTip("interval", "Interval: " + app.Text(w.TimeInterval));
  bar.SetToolTip("rate", "Rate: " + IntText(app.ui.Timer1.Interval));
  bar.SetToolTip("speed", "Animation: " + app.Text(w.DeltaAngle));
}

}  // namespace

bool IsIDE() { return false; }

void Form_Load(Kelvane& app) {
  Controls& ui = app.ui;
  MenuBar& menu = ui.menu;
  // 1. The size limits, from here to shut-down.
  if (!IsIDE()) app.HookInstalled = true;
  if (app.HookInstalled) InstallSizeLimits(app);
  // 2. Every path is formed from the program folder, so there is no
  // current folder to change.
  // 3. to 5. Empty tables, no selection, the start values.
  app.model = Model{};
  NoSelections(app.sel);
  app.run.TimeDirection = 1;
  app.run.RotationFactor = 1000.0f;
  app.run.PhaseGridStep = 22.5f;
  // 6. to 9. The sprites: list entries, pictures and thumbnails.
  LoadSprites(app);
  // 10. The user's settings; the geometry lays the window out.
  Settings(app, "get");
  // 11. and 12. The fireworks clock and the optional panels follow their marks.
  ui.timerFireWorks.Enabled = menu.mnuDisplayFireWorks.Checked;
  ui.Frame1.Visible = menu.mnuDisplayBrowser.Checked;
  ui.HScroll1.Visible = menu.mnuDisplayBrowser.Checked;
  ui.picPhase.Visible = menu.mnuDisplayAngleManager.Checked;
  // 13. A stored radius near the largest whole number must not overflow.
  app.run.PickRadius = Clamp32(static_cast<int64_t>(app.world.NodeRadius) + 30);
  // 14. to 16. The settings toolbar and the project list's colour.
  WriteSettingsToolTips(app);
  app.DisplayInitialNodeSettings(menu.mnuUseDirectional.Checked);
  ui.lstSaved.BackColor = ui.picS.BackColor;
  // 17. and 18. The files for the updater.
  WriteUpdaterFiles(app);
  // 19. Showing the window lays it out by the loaded marks.
  ui.frmMain.Show();
  // 20. and 21. The last project (or the first one), emptied again unless
  // "&AutoResume" is checked; its title and world values stay. A "resume"
  // that cannot be read is moved aside as it is opened (see OpenFile).
  LoadListOfFileNames(app, true);
  if (!menu.mnuAutoResume.Checked) ClearAnimation(app);
  // 22. and 23.
  app.DisplayScene(-1, -1);
  if (menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(0);
}

void Form_Unload(Kelvane& app) {
  // 1. No size limit while the settings and the model are written.
  if (app.HookInstalled) RemoveSizeLimits(app);
  // 2. to 4. A project folder that has gone missing is made again, so
  // that the model of this run is not lost. A "resume" that could not be
  // read, nor moved aside, is no file to save over.
  Settings(app, "save");
  std::error_code ec;
  std::filesystem::create_directories(ProjectFolder(app), ec);
  if (!app.ResumeUnreadable) SaveFile(app, kResumeProject);
  // 5. The small windows, About first.
  if (app.ui.frmAbout.Loaded) frmAbout_Form_Unload(app);
  if (app.ui.frmPath.Loaded) frmPath_Form_Unload(app);
}

}  // namespace kelvane
