/*
 * Turns a level argument into a mode with either numbers or a path, and later into the file to
 * open. Parse cuts the text at the first colon, and the mode then decides which forms the rest may
 * take; a bad part gives nullopt, not a half-filled spec. File tells the two kinds apart by
 * whether path is empty.
 */
#include "scene/LevelSpec.h"

#include <charconv>
#include <string>

#include "level/GameMap.h"

namespace {

constexpr std::string_view kFileSuffix = ".json";

// The whole text must be a number: from_chars stops at the first stray character, so "12a" fails
// the end test; "0", "-3" and values too large for int are refused too.
std::optional<int> PositiveNumber(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value < 1) {
    return std::nullopt;
  }
  return value;
}

std::optional<GameMode> ModeNamed(std::string_view name) {
  for (GameMode mode : {GameMode::Classic, GameMode::Troll, GameMode::Modern}) {
    if (name == GameModeName(mode)) return mode;
  }
  return std::nullopt;
}

}  // namespace

std::optional<LevelSpec> LevelSpec::Parse(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<GameMode> mode = ModeNamed(text.substr(0, colon));
  const std::string_view which = text.substr(colon + 1);
  if (!mode) return std::nullopt;
  LevelSpec spec;
  spec.mode = *mode;
  // The strict size test keeps a bare ".json" from counting as a file; it then fails as a number.
  if (which.size() > kFileSuffix.size() && which.ends_with(kFileSuffix)) {
    // Troll levels are played from the list only.
    if (*mode == GameMode::Troll) return std::nullopt;
    spec.path = std::filesystem::path(which);
    return spec;
  }
  if (*mode != GameMode::Classic) {
    const std::optional<int> level = PositiveNumber(which);
    if (!level) return std::nullopt;
    spec.level = *level;
    return spec;
  }
  // "2-1" gives world 2, level 1; "1-2-3" fails because "2-3" is not a number.
  const size_t dash = which.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<int> world = PositiveNumber(which.substr(0, dash));
  const std::optional<int> level = PositiveNumber(which.substr(dash + 1));
  if (!world || !level) return std::nullopt;
  spec.world = *world;
  spec.level = *level;
  return spec;
}

std::filesystem::path LevelSpec::File(const std::filesystem::path& resourceRoot) const {
  if (!path.empty()) return path;
  std::string name;
  switch (mode) {
    case GameMode::Classic:
      name = GameMap::ClassicLevelName(world, level);
      break;
    case GameMode::Troll:
      name = GameMap::TrollLevelName(level);
      break;
    case GameMode::Modern:
      name = GameMap::ModernLevelName(level);
      break;
  }
  return resourceRoot / (name + std::string(kFileSuffix));
}
