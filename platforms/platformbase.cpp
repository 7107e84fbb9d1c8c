#include "platforms/platformbase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/PlayerController.h"

namespace {
// The rider's body is tested a little smaller than it is, so the floor it stands on and walls
// it merely touches do not count as obstacles.
constexpr float kRiderSkin = 0.04f;
// A hit whose normal points this much downwards is a ceiling.
constexpr float kCeilingNormal = -0.5f;

engine::Collider* HeroBody(PlayerController& hero) {
  return hero.ColliderTransform
             ? hero.ColliderTransform->gameObject().GetComponent<engine::Collider>()
             : nullptr;
}
}  // namespace

engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep) {
  engine::Vec3 gap = to - from;
  float distance = gap.Length();
  if (distance <= maxStep || distance == 0.0f) return to;
  return from + gap * (maxStep / distance);
}

bool platformbase::IsHero(const engine::Collider& other) {
  PlayerController* hero = PlayerController::Instance;
  return hero && hero->ColliderTransform &&
         &other.gameObject() == &hero->ColliderTransform->gameObject();
}

bool platformbase::IsCarryingHero() const {
  PlayerController* hero = PlayerController::Instance;
  return hero && hero->PlayerTransform && hero->PlayerTransform->parent() == &transform();
}

void platformbase::OnTriggerEnter(engine::Collider& other) {
  if (!IsHero(other)) return;
  AttachHero();
  PlayerController::Instance->PlayerHitBar();
}

void platformbase::OnTriggerExit(engine::Collider& other) {
  if (IsHero(other)) DetachHero();
}

void platformbase::OnDisable() {
  DetachHero();
}

void platformbase::AttachHero() {
  PlayerController* hero = PlayerController::Instance;
  // The hero's death and pipe sequences own him; no platform takes him then.
  if (!hero || !hero->PlayerTransform || !hero->IsPlaying) return;
  hero->PlayerTransform->SetParent(&transform());
}

void platformbase::DetachHero() {
  // Only the platform carrying him lets him go: leaving one of two platforms that meet keeps
  // him on the other.
  if (IsCarryingHero()) PlayerController::Instance->PlayerTransform->SetParent(nullptr);
}

const engine::RaycastHit* platformbase::RiderObstacle(engine::Vec2 travel) {
  PlayerController* hero = PlayerController::Instance;
  engine::Collider* body = HeroBody(*hero);
  float distance = travel.Length();
  if (!body || distance <= 0.0f) return nullptr;
  engine::Bounds box = body->bounds();
  engine::Vec2 size{box.size.x - 2 * kRiderSkin, box.size.y - 2 * kRiderSkin};
  engine::Physics::BoxCastAll(box.center, size, 0, travel / distance, distance, hero->GroundMask,
                              hits_);
  for (const engine::RaycastHit& hit : hits_) {
    if (hit.collider->isTrigger() || hit.collider->transform().IsChildOf(transform()) ||
        &hit.collider->transform() == &transform()) {
      continue;
    }
    return &hit;
  }
  return nullptr;
}

bool platformbase::MoveCarrying(engine::Transform& moved, engine::Vec3 position, bool world) {
  engine::Vec3 before = moved.position();
  if (world) {
    moved.SetPosition(position);
  } else {
    moved.SetLocalPosition(position);
  }
  if (!IsCarryingHero()) return true;
  engine::Vec2 travel = (moved.position() - before).xy();
  const engine::RaycastHit* obstacle = RiderObstacle(travel);
  if (!obstacle) return true;
  engine::Transform& rider = *PlayerController::Instance->PlayerTransform;
  if (travel.y > 0 && obstacle->normal.y < kCeilingNormal) {
    moved.SetPosition(before);
    return false;
  }
  // A wall holds the hero back: he stays where he was and the platform slides on under him.
  engine::Vec3 held = rider.position() - engine::Vec3(travel, 0);
  DetachHero();
  rider.SetPosition(held);
  return true;
}
