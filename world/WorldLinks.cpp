/*
 * Reads each singleton afresh on every call and keeps no copy, with null-tolerant hero and pool
 * helpers built on top.
 */
#include "world/WorldLinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"
#include "ui/SoundController.h"

namespace WorldLinks {

PlayerController* Hero() {
  return PlayerController::Instance;
}

GameMap* Map() {
  return GameMap::Instance;
}

ManagerController* Hub() {
  return ManagerController::Instance;
}

SoundController* Sound() {
  return SoundController::Instance;
}

bool HeroIsBig() {
  return Hero() && Hero()->IsBig;
}

engine::Vec2 HeroPosition() {
  PlayerController* hero = Hero();
  // A hero standing at the origin gives the same result, so test Hero() where the difference
  // matters.
  if (!hero) return {};
  // PlayerTransform, when set, wins over the component's own transform.
  const engine::Transform& body =
      hero->PlayerTransform ? *hero->PlayerTransform : hero->transform();
  return PlaneOf(body);
}

engine::Vec2 PlaneOf(const engine::Transform& transform) {
  return transform.position().xy();
}

void ReturnToPool(engine::GameObject& object) {
  // With no current pool the object is left untouched.
  if (engine::ObjectPool* pool = engine::ObjectPool::Current()) pool->Recycle(object);
}

}  // namespace WorldLinks
