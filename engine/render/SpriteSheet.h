#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/resources/ClipData.h"

namespace engine {

/// A loaded sprite sheet: one texture, its sprites in stored order and its clips (frame indices
/// into `sprites`).
struct SpriteSheet {
  /// The resource path it was loaded from ("Sprites/hero_small").
  std::string path;
  std::shared_ptr<Texture> texture;
  std::vector<Sprite> sprites;
  std::vector<ClipData> clips;

  /// The sprite at `index`, or nullptr when out of range.
  const Sprite* sprite(int index) const;
  /// The first sprite / clip with this name, or nullptr.
  const Sprite* FindSprite(std::string_view name) const;
  const ClipData* FindClip(std::string_view name) const;
};

}  // namespace engine
