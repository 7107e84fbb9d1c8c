#include "tools/levelreport/LevelStats.h"

#include <algorithm>
#include <string>
#include <vector>

#include "level/LevelCodes.h"

namespace levelreport {

namespace {

// Pixels per cell in the two dialects.
constexpr double kClassicCell = 56;
constexpr double kModernCell = 32;
// Solid ground whose top lies in the map's first rows is a ceiling (or what hangs from it), not
// floor: it does not close a gap under it.
constexpr double kCeilingRows = 3;

// Weights of the difficulty figure.
constexpr double kHazardWeight = 1.5;
constexpr double kGapWeight = 2;
constexpr double kBossWeight = 5;
constexpr double kPerColumns = 100;

double Number(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return std::stod(value.get<std::string>());
  return 0;
}

std::string Text(const nlohmann::json& object, const char* property) {
  const nlohmann::json& properties = object.value("properties", nlohmann::json::object());
  if (!properties.is_object() || !properties.contains(property)) return "";
  const nlohmann::json& value = properties[property];
  return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Marks the columns a box from pixel x to x + width covers.
void Cover(std::vector<bool>& ground, double x, double width, double cell) {
  int first = std::max(0, static_cast<int>(x / cell));
  int last =
      std::min(static_cast<int>(ground.size()) - 1, static_cast<int>((x + width) / cell) - 1);
  for (int column = first; column <= last; ++column) ground[column] = true;
}

void CountGaps(const std::vector<bool>& ground, LevelStats& stats) {
  int run = 0;
  for (size_t column = 0; column <= ground.size(); ++column) {
    if (column < ground.size() && !ground[column]) {
      ++run;
      continue;
    }
    if (run > 0) {
      ++stats.gaps;
      stats.widestGap = std::max(stats.widestGap, run);
    }
    run = 0;
  }
}

bool IsPipeRoom(std::string target) {
  if (target.find('_') != std::string::npos) return false;
  if (target.starts_with("level")) target = target.substr(5);
  return target.size() == 3;
}

void CountClassicItem(int code, LevelStats& stats) {
  using namespace LevelCodes;
  switch (code) {
    case kGun:
    case kFireUpDown:
    case kBayChong:
    case kGunBullet:
    case kFireRotate:
      ++stats.hazards;
      break;
    case kCoinBoxHidden:
    case kHiddenCoinBox:
    case kMushroomLiveHiddenNormalBox:
    case kStarBox:
    case kMushroomLiveHiddenBox:
    case kMushroomHiddenBox:
      ++stats.hidden;
      break;
    default:
      break;
  }
}

void CountClassicMonster(int code, LevelStats& stats) {
  using namespace LevelCodes;
  switch (code) {
    case kBoss:
      stats.boss = true;
      ++stats.enemies;
      break;
    case kFlyingSpawner:
    case kMonster1:
    case kMonster7:
    case kMonster4:
    case kMonster2:
    case kMonster3:
    case kMonster6:
    case kFishSpawner:
      ++stats.enemies;
      break;
    default:
      break;
  }
}

void MeasureClassic(const nlohmann::json& layer, std::vector<bool>& ground, LevelStats& stats) {
  const std::string name = layer.value("name", "");
  if (name == LevelCodes::kItemLayer || name == LevelCodes::kMonsterLayer) {
    for (const nlohmann::json& id : layer.value("data", nlohmann::json::array())) {
      int code = id.is_number_integer() ? id.get<int>() : 0;
      if (name == LevelCodes::kItemLayer) {
        CountClassicItem(code, stats);
      } else {
        CountClassicMonster(code, stats);
      }
    }
  } else if (name == LevelCodes::kColliderLayer) {
    for (const nlohmann::json& object : layer.value("objects", nlohmann::json::array())) {
      if (!object.contains("polygon")) continue;
      double low = 0;
      double high = 0;
      double top = 0;
      for (const nlohmann::json& point : object["polygon"]) {
        low = std::min(low, Number(point["x"]));
        high = std::max(high, Number(point["x"]));
        top = std::min(top, Number(point["y"]));
      }
      if (Number(object["y"]) + top < kCeilingRows * kClassicCell) continue;
      Cover(ground, Number(object["x"]) + low, high - low, kClassicCell);
    }
  } else if (name == LevelCodes::kPipeLayer) {
    for (const nlohmann::json& object : layer.value("objects", nlohmann::json::array())) {
      std::string target = Text(object, "Level");
      if (target.find("toi_") == std::string::npos) continue;
      target = target.substr(target.find("toi_") + 4);
      if (IsPipeRoom(target)) ++stats.hidden;
    }
  }
}

void MeasureModern(const nlohmann::json& layer, std::vector<bool>& ground, LevelStats& stats) {
  const std::string name = layer.value("name", "");
  const nlohmann::json objects = layer.value("objects", nlohmann::json::array());
  if (name == LevelCodes::kPhysicsLayer) {
    for (const nlohmann::json& box : objects) {
      if (Number(box["y"]) < kCeilingRows * kModernCell) continue;
      Cover(ground, Number(box["x"]), Number(box.value("width", nlohmann::json(0))), kModernCell);
    }
  } else if (name == LevelCodes::kTrapLayer) {
    stats.hazards += static_cast<int>(objects.size());
  } else if (name == LevelCodes::kHiddenBlocksLayer) {
    stats.hidden += static_cast<int>(objects.size());
  } else if (name == LevelCodes::kHiddenBonusLevelLayer && !objects.empty()) {
    ++stats.hidden;
  } else if (name == LevelCodes::kEnemiesLayer) {
    for (const nlohmann::json& enemy : objects) {
      const std::string kind = Text(enemy, "1");
      if (std::ranges::find(LevelCodes::kHazardKinds, kind) != LevelCodes::kHazardKinds.end()) {
        ++stats.hazards;
      } else if (!kind.empty()) {
        ++stats.enemies;
        if (kind == LevelCodes::kBossKind) stats.boss = true;
      }
    }
  }
}

}  // namespace

LevelStats MeasureLevel(const nlohmann::json& map, levelcheck::Dialect dialect) {
  LevelStats stats;
  stats.columns = map.value("width", 0);
  std::vector<bool> ground(static_cast<size_t>(std::max(0, stats.columns)), false);
  for (const nlohmann::json& layer : map.value("layers", nlohmann::json::array())) {
    if (dialect == levelcheck::Dialect::kClassic) {
      MeasureClassic(layer, ground, stats);
    } else {
      MeasureModern(layer, ground, stats);
    }
  }
  CountGaps(ground, stats);
  return stats;
}

double Difficulty(const LevelStats& stats) {
  if (stats.columns <= 0) return 0;
  double weight = stats.enemies + kHazardWeight * stats.hazards + kGapWeight * stats.gaps +
                  stats.widestGap + (stats.boss ? kBossWeight : 0);
  return kPerColumns * weight / stats.columns;
}

}  // namespace levelreport
