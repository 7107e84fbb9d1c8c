#pragma once

#include <ctime>
#include <filesystem>
#include <optional>

namespace engine {

/// Moves a damaged store file out of the way, keeping it for inspection.
class DamagedFile {
 public:
  /// Renames `file` to `<file>.damaged-<unixTime>` (a counter is added if that name is taken)
  /// and its `-wal` and `-shm` companions alongside, so that a stale journal never meets a
  /// fresh database. Returns the new name of `file`, or nothing if it, or a companion that
  /// could not be removed either, stayed in place.
  static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                                       std::time_t unixTime);
};

}  // namespace engine
