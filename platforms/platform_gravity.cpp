/*
 * Arms a drop when the hero lands from above, then tweens the platform down and recycles it.
 * IsActive lets one landing count per use, while dropping_ makes LateUpdate check each frame's
 * travel against the hero. The tween's end and a blocked step both finish in Leave.
 */
#include "platforms/platform_gravity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "player/PlayerController.h"

platform_gravity::platform_gravity() {
  SetCallbacks(kLateUpdate);
  RegisterInvokable("Fall", [this] { Fall(); });
}

void platform_gravity::Init(engine::Vec3 position) {
  transform().SetPosition({position.x, position.y, 0});
}

// A pending Fall or running tween left from the last use would otherwise move the reused platform.
void platform_gravity::OnEnable() {
  IsActive = false;
  dropping_ = false;
  CancelInvoke("Fall");
  engine::Tween::Kill(&transform());
}

void platform_gravity::OnCollisionEnter(const engine::Collision& collision) {
  PlayerController* hero = PlayerController::Instance;
  if (IsActive || !hero || !collision.rigidbody) return;
  if (&collision.rigidbody->gameObject() != &hero->gameObject()) return;
  if (hero->PlayerTransform->position().y <= transform().position().y) return;
  IsActive = true;
  Invoke("Fall", kFallDelay);
}

void platform_gravity::Fall() {
  dropping_ = true;
  // Seeds the travel measurement, so the first LateUpdate doesn't compare with a stale position.
  lastPosition_ = transform().position();
  float bottom = lastPosition_.y - kFallDistance;
  engine::Tween::MoveY(transform(), bottom, kFallSeconds)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([this] { Leave(); });
}

void platform_gravity::LateUpdate() {
  if (!dropping_) return;
  engine::Vec3 before = lastPosition_;
  lastPosition_ = transform().position();
  if (sweep_.KeepOut(gameObject(), (lastPosition_ - before).xy())) return;
  // Killed before the position is restored; a live tween would go on moving the platform down.
  engine::Tween::Kill(&transform());
  transform().SetPosition(before);
  Leave();
}

void platform_gravity::Leave() {
  dropping_ = false;
  if (engine::ObjectPool* pool = engine::ObjectPool::Current()) pool->Recycle(gameObject());
}
