/*
 * Carries out menu commands that ask for a value or a colour, or that reset or show values. A
 * typed answer goes from Ask through a parser and a range test, and only then into the world, so a
 * refused number leaves the old value in place. Commands that change what is drawn end with
 * DisplayScene, which runs even when the answer was cancelled or refused.
 */
#include "commands/value_dialogs.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/count_panels.h"
#include "app/kelvane.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

std::string Ask(Kelvane& app, const std::string& prompt, const std::string& title, const std::string& shown) {
  return app.platform.dialogs->InputBox(prompt, title, shown);
}

// A single-precision value asked for, set when the number typed passes the
// test; only the value stored is rounded to single.
template <typename Accept>
void AskSingle(Kelvane& app, float& value, const char* prompt, const char* title, Accept accept) {
  // The accept test sees the number as typed, in double precision, before sng narrows it. An empty
  // or unreadable answer gives no number and leaves value alone.
  const std::optional<double> v = NumberAnswer(Ask(app, prompt, title, app.Text(value)), app.DecimalSeparator);
  if (v && accept(*v)) value = sng(*v);
}

bool Any(double) { return true; }

void ChooseColor(Kelvane& app, int32_t& target) {
  const int32_t c = SelectColor(app);
  // -1 means the dialog was cancelled, so it must not be stored as a colour.
  if (c != -1) target = c;
  app.DisplayScene(-1, -1);
}

}  // namespace

int32_t SelectColor(Kelvane& app) { return app.platform.dialogs->SelectColor(); }

void mnuSetRadius_Click(Kelvane& app) {
  const std::string answer = Ask(app, "Enter node radius.", "Set Node Radius", IntText(app.world.NodeRadius));
  if (!answer.empty()) {
    // Beyond the 32-bit range the radius saturates, and so does the pick
    // radius that follows it.
    app.world.NodeRadius = ToLong(Val(answer, app.DecimalSeparator));
    // The sum is made in 64 bits because a radius of 2147483647 plus 30 would overflow 32 bits. A
    // radius of 10 gives a pick radius of 40.
    app.run.PickRadius = Clamp32(static_cast<int64_t>(app.world.NodeRadius) + 30);
  }
  app.DisplayScene(-1, -1);
}

void mnuDefaultK_Click(Kelvane& app) {
  AskSingle(app, app.world.DefaultLinkK, "Enter default spring constant.", "Default Spring Constant", Any);
}

void mnuDefaultForce_Click(Kelvane& app) {
  AskSingle(app, app.world.DefaultLinkForce, "Enter default link force.", "Default Link Force", Any);
}

void mnuGridSize_Click(Kelvane& app) {
  const std::optional<int32_t> v =
      GridSizeAnswer(Ask(app, "Enter grid size.", "Grid Size", app.Text(app.world.GridSize)), app.DecimalSeparator);
  // 50 is the smallest size taken; 49, zero and negative answers parse but are ignored.
  if (v && *v > 49) app.world.GridSize = static_cast<float>(*v);
  app.DisplayScene(-1, -1);
}

void mnuShooterVelocity_Click(Kelvane& app) {
  AskSingle(app, app.world.ShooterVelocity, "Enter shooter velocity.", "Set Shooter Velocity",
            [](double v) { return v > -30000 && v <= 30000; });
}

void mnuShooterDirection_Click(Kelvane& app) {
  // Shown in degrees with one decimal, stored in radians; the factors are
  // the program's own (not 180/pi), so confirming the shown value unchanged
  // moves the direction slightly.
  const std::string shown = OneDecimalText(app.world.ShooterDirection * 57.296, app.DecimalSeparator);
  const std::optional<double> v = NumberAnswer(
      Ask(app, "Enter shooter direction (0-360 degrees).", "Set Shooter Direction", shown), app.DecimalSeparator);
  // Typing 360 stores 6.282, which the next dialog shows as 359.9.
  if (v && *v >= 0 && *v <= 360) app.world.ShooterDirection = sng(*v * 0.01745);
}

void mnuSetTitle_Click(Kelvane& app) {
  // Cancel gives an empty title too. Line breaks and the file's separator in
  // a title are made harmless by the project file writer.
  const std::string& title = app.run.ProjectTitle;
  app.run.ProjectTitle = Ask(app, "Enter project title.", title.empty() ? "Set Project Title" : title, title);
  app.DisplayScene(-1, -1);
}

void mnuLineColor_Click(Kelvane& app) { ChooseColor(app, app.world.LinkColor); }
void mnuNodeColor_Click(Kelvane& app) { ChooseColor(app, app.world.NodeColor); }

void mnuBackgroundColor_Click(Kelvane& app) {
  const int32_t c = SelectColor(app);
  if (c != -1) {
    app.ui.picS.BackColor = c;
    // The project list takes the same background as the drawing area, so both are set together.
    app.ui.lstSaved.BackColor = app.ui.picS.BackColor;
  }
  app.DisplayScene(-1, -1);
}

// Resets the seven world values and the clock that the settings toolbar edits. Default link
// values, colours, grid size and radius stay as they are.
void mnuResetGlobal_Click(Kelvane& app) {
  World& w = app.world;
  w.Gravity = 1;
  w.Friction = 0.5f;
  w.Viscosity = 0;
  w.LeftWind = 0;
  w.Bounce = 0.5f;
  w.TimeInterval = 20;
  // The clock's interval is separate from TimeInterval and has to be reset as well.
  app.ui.Timer1.Interval = 20;
  w.DeltaAngle = 1.0f;
  app.DisplayScene(-1, -1);
}

void mnuSetZero_Click(Kelvane& app) {
  // The time is cleared before the calls below, so neither can still find the old one.
  app.run.AnimationTime = 0;
  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(0);
  ShowAnimationTime(app);
}

void mnuShowModel_Click(Kelvane& app) {
  const Model& m = app.model;
  const std::string title = app.run.ProjectTitle.empty() ? "<no title>" : app.run.ProjectTitle;
  const std::string text = title + "\r\n\r\nNodes: " + IntText(UBound(m.Nodes)) + "\r\nUsed Nodes: " +
                           IntText(UsedNodes(m)) + "\r\n\r\nLinks: " + IntText(UBound(m.Links)) +
                           "\r\nUsed Links: " + IntText(UsedLinks(m));
  app.platform.dialogs->MsgBox(text, vbOKOnly, "Model Information");
}

// Rewrites the answer into the plain form from_chars reads, then converts, rounds and range-checks
// it. With "," as the decimal separator, "1.234,6" becomes "1234.6" and gives 1235.
std::optional<int32_t> GridSizeAnswer(std::string_view answer, char decimalSeparator) {
  const char group = decimalSeparator == ',' ? '.' : ',';
  std::string s;
  bool seenDecimal = false, digitBefore = false;
  size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (i < answer.size() && blank(answer[i])) ++i;
  size_t end = answer.size();
  while (end > i && blank(answer[end - 1])) --end;
  for (; i < end; ++i) {
    const char c = answer[i];
    if (c >= '0' && c <= '9') {
      s += c;
      digitBefore = true;
    } else if (c == group && !seenDecimal && digitBefore) {
      continue;  // digit grouping of the whole part
    } else if (c == decimalSeparator && !seenDecimal) {
      seenDecimal = true;
      s += '.';
    } else if ((c == '+' || c == '-') && (s.empty() || s.back() == 'e')) {
      // from_chars takes no leading plus, so a plus is dropped and only a minus is copied.
      if (c == '-') s += c;
    } else if ((c == 'E' || c == 'e') && digitBefore) {
      s += 'e';
      seenDecimal = true;  // no separator in the exponent
    } else {
      return std::nullopt;
    }
  }
  double v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be consumed: "1e" stops before the "e" and is refused. Too large an
  // exponent, as in "1e999", sets ec.
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  const double r = std::nearbyint(v);
  // Testing after rounding lets 32767.4 through as 32767 and refuses 32767.5, which rounds to
  // 32768.
  if (!(r >= -32768 && r <= 32767)) return std::nullopt;
  return static_cast<int32_t>(r);
}

}  // namespace kelvane
