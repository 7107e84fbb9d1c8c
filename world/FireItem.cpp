/*
 * Collects the item first, then applies one effect, chosen by the hero's size at that moment.
 */
#include "world/FireItem.h"

#include "player/PlayerController.h"
#include "world/WorldLinks.h"

void FireItem::PlayerHitMushRoom() {
  Mushroom::PlayerHitMushRoom();
  PlayerController* hero = WorldLinks::Hero();
  if (!hero) return;
  if (hero->IsBig) {
    hero->CanAttack = true;
  } else {
    hero->SetBig();
  }
}
