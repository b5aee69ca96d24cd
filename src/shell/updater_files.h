#pragma once
// The two small files that start-up writes for the external updater: the
// updater data file "vkupdate.dat" and the version file "kelvane5.ver".
#include <string>

namespace kelvane {

struct Kelvane;

// The program's own file in the program folder.
inline constexpr const char* kProgramFileName =
#ifdef _WIN32
    "kelvane5.exe";
#else
    "kelvane5";
#endif

// The version's three numbers and the length in bytes of the program file,
// joined by ".": "5.5.282.675840". The length is 0 when the program file
// cannot be found.
std::string VersionLine(const Kelvane& app);

// Writes both files anew. A file that cannot be written is left as it was:
// the updater then finds no news, and the program goes on.
void WriteUpdaterFiles(const Kelvane& app);

}  // namespace kelvane
