#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artmaker/Palette.h"
#include "tools/artmaker/SheetSource.h"

namespace artmaker {

/// The files made from one source.
struct SheetOutput {
  std::string resource;           ///< the sheet path, e.g. "Maps/map1"
  std::vector<std::uint8_t> png;  ///< the sheet image, one pixel per art pixel
  std::string json;               ///< the slice description
  /// Only for a tile sheet that level files name as their Tiled tile set: the sheet at map
  /// pixels (`scale` per art pixel), so the map editor's cells show whole tiles. The game never
  /// loads it; its own image is then `<sheet>.art.png`.
  std::vector<std::uint8_t> tiledPng;
};

/// Parses a source file. Throws ArtError("file:line: ...") on any fault.
SheetSource LoadSource(const std::string& path, const Palette& palette);

/// Renders a parsed source into its PNG bytes and slice description; with `tiledCopy` also the
/// map editor's copy.
SheetOutput MakeSheet(const SheetSource& source, bool tiledCopy = false);

/// Writes `<assetRoot>/<sheet>.png` and `.json` (with a Tiled copy: `<sheet>.art.png` for the
/// game, `<sheet>.png` for Tiled), creating folders as needed.
void WriteSheet(const SheetOutput& output, const std::string& assetRoot);

}  // namespace artmaker
