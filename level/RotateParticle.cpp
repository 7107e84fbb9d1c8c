/*
 * Adds to the transform's current angles each frame, so rotation set elsewhere is kept. Start must
 * run first, as it caches the transform.
 */
#include "level/RotateParticle.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

RotateParticle::RotateParticle() {
  SetCallbacks(kUpdate);
}

void RotateParticle::Start() {
  _transform = &transform();
}

void RotateParticle::Update() {
  _transform->SetLocalEulerAngles(_transform->localEulerAngles() +
                                  RotateSpeed * engine::Time::deltaTime());
}
