/*
 * Spends the block before releasing the power-up, and bumps last.
 */
#include "world/MushroomBox.h"

void MushroomBox::PlayerHitBox() {
  if (IsActived) return;
  Spend();
  ReleasePowerUp();
  BasicBox::PlayerHitBox();
}
