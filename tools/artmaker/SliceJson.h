#pragma once

#include <string>

#include "tools/artmaker/SheetLayout.h"
#include "tools/artmaker/SheetSource.h"

namespace artmaker {

/// PNG pixels per world unit written into every slice description.
inline constexpr int kPixelsPerUnit = 100;

/// The slice description of a sheet: image file name, every sprite's rectangle in PNG pixels
/// (from the top-left) and pivot, and the clips when there are any. One sprite or clip per line,
/// keys in a fixed order, so the text is stable and diffs read well.
std::string SliceJson(const SheetSource& source, const SheetLayout& layout);

}  // namespace artmaker
