#include "app/kelvane.h"

#include "numbers/number_text.h"
#include "shell/project_list.h"

namespace kelvane {

Kelvane::Kelvane() { ui.lstSaved.Click = [this] { lstSaved_Click(*this); }; }

std::string Kelvane::Text(float v) const { return SingleText(v, DecimalSeparator); }

}  // namespace kelvane
