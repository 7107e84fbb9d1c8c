#pragma once

#include "tools/levelc/CellMask.h"
#include "tools/levelcheck/Dialect.h"

namespace levelc {

/// Picks the edge, corner and fill tiles of ground drawn with the legend's "ground" entry, from
/// which neighbours are ground too. Ground runs on past the map's sides and bottom, so a floor
/// that reaches an edge shows no edge there.
class GroundTiler {
 public:
  explicit GroundTiler(levelcheck::Dialect dialect);

  /// The tile id for a ground cell of `ground`.
  int TileAt(const CellMask& ground, int column, int row) const;

 private:
  struct Tiles {
    int topLeft, top, topRight;
    int left, fill, right;
    int bottomLeft, bottom, bottomRight;
    /// A column one cell wide: its top cell and the cells below it.
    int singleTop, singleBody;
  };

  Tiles tiles_;
};

}  // namespace levelc
