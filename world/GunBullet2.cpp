#include "world/GunBullet2.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Tags.h"

void GunBullet2::OnEnable() {
  GunBullet::OnEnable();
  // A pooled one would otherwise set off with its last direction before the zone reaches it.
  Direct = {};
}

void GunBullet2::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(Tags::kActive)) return;
  Direct.x = -1;
  IsActive = true;
}
