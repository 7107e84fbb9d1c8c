/*
 * Moves a bullet by hand in Update while IsActive holds, with gravity off; a stomp clears IsActive
 * and leaves the fall to the physics body. OnEnable restores the flying state for reuse but not
 * the direction, so a fired bullet needs Init as well.
 */
#include "world/GunBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Tags.h"
#include "world/WorldLinks.h"

namespace {

// A stomped bullet drops at twice the normal gravity.
constexpr float kDropGravityScale = 2.0f;

}  // namespace

void GunBullet::OnEnable() {
  IsActive = true;
  if (GunBulletRigid) {
    GunBulletRigid->SetGravityScale(0);
    // A pooled bullet may come back with the speed of its last drop.
    GunBulletRigid->SetVelocity({0, 0});
  }
  if (GunBulletCollider) GunBulletCollider->SetEnabled(true);
}

void GunBullet::Init(bool direct) {
  Direct.x = direct ? 1.0f : -1.0f;
  if (Render) Render->flipX = direct;
}

void GunBullet::Update() {
  if (!IsActive) return;
  engine::Transform& body = GunBulletTransform ? *GunBulletTransform : transform();
  body.SetPosition(body.position() + Direct * (engine::Time::deltaTime() * Speed));
}

void GunBullet::KillGunBulllet() {
  IsActive = false;
  if (GunBulletRigid) GunBulletRigid->SetGravityScale(kDropGravityScale);
  if (GunBulletCollider) {
    // Raised just around the switch-off, so an exit reported during that call does not send the
    // bullet to the pool before it has dropped.
    switchingOff_ = true;
    GunBulletCollider->SetEnabled(false);
    switchingOff_ = false;
  }
}

void GunBullet::OnTriggerExit(engine::Collider& other) {
  if (switchingOff_ || !other.gameObject().CompareTag(Tags::kActive)) return;
  WorldLinks::ReturnToPool(gameObject());
}
