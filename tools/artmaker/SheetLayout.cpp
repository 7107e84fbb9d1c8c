/*
 * Places sprites left to right in rows, in one pass that tracks the current row's top, height and
 * next free x.
 */
#include "tools/artmaker/SheetLayout.h"

#include <algorithm>

namespace artmaker {

// Needs columns of at least 1. With 2 columns, sprites of 4x4, 6x8 and 5x3 land at (0,0), (4,0)
// and (0,8), and the sheet is 10 by 11.
SheetLayout SheetLayout::Compute(const SheetSource& source) {
  SheetLayout layout;
  int rowTop = 0;
  int rowHeight = 0;
  int x = 0;
  for (std::size_t i = 0; i < source.sprites.size(); ++i) {
    const int column = static_cast<int>(i) % source.columns;
    if (column == 0 && i > 0) {
      rowTop += rowHeight;
      rowHeight = 0;
      x = 0;
    }
    const SpriteArt& sprite = source.sprites[i];
    layout.cells.push_back(
        {x, rowTop, sprite.width, sprite.height, static_cast<int>(i) / source.columns, column});
    x += sprite.width;
    rowHeight = std::max(rowHeight, sprite.height);
    layout.width = std::max(layout.width, x);
  }
  layout.height = rowTop + rowHeight;
  return layout;
}

}  // namespace artmaker
