/*
 * Conceals itself after the base enabling; a strike reveals it, releases the mushroom and bumps.
 */
#include "world/MushroomLiveBoxHidden.h"

void MushroomLiveBoxHidden::OnEnable() {
  BasicBox::OnEnable();
  Conceal();
}

void MushroomLiveBoxHidden::PlayerHitBox() {
  if (IsActived) return;
  Reveal();
  ReleaseExtraLife();
  BasicBox::PlayerHitBox();
}
