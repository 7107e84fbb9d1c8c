/*
 * Fires pooled bullets while three things hold: the activation zone has set IsActived, the hero is
 * left of the muzzle, and _countTime has reached TimeAttack. The trigger callbacks switch
 * IsActived, Update keeps the timer and decides, and Attack spawns and aims the bullet.
 */
#include "world/Gun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Tags.h"
#include "level/GameMap.h"
#include "world/GunBullet.h"
#include "world/WorldLinks.h"

void Gun::OnEnable() {
  IsFacingRight = false;
  if (GunRender) GunRender->flipX = false;
  // Ready to fire the moment it wakes.
  _countTime = TimeAttack;
  BasicBox::OnEnable();
}

void Gun::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(Tags::kActive)) IsActived = true;
}

void Gun::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag(Tags::kActive)) IsActived = false;
}

void Gun::Update() {
  engine::Transform& muzzle = GunTransfrom ? *GunTransfrom : transform();
  if (IsActived && WorldLinks::Hero() && WorldLinks::HeroPosition().x < muzzle.position().x) {
    if (IsFacingRight) FaceLeft();
    if (_countTime >= TimeAttack) {
      // Reset before the call, so an Attack that returns early without a bullet still uses up the
      // whole interval.
      _countTime = 0;
      Attack();
    }
  }
  _countTime += engine::Time::deltaTime();
}

void Gun::FaceLeft() {
  IsFacingRight = false;
  if (GunRender) GunRender->flipX = false;
}

void Gun::Attack() {
  engine::ObjectPool* pool = engine::ObjectPool::Current();
  GameMap* map = WorldLinks::Map();
  if (!pool || !map || !map->GameMapTransform) return;
  engine::Transform& muzzle = GunTransfrom ? *GunTransfrom : transform();
  engine::Transform& root = *map->GameMapTransform;
  // The bullet is spawned under the map's root, so the muzzle's world position is first turned
  // into the root's local one.
  engine::Vec2 local = root.InverseTransformPoint(muzzle.position().xy());
  engine::GameObject* bullet = pool->Spawn(BulletTemplate, &root, engine::Vec3{local, 0});
  if (!bullet) return;
  if (auto* flight = bullet->GetComponent<GunBullet>()) flight->Init(GunRender && GunRender->flipX);
}
