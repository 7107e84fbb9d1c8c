#pragma once

#include <vector>

#include "tools/artmaker/SheetSource.h"

namespace artmaker {

/// Where one sprite sits in the sheet, in art pixels from the sheet's top-left.
struct CellRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int row = 0;     ///< which row of the sheet
  int column = 0;  ///< position within that row
};

/// Cells packed row by row, `columns` per row; a row is as tall as its tallest cell and each
/// cell starts where the previous one in its row ends. Equal sprites therefore form a grid.
struct SheetLayout {
  std::vector<CellRect> cells;  ///< one per sprite, in sprite order
  int width = 0;                ///< art pixels
  int height = 0;               ///< art pixels

  static SheetLayout Compute(const SheetSource& source);
};

}  // namespace artmaker
