#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/resources/ClipData.h"
#include "engine/resources/SpriteData.h"

namespace engine {

/// A sprite sheet as described by its slice file: the image, the sprites in stored order and
/// the clips. The renderer turns it into a texture and sprites.
struct SpriteSheetData {
  /// Full filesystem path of the PNG.
  std::filesystem::path imagePath;
  /// Image pixels per world unit.
  float pixelsPerUnit = 100.0f;
  std::vector<SpriteData> sprites;
  std::vector<ClipData> clips;

  /// The first sprite named `name`, or nullptr.
  const SpriteData* FindSprite(std::string_view name) const;
  /// The first clip named `name`, or nullptr.
  const ClipData* FindClip(std::string_view name) const;
};

}  // namespace engine
