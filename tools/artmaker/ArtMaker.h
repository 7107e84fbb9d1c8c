#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artmaker/Palette.h"
#include "tools/artmaker/SheetSource.h"

namespace artmaker {

/// The two files made from one source.
struct SheetOutput {
  std::string resource;           ///< the sheet path, e.g. "Maps/map1"
  std::vector<std::uint8_t> png;  ///< the sheet image
  std::string json;               ///< the slice description
};

/// Parses a source file. Throws ArtError("file:line: ...") on any fault.
SheetSource LoadSource(const std::string& path, const Palette& palette);

/// Renders a parsed source into its PNG bytes and slice description.
SheetOutput MakeSheet(const SheetSource& source);

/// Writes `<assetRoot>/<sheet>.png` and `.json`, creating folders as needed.
void WriteSheet(const SheetOutput& output, const std::string& assetRoot);

}  // namespace artmaker
