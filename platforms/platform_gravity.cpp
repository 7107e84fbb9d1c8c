#include "platforms/platform_gravity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "player/PlayerController.h"

platform_gravity::platform_gravity() {
  SetCallbacks(0);
  RegisterInvokable("Fall", [this] { Fall(); });
}

void platform_gravity::Init(engine::Vec3 position) {
  transform().SetPosition({position.x, position.y, 0});
}

void platform_gravity::OnEnable() {
  IsActive = false;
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
  float bottom = transform().position().y - kFallDistance;
  engine::Tween::MoveY(transform(), bottom, kFallSeconds)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([this] {
        if (engine::ObjectPool* pool = engine::ObjectPool::Current()) pool->Recycle(gameObject());
      });
}
