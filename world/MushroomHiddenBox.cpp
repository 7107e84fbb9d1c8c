/*
 * Reveals the block before releasing the power-up, and bumps last.
 */
#include "world/MushroomHiddenBox.h"

void MushroomHiddenBox::PlayerHitBox() {
  if (HasBlockBelow() || IsActived) return;
  Reveal();
  ReleasePowerUp();
  BasicBox::PlayerHitBox();
}
