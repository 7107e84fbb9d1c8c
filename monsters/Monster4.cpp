/*
 * Cycles a plant part in and out of the ground with tweens, timed by a clock that Update advances
 * while the plant is awake. Start records the risen place that Hide, Attack and Sink all measure
 * from, and the trigger callbacks hold back new attacks while the hero is near.
 */
#include "monsters/Monster4.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/GameConfig.h"
#include "game/Tags.h"

void Monster4::Start() {
  // Must be read before Hide moves the part, or the recorded place would be one unit too low.
  _normalPosition = AttackTransform->localPosition().xy();
  Hide();
  Speed = GameConfig::Monster4Speed();
}

void Monster4::OnEnable() {
  // A zero place means Start has not recorded it yet; Start then does the hiding itself.
  if (_normalPosition != engine::Vec2{}) Hide();
  IsActive = false;
  _isFirst = false;
  IsLive = true;
  IsMoveLeft = true;
  _countTime = kClockAtActivation;
  // The attack tweens are kept under the plant's own transform, so this stops them too.
  engine::Tween::Kill(&transform());
}

void Monster4::Update() {
  if (!IsActive) return;
  _countTime += engine::Time::deltaTime();
  // The clock runs on while the hero blocks the attack, so a late one starts as soon as he leaves.
  if (_countTime >= kAttackEvery && !IsNearPlayer) {
    _countTime = 0;
    Attack();
  }
}

void Monster4::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(Tags::kPlayer)) IsNearPlayer = true;
  HandleZone(other);
}

void Monster4::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag(Tags::kPlayer)) IsNearPlayer = false;
}

void Monster4::Hide() {
  engine::Vec3 local = AttackTransform->localPosition();
  AttackTransform->SetLocalPosition({_normalPosition.x, _normalPosition.y - kHiddenDepth, local.z});
}

void Monster4::Attack() {
  Hide();
  engine::Tween::LocalMoveY(*AttackTransform, _normalPosition.y, kRiseSeconds)
      .SetTarget(&transform())
      .OnComplete([this] { Sink(); });
}

void Monster4::Sink() {
  engine::Tween::LocalMoveY(*AttackTransform, _normalPosition.y - kHiddenDepth, kSinkSeconds)
      .SetDelay(kShownSeconds)
      .SetTarget(&transform());
}
