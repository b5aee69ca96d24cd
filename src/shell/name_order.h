#pragma once
// The order in which file names are listed: by name without regard to
// letter case, so that every file system gives the same order; names equal
// but for case keep a fixed order too.
#include <string>

namespace kelvane {

bool NameBefore(const std::string& a, const std::string& b);

}  // namespace kelvane
