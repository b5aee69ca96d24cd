#pragma once
// The user's preferences in the settings store: read at start-up, written
// at shut-down, 54 keys in a fixed order.
#include <string>

namespace kelvane {

struct Kelvane;

// "get" (exactly) loads every key into its target; any other task saves.
// A missing key, and a stored text that does not convert or lies outside
// what its target accepts, gives the key's default; a window stored wholly
// off the screens opens at the default place. Saving says so once when the
// store cannot keep what it was given.
void Settings(Kelvane& app, const std::string& Task);

}  // namespace kelvane
