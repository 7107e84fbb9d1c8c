#pragma once

#include <string>

#include "tools/artmaker/Image.h"
#include "tools/artmaker/Palette.h"
#include "tools/artmaker/SheetSource.h"

namespace arttest {

/// The shared palette of the repository, as every source sees it.
const artmaker::Palette& RepoPalette();

/// Parses source text as if it were a file called `fileName`.
artmaker::SheetSource ParseText(const std::string& text,
                                const std::string& fileName = "test.sprites");

/// An image written as rows of palette characters, one character per pixel.
artmaker::Image ImageFromRows(const std::vector<std::string>& rows);

/// The image rendered back as palette characters ('?' for a colour the palette lacks), so a
/// failing comparison prints a readable picture.
std::vector<std::string> RowsFromImage(const artmaker::Image& image);

}  // namespace arttest
