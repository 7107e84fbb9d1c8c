#pragma once

#include <string_view>

#include "engine/render/SpriteSheet.h"

namespace engine {

/// The cache of loaded sprite sheets, by resource path. A sheet is loaded once (its slice
/// description through Resources, its PNG through `PngFile`) and stays until Clear, so sprite
/// pointers handed to renderers stay valid.
class SpriteSheets {
 public:
  /// The sheet at `path` ("Maps/map1"), or nullptr (logged once) when it cannot be loaded.
  static const SpriteSheet* Load(std::string_view path);
  /// Forgets every sheet; sprites handed out before become invalid.
  static void Clear();
};

}  // namespace engine
