#include "tools/bot/BossFight.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "monsters/BossBase.h"
#include "player/PlayerController.h"

namespace bot {

namespace {
// Skeletons are fought within this reach: about the width of an arena.
constexpr float kFightReach = 7.0f;
// Closer than this (centre to centre, beyond both half widths) the skeleton may walk into the
// hero before a jump is under way: keep out of it while no jump lands on its head.
constexpr float kKeepClear = 0.6f;
// Waiting out its second of invulnerability, the bot stays this far away.
constexpr float kStandOff = 1.6f;
// A landing counts as on its head within this much of its middle (its body is 0.8 wide; the
// hero's feet are 0.42).
constexpr float kHeadReach = 0.2f;
// A jump over it must come down this far beyond its far side.
constexpr float kOverMargin = 0.4f;
}  // namespace

BossFight::BossFight() {
  overlaps_.reserve(16);
}

BossBase* BossFight::Find(const PlayerController& hero) {
  engine::Vec2 at = hero.transform().position().xy();
  engine::Physics::OverlapBoxAll(at, {2 * kFightReach, 2 * kFightReach}, 0, hero.MonsterMask,
                                 overlaps_);
  for (engine::Collider* collider : overlaps_) {
    auto* boss = collider->gameObject().GetComponentInParent<BossBase>();
    if (boss && boss->BossCollider && boss->BossCollider->enabled() && boss->_hp > 0) return boss;
  }
  return nullptr;
}

float BossFight::HalfWidth(const BossBase& boss) const {
  return boss.BossCollider ? boss.BossCollider->bounds().size.x / 2 : 0.4f;
}

float BossFight::BossXIn(const BossBase& boss, float seconds) const {
  float x = boss.BossTransform->position().x;
  if (!boss.Active) return x;
  return x + (boss._isMoveLeft ? -1.0f : 1.0f) * static_cast<float>(boss.MoveSpeed) * seconds;
}

bool BossFight::LandsOnHead(const BossBase& boss, const FlightPredictor::Landing& landing) const {
  // A stomp lands while falling onto the head: the landing test's floor is the head itself.
  return std::fabs(landing.feet.x - BossXIn(boss, landing.seconds)) < kHeadReach;
}

bool BossFight::LandsBeyond(const BossBase& boss, const FlightPredictor::Landing& landing,
                            float side) const {
  if (!landing.onFloor) return false;
  float far = BossXIn(boss, landing.seconds) + side * (HalfWidth(boss) + kOverMargin);
  return side > 0 ? landing.feet.x > far : landing.feet.x < far;
}

Steering BossFight::Preferred(const PlayerController& hero, const BossBase& boss) const {
  bool right = boss.BossTransform->position().x > hero.transform().position().x;
  return right ? Steering::Right : Steering::Left;
}

BossFight::Move BossFight::Decide(PlayerController& hero, BossBase& boss,
                                  FlightPredictor& predictor) {
  float heroX = hero.transform().position().x;
  float bossX = boss.BossTransform->position().x;
  float side = bossX > heroX ? 1.0f : -1.0f;
  Steering toward = side > 0 ? Steering::Right : Steering::Left;
  Steering away = side > 0 ? Steering::Left : Steering::Right;
  float gap = std::fabs(bossX - heroX) - HalfWidth(boss) - hero._boundsize.x / 2;
  Move move;
  if (boss.CanBeAttack) {
    for (Steering steering : {toward, Steering::Coast}) {
      if (LandsOnHead(boss, predictor.PredictJump(hero, steering))) {
        move.steering = steering;
        move.jump = true;
        return move;
      }
    }
    move.steering = gap > kKeepClear ? toward : away;
  } else {
    move.steering = gap < kStandOff ? away : Steering::Coast;
  }
  if (move.steering == away && gap < kKeepClear) {
    // No room to back away from it: over it instead.
    if (LandsBeyond(boss, predictor.PredictJump(hero, toward), side)) {
      move.steering = toward;
      move.jump = true;
    }
  }
  return move;
}

}  // namespace bot
