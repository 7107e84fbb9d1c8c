#include "world/MushroomLive.h"

#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "world/WorldLinks.h"

namespace {

// "1UP" floats a unit above the hero's origin, clear of his head.
constexpr float kTextAboveHero = 1.0f;

}  // namespace

void MushroomLive::PlayerHitMushRoom() {
  if (ManagerController* hub = WorldLinks::Hub()) hub->AddLive(1);
  if (GameMap* map = WorldLinks::Map()) {
    map->CreateScoreText(WorldLinks::HeroPosition() + engine::Vec2{0, kTextAboveHero}, "1UP");
  }
  Mushroom::PlayerHitMushRoom();
}
