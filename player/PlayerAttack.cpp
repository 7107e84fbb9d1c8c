/*
 * Throws a fireball from the hero's position and blocks the next throw until the AttackComplete
 * sequence clears _isAttacking. Animation, sound and the wait run even when no fireball could be
 * spawned.
 */
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "player/PlayerBullet.h"
#include "player/PlayerController.h"
#include "ui/SoundController.h"

namespace {
// Fireballs leave from about the hero's hands.
constexpr float kThrowHeight = 0.3f;
// At most one fireball per this many seconds.
constexpr float kThrowInterval = 0.2f;
}  // namespace

void PlayerController::PlayerAttack() {
  if (!CanAttack || _isAttacking) return;
  _isAttacking = true;
  PlayOnce("ban");
  engine::ObjectPool* pool = engine::ObjectPool::Current();
  engine::Vec3 hand = PlayerTransform->position() + engine::Vec3{0, kThrowHeight, 0};
  engine::GameObject* ball = pool ? pool->Spawn(PlayerBullet, nullptr, hand) : nullptr;
  // The leading :: names the class; inside PlayerController the plain name is the member handed to
  // Spawn.
  if (auto* bullet = ball ? ball->GetComponent<::PlayerBullet>() : nullptr) {
    // Set on every throw, because a reused fireball's OnEnable doesn't reset Direct.
    bullet->Direct = {FacingLeft() ? -1.0f : 1.0f, 0, 0};
  }
  StartSequence(AttackComplete(), "AttackComplete");
  if (SoundController* sound = SoundController::Instance) sound->PlayerSound(sound->Fire);
}

engine::Sequence PlayerController::AttackComplete() {
  co_await engine::WaitSeconds{kThrowInterval};
  _isAttacking = false;
}
