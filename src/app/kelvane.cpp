#include "app/kelvane.h"

#include "numbers/number_text.h"

namespace kelvane {

std::string Kelvane::Text(float v) const { return SingleText(v, DecimalSeparator); }

}  // namespace kelvane
