#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonNode.h"
#include "engine/resources/SpriteSheetData.h"

namespace engine {

/// Reads a sprite sheet's slice description (internal to Resources):
/// { "image": "map1.png", "pixelsPerUnit": 100,
///   "sprites": [ { "name": "0", "x": 0, "y": 0, "w": 56, "h": 56, "pivotX": 0.5, "pivotY": 0.5 }
///   ], "clips": [ { "name": "run", "fps": 12, "loop": true, "frames": [3, 4, 5] } ] }
/// "pixelsPerUnit" (100), the pivots (0.5), "fps" (12), "loop" (false) and "clips" may be
/// left out. The image path is left as written; Resources resolves it.
class SpriteSheetParser {
 public:
  /// The sheet, or nothing with `problem` saying what is wrong.
  static std::optional<SpriteSheetData> Parse(const JsonNode& root, std::string& problem);
};

}  // namespace engine
