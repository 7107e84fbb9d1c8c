#pragma once

#include "tools/artmaker/Image.h"
#include "tools/artmaker/SheetLayout.h"
#include "tools/artmaker/SheetSource.h"

namespace artmaker {

/// Pixel position of a cell's top-left corner when each art pixel is `zoom` pixels and every
/// row and column of cells is preceded by a `gutter` pixels wide gap.
struct CellOrigin {
  int left = 0;
  int top = 0;
  CellOrigin(const CellRect& cell, int zoom, int gutter)
      : left(cell.x * zoom + (cell.column + 1) * gutter),
        top(cell.y * zoom + (cell.row + 1) * gutter) {}
};

/// Size in pixels of a sheet drawn at `zoom` with `gutter` gaps.
void SheetPixelSize(const SheetLayout& layout, int zoom, int gutter, int& width, int& height);

/// Draws a sprite as zoom x zoom blocks composited over the image; fully transparent pixels
/// leave it untouched.
void DrawSprite(Image& image, const SpriteArt& sprite, int left, int top, int zoom);

/// The shipped sheet: every sprite in its cell, no gaps, transparent elsewhere.
Image RenderSheet(const SheetSource& source, const SheetLayout& layout, int zoom);

}  // namespace artmaker
