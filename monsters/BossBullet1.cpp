/*
 * Advances the shot along `Direct` in proportion to frame time, so its speed does not depend on
 * the frame rate.
 */
#include "monsters/BossBullet1.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

BossBullet1::BossBullet1() {
  SetCallbacks(kUpdate);
}

void BossBullet1::Update() {
  if (!BulletTransform) return;
  float step = static_cast<float>(Speed) * engine::Time::deltaTime();
  BulletTransform->SetPosition(BulletTransform->position() + Direct * step);
}
