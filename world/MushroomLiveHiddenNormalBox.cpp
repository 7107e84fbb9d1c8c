/*
 * Reveals the block, releases the extra life, then runs the base bump.
 */
#include "world/MushroomLiveHiddenNormalBox.h"

void MushroomLiveHiddenNormalBox::PlayerHitBox() {
  if (IsActived) return;
  Reveal();
  ReleaseExtraLife();
  BasicBox::PlayerHitBox();
}
