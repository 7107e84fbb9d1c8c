/*
 * Turns a parsed level map into counts and weighs those counts into one difficulty figure.
 * MeasureLevel hands the map's layers one by one to the reader of its dialect, which goes by the
 * layer's name, adds to the shared LevelStats and marks covered columns in a shared vector of
 * ground. Gaps can be counted only after the last layer, since a later box may still cover a
 * column that looked empty.
 */
#include "tools/levelreport/LevelStats.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/LevelCodes.h"
#include "level/LevelFile.h"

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

// A property as the game reads it (either form of "properties"); "" when absent.
std::string Text(const engine::JsonNode& object, const char* property) {
  return LevelFile::Property(object, property).value_or("");
}

// A layer's name; "" when it has none.
std::string_view NameOf(const engine::JsonNode& layer) {
  const engine::JsonNode name = layer["name"];
  return name.IsString() ? name.TextView() : std::string_view();
}

// A tile code as the game takes it: a whole number; 0 for anything else.
int CodeOf(const engine::JsonNode& id) {
  const double value = id.AsDouble();
  return id.IsNumber() && std::floor(value) == value ? id.AsInt() : 0;
}

/// Marks the columns a box from pixel x to x + width covers.
void Cover(std::vector<bool>& ground, double x, double width, double cell) {
  // Both ends are clamped to the map, so a box reaching past an edge marks just the columns
  // inside. With 56-pixel cells, x = 112 and width = 112 give first = 2 and last = 4 - 1 = 3.
  int first = std::max(0, static_cast<int>(x / cell));
  int last =
      std::min(static_cast<int>(ground.size()) - 1, static_cast<int>((x + width) / cell) - 1);
  for (int column = first; column <= last; ++column) ground[column] = true;
}

// The loop goes one step past the last column, so a run of empty columns that touches the map's
// end is closed and counted too. Ground of yes, no, no, yes, no gives two gaps, the widest 2.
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

// Takes a target with or without the "level" prefix: "level123" and "123" both pass for having
// three characters left. An underscore marks a world_level name, which is an ordinary level and no
// room.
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

// The boss raises the enemy count as well as the flag, so in Difficulty it weighs 1 + 5 = 6.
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

void MeasureClassic(const engine::JsonNode& layer, std::vector<bool>& ground, LevelStats& stats) {
  const std::string_view name = NameOf(layer);
  if (name == LevelCodes::kItemLayer || name == LevelCodes::kMonsterLayer) {
    for (const engine::JsonNode id : layer["data"]) {
      const int code = CodeOf(id);
      if (name == LevelCodes::kItemLayer) {
        CountClassicItem(code, stats);
      } else {
        CountClassicMonster(code, stats);
      }
    }
  } else if (name == LevelCodes::kColliderLayer) {
    for (const engine::JsonNode object : layer["objects"]) {
      if (!object["polygon"].Exists()) continue;
      // Polygon points are offsets from the object's own position. The extremes start at 0, so the
      // object's origin lies within the extent even when no point does.
      double low = 0;
      double high = 0;
      double top = 0;
      for (const engine::JsonNode point : object["polygon"]) {
        low = std::min(low, point["x"].AsDouble());
        high = std::max(high, point["x"].AsDouble());
        top = std::min(top, point["y"].AsDouble());
      }
      // The limit is 3 * 56 = 168 pixels from the top. An object at x = 560, y = 448 whose points
      // span 0 to 112 across and reach up to -56 has its top at 392, so it counts and covers
      // columns 10 and 11.
      if (object["y"].AsDouble() + top < kCeilingRows * kClassicCell) continue;
      Cover(ground, object["x"].AsDouble() + low, high - low, kClassicCell);
    }
  } else if (name == LevelCodes::kPipeLayer) {
    for (const engine::JsonNode object : layer["objects"]) {
      std::string target = Text(object, "Level");
      if (target.find("toi_") == std::string::npos) continue;
      // Keeps what follows the marker; pipes whose target lacks it were skipped above.
      target = target.substr(target.find("toi_") + 4);
      if (IsPipeRoom(target)) ++stats.hidden;
    }
  }
}

void MeasureModern(const engine::JsonNode& layer, std::vector<bool>& ground, LevelStats& stats) {
  const std::string_view name = NameOf(layer);
  const engine::JsonNode objects = layer["objects"];
  if (name == LevelCodes::kPhysicsLayer) {
    for (const engine::JsonNode box : objects) {
      // The same ceiling rule as in the Classic reader, here 3 * 32 = 96 pixels; a box whose top
      // is exactly at 96 counts as ground.
      if (box["y"].AsDouble() < kCeilingRows * kModernCell) continue;
      Cover(ground, box["x"].AsDouble(), box["width"].AsDouble(), kModernCell);
    }
  } else if (name == LevelCodes::kTrapLayer) {
    stats.hazards += static_cast<int>(objects.Count());
  } else if (name == LevelCodes::kHiddenBlocksLayer) {
    stats.hidden += static_cast<int>(objects.Count());
  } else if (name == LevelCodes::kHiddenBonusLevelLayer && objects.Count() > 0) {
    // Counts once for the whole layer, however many objects it holds.
    ++stats.hidden;
  } else if (name == LevelCodes::kEnemiesLayer) {
    for (const engine::JsonNode enemy : objects) {
      const std::string kind = Text(enemy, "1");
      // The hazard kinds are tested first, so a kind on that list adds no enemy. An object without
      // the property adds to neither count.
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

LevelStats MeasureLevel(const engine::JsonNode& map, levelcheck::Dialect dialect) {
  LevelStats stats;
  stats.columns = map["width"].AsInt();
  // A negative width would turn into a huge size in the cast, so it is raised to 0 first.
  std::vector<bool> ground(static_cast<size_t>(std::max(0, stats.columns)), false);
  for (const engine::JsonNode layer : map["layers"]) {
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
  // Without columns there is nothing to divide by.
  if (stats.columns <= 0) return 0;
  // For 200 columns, 10 enemies, 4 hazards, 3 gaps, a widest gap of 4 and a boss: 10 + 6 + 6 + 4 +
  // 5 = 31, and 100 * 31 / 200 = 15.5.
  double weight = stats.enemies + kHazardWeight * stats.hazards + kGapWeight * stats.gaps +
                  stats.widestGap + (stats.boss ? kBossWeight : 0);
  return kPerColumns * weight / stats.columns;
}

}  // namespace levelreport
