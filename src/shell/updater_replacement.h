#pragma once
// A new copy of the updater, with the files of its signature, taking the
// place of the old one. The old files are moved aside under names that no
// file has, and stay there until the new updater has started; until then
// every rename can be undone. No rename ever replaces a file, so a file the
// replacement did not move is never overwritten or removed.
#include <filesystem>
#include <utility>
#include <vector>

namespace kelvane {

// True when something has this name, a link that names nothing included.
bool NameTaken(const std::filesystem::path& p);

class UpdaterReplacement {
 public:
  using Move = std::pair<std::filesystem::path, std::filesystem::path>;  // from, to

  UpdaterReplacement() = default;
  UpdaterReplacement(const UpdaterReplacement&) = delete;
  UpdaterReplacement& operator=(const UpdaterReplacement&) = delete;
  ~UpdaterReplacement() { Undo(); }  // unless kept

  // Moves each `to` that exists aside, then each `from` to its `to`. False,
  // with everything put back, when a rename fails.
  bool Replace(const std::vector<Move>& moves);
  // Keeps the new files and removes the old ones moved aside.
  void Keep();
  // Puts every file back where it was, as far as the folder lets it.
  void Undo();

 private:
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  bool MoveAside(const std::filesystem::path& file);

  std::vector<Move> done_;                 // the renames so far
  std::vector<std::filesystem::path> aside_;  // the old files, where they are now
};

}  // namespace kelvane
