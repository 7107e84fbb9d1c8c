#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "game/GameMode.h"

/// What a `--level` value names: a shipped level by mode and number ("classic:2-1",
/// "troll:3", "modern:12") or a level file by its path ("classic:F.json", "modern:F.json").
struct LevelSpec {
  GameMode mode = GameMode::Classic;
  /// The Classic world (0 otherwise).
  int world = 0;
  /// The level within the world, or the Troll or Modern level's number.
  int level = 0;
  /// The file given by path; empty for a shipped level.
  std::filesystem::path path;

  /// Nothing when `text` has none of the shapes above (numbers start at 1).
  static std::optional<LevelSpec> Parse(std::string_view text);
  /// The file the level is read from: `path`, or the shipped file under `resourceRoot`.
  std::filesystem::path File(const std::filesystem::path& resourceRoot) const;
};
