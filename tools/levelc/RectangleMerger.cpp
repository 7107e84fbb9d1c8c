/*
 * Scans a mask row by row, turns runs of set cells into spans, and grows a rectangle while the
 * next row repeats its exact span.
 */
#include "tools/levelc/RectangleMerger.h"

#include <algorithm>
#include <map>
#include <utility>

namespace levelc {

std::vector<CellRect> MergeIntoRectangles(const CellMask& mask) {
  std::vector<CellRect> done;
  // Rectangles still growing downwards, by their first and last column.
  std::map<std::pair<int, int>, CellRect> open;
  for (int row = 0; row < mask.Height(); ++row) {
    std::map<std::pair<int, int>, CellRect> next;
    for (int column = 0; column < mask.Width();) {
      if (!mask.At(column, row)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < mask.Width() && mask.At(column, row)) ++column;
      // The second number is one past the run: cells 2 to 4 give {2, 5}, so the width is 5 - 2 =
      // 3.
      const std::pair<int, int> span{first, column};
      auto above = open.find(span);
      if (above != open.end()) {
        CellRect grown = above->second;
        ++grown.rows;
        next[span] = grown;
        open.erase(above);
      } else {
        next[span] = CellRect{first, row, column - first, 1};
      }
    }
    // Rectangles still in open found no equal span in this row, so they can't grow further.
    for (auto& [span, rect] : open) done.push_back(rect);
    open = std::move(next);
  }
  for (auto& [span, rect] : open) done.push_back(rect);
  std::sort(done.begin(), done.end(), [](const CellRect& a, const CellRect& b) {
    // The maps order by column, so finished rectangles need sorting into row order.
    return std::pair(a.row, a.column) < std::pair(b.row, b.column);
  });
  return done;
}

}  // namespace levelc
