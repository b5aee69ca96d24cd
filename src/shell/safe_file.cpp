#include "shell/safe_file.h"

#include <fstream>

namespace kelvane {

namespace fs = std::filesystem;

WriteError WriteFileSafely(const fs::path& target, const std::function<void(std::ostream&)>& write) {
  std::error_code ec;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return WriteError::NoFolder;
  const fs::file_status old = fs::status(target, ec);
  const bool replacing = fs::exists(old);
  if (replacing && !fs::is_regular_file(old)) return WriteError::NotAFile;
  // Renaming over a file needs no write permission on it; a file the user
  // made read-only must nevertheless keep its contents.
  if (replacing && (old.permissions() & fs::perms::owner_write) == fs::perms::none) return WriteError::ReadOnly;

  fs::path temp = target;
  temp += ".tmp";
  fs::remove(temp, ec);  // a leftover of an earlier failure, or a link that would lead elsewhere
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return WriteError::CannotCreate;
    bool ok = true;
    try {
      write(out);
      out.flush();
      ok = static_cast<bool>(out);
    } catch (const std::exception&) {
      ok = false;
    }
    out.close();
    if (!ok || out.fail()) {
      fs::remove(temp, ec);
      return WriteError::WriteFailed;
    }
  }
  if (replacing) fs::permissions(temp, old.permissions(), ec);
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return WriteError::CannotReplace;
  }
  return WriteError::None;
}

std::string WriteErrorText(WriteError e) {
  switch (e) {
    case WriteError::None: return "it was saved";
    case WriteError::NoFolder: return "its folder does not exist";
    case WriteError::NotAFile: return "a folder or device of that name is in the way";
    case WriteError::ReadOnly: return "the file is read-only";
    case WriteError::CannotCreate: return "a new file cannot be created in its folder";
    case WriteError::WriteFailed: return "writing failed (the disk may be full)";
    case WriteError::CannotReplace: return "the old file cannot be replaced";
  }
  return "";
}

}  // namespace kelvane
