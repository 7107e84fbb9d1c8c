#include "platforms/platformbase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "player/PlayerController.h"

namespace {
// A hit whose normal points this much downwards is a ceiling.
constexpr float kCeilingNormal = -0.5f;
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

bool platformbase::MoveCarrying(engine::Transform& moved, engine::Vec3 position, bool world) {
  engine::Vec3 before = moved.position();
  if (world) {
    moved.SetPosition(position);
  } else {
    moved.SetLocalPosition(position);
  }
  engine::Vec2 travel = (moved.position() - before).xy();
  bool moves = IsCarryingHero() ? CarryRider(travel) : sweep_.KeepOut(moved.gameObject(), travel);
  if (!moves) moved.SetPosition(before);
  return moves;
}

bool platformbase::CarryRider(engine::Vec2 travel) {
  const engine::RaycastHit* obstacle = sweep_.Obstacle(travel, transform());
  if (!obstacle) return true;
  if (travel.y > 0 && obstacle->normal.y < kCeilingNormal) return false;
  // A wall holds the hero back: he stays where he was and the platform slides on under him.
  engine::Transform& rider = *PlayerController::Instance->PlayerTransform;
  engine::Vec3 held = rider.position() - engine::Vec3(travel, 0);
  DetachHero();
  rider.SetPosition(held);
  return true;
}
