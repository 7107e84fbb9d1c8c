#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/json/JsonNode.h"
#include "tools/levelcheck/Dialect.h"
#include "tools/levelcheck/Report.h"

namespace levelcheck {

/// Whether the finish (flag, key or boss; modern "finish") can be reached from the hero's start
/// by walking, dropping and tap jumps within 80 % of the hero's reach, standing only on ground
/// colliders and solid blocks; modern traps are solid but never stood on, and a fall into one
/// ends there. Ceilings, monsters, moving platforms, springs and pipes are left
/// out, so a level that passes may still be hard, but one that fails needs a jump too long.
class ReachCheck {
 public:
  /// Adds an error to `report` when the finish is out of reach. Expects a map that passed the
  /// structural checks.
  static void Run(const engine::JsonNode& map, Dialect dialect, Report& report);

 private:
  using Cell = std::pair<int, int>;  // column, row

  ReachCheck(int width, int height, int cellPixels);

  void MarkClassic(const engine::JsonNode& map);
  void MarkModern(const engine::JsonNode& map);
  /// Marks the cells under a box solid (and deadly, for a `trap`).
  void MarkPixelBox(double x, double y, double width, double height, bool trap = false);
  void MarkCell(int column, int row, bool trap = false);
  Cell PixelCell(double x, double y) const;
  /// A cell number from a count of cells along a side of `count`: -1 or `count` when off it.
  static int CellIndex(double cells, int count);
  bool Solid(int column, int row) const;
  /// A solid cell of spikes or lava.
  bool Trap(int column, int row) const;
  bool Standing(int column, int row) const;
  /// Where something let go at the cell comes to stand, falling straight down.
  std::optional<Cell> LandingBelow(Cell cell) const;
  bool Reaches(Cell start, Cell goal) const;
  bool CanJump(Cell from, Cell to) const;

  int width_;
  int height_;
  int cellPixels_;
  /// World units per cell.
  double cellSize_;
  std::vector<bool> solid_;
  std::vector<bool> trap_;
  std::optional<Cell> start_;
  std::vector<Cell> goals_;
};

}  // namespace levelcheck
