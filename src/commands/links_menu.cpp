/*
 * Runs the bulk edits on links, over one object or the whole table as the shared scope helpers
 * decide. Most handlers give EditLinks a small change function and two report texts, one for each
 * scope. The "set to value" commands go through SetLinksToValue, which asks for a number before it
 * calls EditLinks. Removal takes its own path because it must also drop the link selection.
 */
#include "commands/links_menu.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/kelvane.h"
#include "commands/object_or_all.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

void RedrawPhaseManagerWhenShown(Kelvane& app) {
  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
}

// A link edit: the change over the scope, the phase angle manager when it
// is shown (unless the command leaves it), the scene, the report.
template <typename Change>
void EditLinks(Kelvane& app, Change change, const std::string& all, const std::string& object,
               bool phaseManager = true) {
  // The change comes before both drawings, so they show the new values.
  ApplyToScope(app, app.model.Links, change);
  if (phaseManager) RedrawPhaseManagerWhenShown(app);
  app.DisplayScene(-1, -1);
  ReportScope(app, all, object);
}

// "Set Link k's/f's to Specific Value": asks first, then sets the field of
// the scope to the answer as a single; the report shows the number read,
// before its rounding. An empty answer, or one not finite in single
// precision, ends the command.
void SetLinksToValue(Kelvane& app, float LinkRecord::*field, const char* prompt, const char* title, float shown,
                     const std::string& what) {
  const std::string answer = app.platform.dialogs->InputBox(prompt, title, app.Text(shown));
  const std::optional<double> v = NumberAnswer(answer, app.DecimalSeparator);
  if (!v) return;
  // The text is made from the double, before narrowing: an answer of 16777217 is reported as such,
  // while the links store 16777216, the nearest single.
  const std::string t = DoubleText(*v, app.DecimalSeparator);
  const float value = sng(*v);
  // The member pointer says which field to write, so k and Force share this code.
  EditLinks(app, [field, value](LinkRef l) { l.Field(field) = value; }, "All link " + what + " set to " + t + " !",
            "Object link " + what + " set to " + t + " !");
}

}  // namespace

float Doubled(float v) {
  const float d = v + v;
  // Only an overflow from a finite value is capped: 2e38 doubled exceeds the limit of about 3.4e38
  // and gives the largest float, and -2e38 gives its negative. An input that is already infinite
  // or NaN passes through.
  if (std::isinf(d) && std::isfinite(v)) return std::copysign(std::numeric_limits<float>::max(), v);
  return d;
}

void mnuRemoveLinks_Click(Kelvane& app) {
  // Links are marked unused, not erased, so the other links keep their indices.
  ApplyToScope(app, app.model.Links, [](LinkRef l) { l.Used = false; });
  // Reports while the selection is still set; the next two lines clear it.
  ReportScope(app, "All links removed!", "Object links removed!");
  // Both indices could otherwise still point at a link that was just removed.
  app.sel.iSelLink = -1;
  app.sel.iOverLink = -1;
  RedrawPhaseManagerWhenShown(app);
  app.DisplayScene(-1, -1);
}

void mnuClearAnimators_Click(Kelvane& app) {
  EditLinks(app, [](LinkRef l) { l.Animator = false; }, "All link animators reset!", "Object link animators reset!");
}

void mnuResetK_Click(Kelvane& app) {
  const float k = app.world.DefaultLinkK;
  // The report text and the edit use the same copy of the default, so they cannot disagree.
  const std::string d = app.Text(k);
  EditLinks(app, [k](LinkRef l) { l.k = k; }, "All link k's reset to " + d + " !",
            "Object link k's reset to " + d + " !");
}

void mnuResetAngle_Click(Kelvane& app) {
  EditLinks(app, [](LinkRef l) { l.Angle = 0; }, "All link phase angles set to 0!",
            "Object link phase angles set to 0!");
}

void mnuResetForce_Click(Kelvane& app) {
  const float f = app.world.DefaultLinkForce;
  const std::string d = app.Text(f);
  EditLinks(app, [f](LinkRef l) { l.Force = f; }, "All link animator forces reset to " + d + " !",
            "Object link animator forces reset to " + d + " !");
}

void mnuResetBarriers_Click(Kelvane& app) {
  EditLinks(app, [](LinkRef l) { l.Barrier = false; }, "All link barriers reset!", "Object link barriers reset!");
}

void mnuDoubleK_Click(Kelvane& app) {
  EditLinks(app, [](LinkRef l) { l.k = Doubled(l.k); }, "All link k's doubled!", "Object link k's doubled!");
}

void mnuHalfK_Click(Kelvane& app) {
  // Halving cannot overflow, so it needs no cap as in Doubled. Repeated often enough it reaches
  // zero, and doubling cannot bring a value back from there.
  EditLinks(app, [](LinkRef l) { l.k = l.k / 2; }, "All link k's halved!", "Object link k's halved!");
}

void mnuDoubleF_Click(Kelvane& app) {
  // The false at the end skips the phase angle manager, so its picture is not redrawn by this
  // command.
  EditLinks(app, [](LinkRef l) { l.Force = Doubled(l.Force); }, "All link animator forces doubled!",
            "Object link animator forces doubled!", false);
}

void mnuHalveF_Click(Kelvane& app) {
  EditLinks(app, [](LinkRef l) { l.Force = l.Force / 2; }, "All link animator forces halved!",
            "Object link animator forces halved!");
}

void mnuSetLinkK_Click(Kelvane& app) {
  SetLinksToValue(app, &LinkRecord::k, "Enter value for link k's:", "Set All Link k's", app.world.DefaultLinkK, "k's");
}

void mnuSetLinkF_Click(Kelvane& app) {
  SetLinksToValue(app, &LinkRecord::Force, "Enter value for link f's:", "Set All link f's", app.world.DefaultLinkForce,
                  "f's");
}

// Each of the five edits applies its change, redraws and reports by itself. None of them touches
// the selection, so they all work on the same scope, and the combined report comes last.
void mnuResetAllLinks_Click(Kelvane& app) {
  mnuClearAnimators_Click(app);
  mnuResetK_Click(app);
  mnuResetAngle_Click(app);
  mnuResetForce_Click(app);
  mnuResetBarriers_Click(app);
  ReportScope(app, "All link properties reset!", "Object link properties reset!");
}

}  // namespace kelvane
