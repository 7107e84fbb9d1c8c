#pragma once

#include "tools/artmaker/Image.h"
#include "tools/artmaker/SheetSource.h"

namespace artmaker {

/// A picture for looking at a sheet: every art pixel `zoom` pixels wide, transparency shown
/// as a checkerboard, cells separated by grid lines and labelled with their sprite index.
Image RenderPreview(const SheetSource& source, int zoom);

}  // namespace artmaker
