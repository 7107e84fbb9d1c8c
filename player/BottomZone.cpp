#include "player/BottomZone.h"

#include "engine/core/Transform.h"
#include "level/GameMap.h"

void BottomZone::Update() {
  GameMap* map = GameMap::Instance;
  if (!map) return;
  // Row r of the grid is centred at -size * r, so the last row ends half a tile lower.
  float levelBottom = -map->_size * (static_cast<float>(map->Height) - 0.5f);
  float y = levelBottom - Depth - HalfHeight;
  // Moving the collider only when the level changes keeps the physics world undisturbed.
  if (transform().position().y != y) transform().SetPosition({0, y, 0});
}
