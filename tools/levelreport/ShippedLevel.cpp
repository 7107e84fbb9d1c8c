/*
 * Recognises shipped levels by folder and file name alone, without opening the files.
 * FindShippedLevels runs the entries of both level folders through ParseShippedLevel and sorts
 * what passes.
 */
#include "tools/levelreport/ShippedLevel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <string_view>
#include <tuple>

namespace levelreport {

namespace {

// The Troll files share the Classic naming with this world number.
constexpr int kTrollWorld = 100;
constexpr int kClassicWorlds = 8;
constexpr int kClassicLevelsPerWorld = 4;

// The whole text has to be a number: "", "2a" and a value too large for int give nothing. A minus
// sign is accepted, which is why callers also check for numbers below 1.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

bool ParseMaps(std::string_view name, ShippedLevel& level) {
  size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return false;  // a pipe room
  std::optional<int> world = WholeNumber(name.substr(0, underscore));
  std::optional<int> number = WholeNumber(name.substr(underscore + 1));
  if (!world || !number || *number < 1) return false;
  // Has to come before the range check below, which would refuse world 100. The world field keeps
  // its default of 0, and the level number has no upper limit here.
  if (*world == kTrollWorld) {
    level.mode = GameMode::Troll;
    level.level = *number;
    level.spec = "troll:" + std::to_string(*number);
    level.testName = "Troll" + std::to_string(*number);
    return true;
  }
  if (*world < 1 || *world > kClassicWorlds || *number > kClassicLevelsPerWorld) return false;
  level.mode = GameMode::Classic;
  level.world = *world;
  level.level = *number;
  level.spec = "classic:" + std::to_string(*world) + "-" + std::to_string(*number);
  level.testName = "Classic" + std::to_string(*world) + "_" + std::to_string(*number);
  return true;
}

}  // namespace

// The path needs its parent folder, since that name decides the mode; a bare "level2_1.json" is
// refused. The level's file may be set even when the result is false, so use it only after true.
bool ParseShippedLevel(const std::filesystem::path& file, ShippedLevel& level) {
  if (file.extension() != ".json") return false;
  std::string stem = file.stem().string();
  if (!stem.starts_with("level")) return false;
  std::string_view name = std::string_view(stem).substr(5);
  std::string folder = file.parent_path().filename().string();
  level.file = file;
  if (folder == "Maps") return ParseMaps(name, level);
  if (folder != "OtherMaps") return false;
  std::optional<int> number = WholeNumber(name);
  if (!number || *number < 1) return false;
  level.mode = GameMode::Modern;
  level.level = *number;
  level.spec = "modern:" + std::to_string(*number);
  level.testName = "Modern" + std::to_string(*number);
  return true;
}

std::vector<ShippedLevel> FindShippedLevels(const std::filesystem::path& assets) {
  std::vector<ShippedLevel> levels;
  for (const char* folder : {"Maps", "OtherMaps"}) {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty listing instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(assets / folder, error)) {
      ShippedLevel level;
      if (ParseShippedLevel(entry.path(), level)) levels.push_back(level);
    }
  }
  // Directory entries come in no fixed order. The order of the modes follows GameMode's
  // enumerators.
  std::sort(levels.begin(), levels.end(), [](const ShippedLevel& a, const ShippedLevel& b) {
    return std::tie(a.mode, a.world, a.level) < std::tie(b.mode, b.world, b.level);
  });
  return levels;
}

}  // namespace levelreport
