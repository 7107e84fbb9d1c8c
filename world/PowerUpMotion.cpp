#include "world/PowerUpMotion.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "level/GameMap.h"
#include "level/LevelCodes.h"
#include "world/WorldLinks.h"

namespace PowerUpMotion {

namespace {

// Out of the block's centre by this much at once, then one classic tile up.
constexpr float kStartLift = 0.1f;
constexpr float kRiseHeight = LevelCodes::kClassicTileSize;
constexpr float kRiseSeconds = 0.3f;
// Behind the block while rising, in front of it once alive.
constexpr int kRisingSortingOrder = -1;
constexpr int kAliveSortingOrder = 1;
constexpr float kShrinkSeconds = 0.1f;

void SetMoving(const Parts& parts, bool moving) {
  if (parts.mover) parts.mover->SetEnabled(moving);
}

void SetSolid(const Parts& parts, bool solid, int sortingOrder) {
  if (parts.render) parts.render->sortingOrder = sortingOrder;
  if (parts.collider) parts.collider->SetEnabled(solid);
  if (parts.rigid) parts.rigid->SetGravityScale(solid ? 1.0f : 0.0f);
}

}  // namespace

void Rise(engine::Transform& item, const Parts& parts, std::function<void()> onRisen) {
  item.SetLocalScale({1, 1, 1});
  SetMoving(parts, false);
  engine::Vec3 start = item.position();
  start.y += kStartLift;
  item.SetPosition(start);
  SetSolid(parts, false, kRisingSortingOrder);
  // A pooled item may come back with the speed it had when it was collected.
  if (parts.rigid) parts.rigid->SetVelocity({0, 0});
  engine::Tween2::MoveY(item, start.y + kRiseHeight, kRiseSeconds).OnComplete(std::move(onRisen));
}

void ComeAlive(const Parts& parts) {
  SetMoving(parts, true);
  SetSolid(parts, true, kAliveSortingOrder);
}

void Collect(engine::Transform& item, const Parts& parts) {
  SetMoving(parts, false);
  if (GameMap* map = WorldLinks::Map()) map->CreateHitMushroomEffect();
  if (parts.rigid) parts.rigid->SetGravityScale(0);
  if (parts.collider) parts.collider->SetEnabled(false);
  engine::GameObject* object = &item.gameObject();
  engine::Tween::Scale(item, {0, 0, 0}, kShrinkSeconds)
      .SetEase(engine::Ease::InOutCubic)
      .OnComplete([object] { WorldLinks::ReturnToPool(*object); });
}

void Stop(engine::Transform& item) {
  engine::Tween::Kill(&item);
}

}  // namespace PowerUpMotion
