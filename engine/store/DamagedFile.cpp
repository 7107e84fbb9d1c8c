/*
 * Gives a store file and its journal companions a new shared name, leaving the old path free. The
 * name is settled before anything moves, and the main file goes first: if that rename fails, the
 * companions have not been touched.
 */
#include "engine/store/DamagedFile.h"

#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  return fs::path(file.native() + suffix);
}

bool Occupied(const fs::path& path) {
  std::error_code error;
  // Looks at a link itself, not its target, so a dangling link also counts as taken.
  return fs::exists(fs::symlink_status(path, error));
}

// The first free name among <file>.damaged-<time>, <file>.damaged-<time>-2, ...
fs::path FreeNameFor(const fs::path& file, std::time_t unixTime) {
  const std::string stem = ".damaged-" + std::to_string(unixTime);
  for (int attempt = 1;; ++attempt) {
    const std::string suffix = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
    const fs::path candidate = WithSuffix(file, suffix);
    bool taken = Occupied(candidate);
    for (const char* companion : kCompanions) {
      // A leftover companion alone rules a name out, since renaming onto it would replace it.
      taken = taken || Occupied(WithSuffix(candidate, companion));
    }
    if (!taken) return candidate;
  }
}

}  // namespace

std::optional<fs::path> DamagedFile::SetAside(const fs::path& file, std::time_t unixTime) {
  const fs::path target = FreeNameFor(file, unixTime);
  std::error_code error;
  fs::rename(file, target, error);
  if (error) return std::nullopt;
  for (const char* companion : kCompanions) {
    const fs::path from = WithSuffix(file, companion);
    if (!Occupied(from)) continue;
    fs::rename(from, WithSuffix(target, companion), error);
    // A journal left beside a fresh file would be replayed into it: better gone than kept.
    if (error) fs::remove(from, error);
    // Asks the disk, not `error`: a companion that could not be renamed but was removed is no
    // failure.
    if (Occupied(from)) return std::nullopt;
  }
  return target;
}

}  // namespace engine
