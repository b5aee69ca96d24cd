#pragma once
// The rule of the bulk commands of the Nodes and Links menus: with "Apply
// Changes Only to Selected Object" checked they change the object of the
// selection only (and nothing without a selection), otherwise every slot of
// the table from 1 to its upper bound, used or not.
#include <string>
#include <vector>

#include "model/tables.h"

namespace kelvane {

struct Kelvane;

enum class Scope {
  All,      // the option is unchecked: every slot
  Object,   // checked, something selected: the marked records
  Refused,  // checked, nothing selected: nothing
};

// Reads the option and, for the object, marks it (Res3) from the selection;
// when only a link is selected its first node becomes the selected node.
Scope ChooseScope(Kelvane& app);

// Applies change to every record of the scope, in slot order; slot 0 is
// never visited.
template <typename Table, typename Change>
void ForEachInScope(Scope scope, Table& table, Change change) {
  if (scope == Scope::Refused) return;
  const int32_t n = UBound(table);
  if (scope == Scope::All) {
    for (int32_t i = 1; i <= n; ++i) change(table[i]);
  } else {
    for (int32_t i = 1; i <= n; ++i)
      if (table[i].Res3) change(table[i]);
  }
}

// The command's report in status panel 5, by the option and the selection
// as they stand now: the whole-model message, the object message, or the
// refusal "Select a node to execute this command!" with a beep.
void ReportScope(Kelvane& app, const std::string& all, const std::string& object);

// ChooseScope, the change over one table, then the caller redraws and
// reports; returns the scope taken.
template <typename Table, typename Change>
Scope ApplyToScope(Kelvane& app, Table& table, Change change) {
  const Scope scope = ChooseScope(app);
  ForEachInScope(scope, table, change);
  return scope;
}

}  // namespace kelvane
