#pragma once

#include <vector>

#include "tools/levelc/CellMask.h"

namespace levelc {

/// A rectangle of whole cells.
struct CellRect {
  int column = 0;
  int row = 0;
  int columns = 0;
  int rows = 0;
};

/// Covers the set cells of a mask with few non-overlapping rectangles: each row's runs of set
/// cells, stacked onto the run directly above when it spans the same columns. Rectangles are
/// convex, so the physics takes each one as it is; merging rows first keeps a floor one piece,
/// with no seams for a walker to catch on.
std::vector<CellRect> MergeIntoRectangles(const CellMask& mask);

}  // namespace levelc
