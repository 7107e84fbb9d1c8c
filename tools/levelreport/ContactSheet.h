#pragma once

#include <filesystem>
#include <vector>

#include "tools/artmaker/Image.h"

namespace levelreport {

/// Pictures laid side by side, `columns` to a row in the order given, each shrunk by `shrink`
/// (every shrink-th pixel) and framed by a dark gap. Pictures of other sizes than the first are
/// drawn at their own size, clipped to the first one's cell.
artmaker::Image ComposeContactSheet(const std::vector<artmaker::Image>& pictures, int columns,
                                    int shrink);

/// Reads the PNG files, composes them and writes the sheet as a PNG; throws artmaker::ArtError
/// on a file that cannot be read or written, and when there is no picture to lay out.
void WriteContactSheet(const std::vector<std::filesystem::path>& pictures, int columns, int shrink,
                       const std::filesystem::path& sheet);

}  // namespace levelreport
