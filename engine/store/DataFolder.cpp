/*
 * Picks the folder for the game's own data and tries to create it. An explicit choice bypasses the
 * environment entirely; otherwise the first usable candidate wins, and the temporary folder comes
 * last.
 */
#include "engine/store/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "pepperloft";

// An unset, empty or relative variable does not count (as the XDG rules say).
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  const fs::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

fs::path DefaultFolder() {
  if (const auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
    return *dataHome / kFolderName;
  }
  if (const auto home = AbsoluteFromEnvironment("HOME")) {
    // With HOME=/home/player this gives /home/player/.local/share/pepperloft.
    return *home / ".local" / "share" / kFolderName;
  }
  std::error_code error;
  const fs::path temporary = fs::temp_directory_path(error);
  Log::Warning("Data folder: no home folder; using the temporary folder");
  // The lookup fails, for instance, when TMPDIR names a folder that does not exist; /tmp is used
  // then.
  return (error ? fs::path("/tmp") : temporary) / kFolderName;
}

}  // namespace

fs::path DataFolder::Resolve(const std::optional<fs::path>& chosen) {
  const fs::path folder = chosen ? *chosen : DefaultFolder();
  std::error_code error;
  // Makes missing parents too, and a folder that already exists is not an error.
  fs::create_directories(folder, error);
  if (error)
    Log::Error("Data folder " + folder.string() + " cannot be created: " + error.message());
  return folder;
}

}  // namespace engine
