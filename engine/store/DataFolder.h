#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// Where the game keeps what it writes (the preference store, logs, schedules).
class DataFolder {
 public:
  /// `chosen` when given (the `--data DIR` option), else `$XDG_DATA_HOME/pepperloft` when that
  /// variable holds an absolute path, else `~/.local/share/pepperloft` (the system's temporary
  /// folder stands in for a missing home). The folder is created if missing; a failure is
  /// logged and the path returned anyway (the store then keeps values in memory).
  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& chosen);
};

}  // namespace engine
