/*
 * Keeps the object's RotateParticle disabled from each activation until a collider tagged Active
 * enters its trigger, then enables it; nothing here stops the spin before the next activation.
 */
#include "platforms/Motor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/Tags.h"
#include "level/RotateParticle.h"

void Motor::Init(engine::Vec3 position) {
  transform().SetPosition({position.x, position.y, 0});
}

void Motor::OnEnable() {
  if (auto* spin = GetComponent<RotateParticle>()) spin->SetEnabled(false);
}

void Motor::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(Tags::kActive)) return;
  if (auto* spin = GetComponent<RotateParticle>()) spin->SetEnabled(true);
}
