/*
 * Steers a pooled fireball each frame: it probes the ground and the wall ahead with rays, tests
 * for monsters, then renews its horizontal speed. A wall or a hit leads to DelayRemove, which
 * freezes and hides it, and RemoveBullet recycles it after kRemoveDelay. IsActive separates flight
 * from that lingering phase.
 */
#include "player/PlayerBullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Tags.h"
#include "level/GameMap.h"
#include "monsters/MonsterBase.h"
#include "player/PlayerController.h"

using engine::Physics;
using engine::Vec2;

namespace {
constexpr float kGravity = 2.5f;
// The ground and wall rays reach just past the fireball's edge.
constexpr float kProbeMargin = 0.01f;
}  // namespace

PlayerBullet::PlayerBullet() {
  RegisterInvokable("RemoveBullet", [this] { RemoveBullet(); });
}

// Undoes what DelayRemove changed on the last use. A RemoveBullet still pending would recycle the
// new fireball in mid-flight.
void PlayerBullet::OnEnable() {
  IsActive = true;
  if (BulletRigidbody) BulletRigidbody->SetGravityScale(kGravity);
  if (Render) Render->gameObject().SetActive(true);
  if (FireEffect) {
    FireEffect->loop = true;
    FireEffect->Play();
  }
  CancelInvoke("RemoveBullet");
}

void PlayerBullet::Start() {
  if (auto* circle = GetComponent<engine::CircleCollider>()) _radius = circle->radius();
}

void PlayerBullet::Update() {
  PlayerController* hero = PlayerController::Instance;
  if (!IsActive || !hero) return;
  if (SolidWithin({0, -1})) {
    // Replaces the vertical speed rather than adding to it, so each bounce starts at kBounce
    // however fast the fall was.
    BulletRigidbody->SetVelocity({BulletRigidbody->velocity().x, kBounce});
  }
  if (SolidWithin({Direct.x, 0})) DelayRemove();
  HitMonsters();
  // Checked again because the wall or monster test may just have stopped the fireball; setting the
  // speed would send it off again.
  if (IsActive) BulletRigidbody->SetVelocity({Direct.x * kSpeed, BulletRigidbody->velocity().y});
}

bool PlayerBullet::SolidWithin(Vec2 direction) const {
  engine::RaycastHit hit =
      Physics::Raycast(BulletTransform->position().xy(), direction, _radius + kProbeMargin,
                       PlayerController::Instance->GroundMask);
  // A trigger reported by the ray counts as open space.
  return hit && !hit.collider->isTrigger();
}

void PlayerBullet::HitMonsters() {
  // The empty direction gives the cast no sweep, so it tests for overlap where the fireball is
  // now.
  _hit = Physics::CircleCast(BulletTransform->position().xy(), _radius, {}, 1,
                             PlayerController::Instance->MonsterMask);
  if (!_hit) return;
  // Bosses and gun bullets share the monster layers; they swallow the fireball unharmed.
  if (_hit.collider->gameObject().CompareTag(Tags::kMonster)) {
    // Searches upwards too, as the collider may sit on a child of the monster's object.
    if (auto* monster = _hit.collider->gameObject().GetComponentInParent<MonsterBase>()) {
      monster->KillMonsterMode2();
    }
    if (GameMap::Instance) GameMap::Instance->CreatePlayerBulletKillMonsterEffect(_hit.point);
  }
  DelayRemove();
}

void PlayerBullet::DelayRemove() {
  IsActive = false;
  BulletRigidbody->SetVelocity({0, 0});
  BulletRigidbody->SetGravityScale(0);
  if (Render) Render->gameObject().SetActive(false);
  // Only looping ends here; the object stays active so that the trail can fade out.
  if (FireEffect) FireEffect->loop = false;
  Invoke("RemoveBullet", kRemoveDelay);
}

void PlayerBullet::RemoveBullet() {
  if (engine::ObjectPool* pool = engine::ObjectPool::Current()) pool->Recycle(gameObject());
}
