/*
 * Builds one version line and puts it in both updater files, at the end of the first and as the
 * whole of the second.
 */
#include "shell/updater_files.h"

#include <filesystem>
#include <ostream>

#include "app/kelvane.h"
#include "numbers/number_text.h"
#include "shell/product.h"
#include "shell/safe_file.h"

namespace kelvane {

namespace fs = std::filesystem;

std::string VersionLine(const Kelvane& app) {
  std::error_code ec;
  // With an error code, a missing file does not throw; the returned size is then meaningless and
  // gives way to 0.
  const uintmax_t size = fs::file_size(app.ProgramFolder / kProgramFileName, ec);
  return VersionText() + "." + IntText(ec ? 0 : static_cast<int64_t>(size));
}

void WriteUpdaterFiles(const Kelvane& app) {
  WriteFileSafely(app.ProgramFolder / "vkupdate.dat",
                  [&app](std::ostream& out) { out << "Kelvane5\r\nKelvane5\r\n" << VersionLine(app); });
  WriteFileSafely(app.ProgramFolder / "kelvane5.ver", [&app](std::ostream& out) { out << VersionLine(app); });
}

}  // namespace kelvane
