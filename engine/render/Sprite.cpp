/*
 * Builds a sprite covering a whole texture, reading its name and size before the pointer is moved
 * into the sprite.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite Sprite::Whole(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
  Sprite sprite;
  if (texture) {
    sprite.name = texture->name();
    sprite.rect = {0, 0, texture->width(), texture->height()};
  }
  sprite.texture = std::move(texture);
  sprite.pivot = pivot;
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace engine
