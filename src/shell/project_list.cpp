#include "shell/project_list.h"

namespace kelvane {

void LoadListOfFileNames(Kelvane&, bool) {}
void lstSaved_Click(Kelvane&) {}
void lstSaved_KeyPress(Kelvane&, int&) {}

}  // namespace kelvane
