/*
 * Grows the hero, if there is one, before the shared collect runs.
 */
#include "world/MushroomBig.h"

#include "player/PlayerController.h"
#include "world/WorldLinks.h"

void MushroomBig::PlayerHitMushRoom() {
  if (PlayerController* hero = WorldLinks::Hero()) hero->SetBig();
  Mushroom::PlayerHitMushRoom();
}
