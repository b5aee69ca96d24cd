#include "shell/about_window.h"

#include "app/kelvane.h"
#include "numbers/rounding.h"
#include "shell/product.h"

namespace kelvane {

std::string AboutStatusText() { return std::string(kAboutNotice) + "    Version: " + VersionText(); }

void mnuAbout_Click(Kelvane& app) {
  AboutWindow& about = app.ui.frmAbout;
  about.Loaded = true;
  frmAbout_Form_Load(app);
  about.window.Show();
}

void frmAbout_Form_Load(Kelvane& app) {
  const FormWindow& main = app.ui.frmMain;
  FormWindow& w = app.ui.frmAbout.window;
  // Outer sizes; no clamping to the screen, so it follows a main window
  // that stands partly off the screen.
  w.Top = sng((static_cast<double>(main.Height) - w.Height) / 2 + main.Top);
  w.Left = sng((static_cast<double>(main.Width) - w.Width) / 2 + main.Left);
  app.ui.frmAbout.lblStatus.Caption = AboutStatusText();
}

void frmAbout_Form_Unload(Kelvane& app) {
  app.ui.frmAbout.Loaded = false;
  app.ui.frmAbout.window.Visible = false;
}

}  // namespace kelvane
