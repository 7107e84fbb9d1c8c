#pragma once

#include <string>

#include "tools/artmaker/SheetLayout.h"
#include "tools/artmaker/SheetSource.h"

namespace artmaker {

/// Map pixels per world unit; a sheet's PNG pixels per unit is this over its `scale`.
inline constexpr int kPixelsPerUnit = 100;

/// The slice description of a sheet: image file name, every sprite's rectangle in PNG pixels
/// (from the top-left) and pivot, and the clips when there are any. One sprite or clip per line,
/// keys in a fixed order, so the text is stable and diffs read well.
/// `imageSuffix` follows the sheet's file name in "image" (".png", or ".art.png" for a tile
/// sheet whose ".png" is the map editor's copy).
std::string SliceJson(const SheetSource& source, const SheetLayout& layout,
                      const std::string& imageSuffix = ".png");

}  // namespace artmaker
