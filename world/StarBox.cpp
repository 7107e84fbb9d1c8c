/*
 * Spends the block on its hit even when no map exists to create the star.
 */
#include "world/StarBox.h"

#include "level/GameMap.h"
#include "world/WorldLinks.h"

void StarBox::PlayerHitBox() {
  if (IsActived) return;
  Spend();
  if (GameMap* map = WorldLinks::Map()) map->CreateStar(PlanePosition());
  BasicBox::PlayerHitBox();
}
