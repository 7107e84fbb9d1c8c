#pragma once

#include "engine/json/JsonNode.h"

#include "tools/levelcheck/Dialect.h"

namespace levelreport {

/// What a level file holds, counted for the level report.
struct LevelStats {
  /// Length in cells (the map's width).
  int columns = 0;
  /// Monsters placed, each spawner once, the boss included.
  int enemies = 0;
  /// Things that hurt and are no monster: fire bars, fire jets, cannons, waiting bullets and
  /// spike traps (classic); saws, chains, fire and trap boxes (modern).
  int hazards = 0;
  /// Stretches of columns with no ground at all, crossed only by jumping, and the widest one.
  int gaps = 0;
  int widestGap = 0;
  /// Hidden and disguised blocks with something inside, and pipes down into a bonus room.
  int hidden = 0;
  bool boss = false;
};

/// Counts what the level file `map` of `dialect` holds.
LevelStats MeasureLevel(const engine::JsonNode& map, levelcheck::Dialect dialect);

/// The report's difficulty figure: enemies, hazards (1.5 each), gaps (2 each), the widest gap's
/// cells and a boss (5) per 100 columns, so long levels are not harder for their length alone.
double Difficulty(const LevelStats& stats);

}  // namespace levelreport
