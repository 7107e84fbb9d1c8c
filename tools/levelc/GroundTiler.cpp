#include "tools/levelc/GroundTiler.h"

namespace levelc {

namespace {

// Ids from the fixed sheet tables: the classic sheet has no bottom edges, so fill stands in.
constexpr int kClassicSingle = 80;

}  // namespace

GroundTiler::GroundTiler(levelcheck::Dialect dialect) {
  if (dialect == levelcheck::Dialect::kClassic) {
    tiles_ = {1, 2, 3, 4, 8, 9, 4, 8, 9, kClassicSingle, kClassicSingle};
  } else {
    tiles_ = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5};
  }
}

int GroundTiler::TileAt(const CellMask& ground, int column, int row) const {
  // Ground runs on past every side of the map: ground in the top row is a ceiling, not a hill.
  const bool above = ground.AtOr(column, row - 1, true);
  const bool below = ground.AtOr(column, row + 1, true);
  const bool left = ground.AtOr(column - 1, row, true);
  const bool right = ground.AtOr(column + 1, row, true);
  if (!left && !right) return above ? tiles_.singleBody : tiles_.singleTop;
  if (!above) return !left ? tiles_.topLeft : (!right ? tiles_.topRight : tiles_.top);
  if (!below) return !left ? tiles_.bottomLeft : (!right ? tiles_.bottomRight : tiles_.bottom);
  return !left ? tiles_.left : (!right ? tiles_.right : tiles_.fill);
}

}  // namespace levelc
