/*
 * Looks up a sheet's sprites by index or name and its clips by name; the results point into its
 * vectors, so growing or destroying those invalidates them.
 */
#include "engine/render/SpriteSheet.h"

namespace engine {

const Sprite* SpriteSheet::sprite(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return nullptr;
  return &sprites[static_cast<size_t>(index)];
}

const Sprite* SpriteSheet::FindSprite(std::string_view name) const {
  for (const Sprite& s : sprites) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const ClipData* SpriteSheet::FindClip(std::string_view name) const {
  for (const ClipData& clip : clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

}  // namespace engine
