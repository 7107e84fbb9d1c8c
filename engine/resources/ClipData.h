#pragma once

#include <string>
#include <vector>

namespace engine {

/// A frame animation of a sheet: sprite indices played at a rate.
struct ClipData {
  std::string name;
  /// Frames per second.
  float fps = 12.0f;
  bool loop = false;
  /// Indices into SpriteSheetData::sprites, in playing order.
  std::vector<int> frames;
};

}  // namespace engine
