/*
 * Runs a boss that walks between walls, takes hits and ends the game when it dies. OnEnable resets
 * health, direction and collider, but the boss stands still until a trigger tagged kActive touches
 * it. Update then moves it, AttackBoss counts hits, and the last one goes through Die to ShowWin,
 * which stops the hero and opens the completion page.
 */
#include "monsters/BossBase.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ManagerController.h"
#include "game/Tags.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"
#include "ui/GamePage.h"

namespace {
// The wall ray reaches this far past the body's half width.
constexpr float kRadiusMargin = 0.01f;
}  // namespace

BossBase::BossBase() {
  SetCallbacks(kUpdate);
}

void BossBase::OnEnable() {
  if (BossAnimator) BossAnimator->Play("Move");
  _isMoveLeft = true;
  _hp = Hp;
  if (Render) Render->flipX = false;
  CanBeAttack = true;
  // Back in the world before it is measured: a collider out of it has no size.
  if (BossCollider) {
    BossCollider->SetEnabled(true);
    // The ray starts at the centre, so a body 2 units wide gets a reach of 1.01.
    _radius = BossCollider->bounds().size.x * 0.5f + kRadiusMargin;
  }
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetGravityScale(1);
}

void BossBase::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(Tags::kActive)) Active = true;
}

void BossBase::Update() {
  if (!Active || !BossTransform) return;
  float d = _isMoveLeft ? -1.0f : 1.0f;
  engine::Vec3 position = BossTransform->position();
  position.x += d * static_cast<float>(MoveSpeed) * engine::Time::deltaTime();
  BossTransform->SetPosition(position);
  uint32_t mask = GameMap::Instance ? GameMap::Instance->MonsterGroundMask : 0;
  // Cast from the new position in the direction of travel. After a turn the next ray points away,
  // so the same wall does not turn the boss back.
  _hit = engine::Physics::Raycast(position.xy(), {d, 0}, _radius, mask);
  if (!_hit) return;
  _isMoveLeft = !_isMoveLeft;
  if (Render) Render->flipX = !_isMoveLeft;
}

// Returns true when the hit counted, the killing one included, and false during the invulnerable
// time. With Hp 5, the fifth counted hit brings _hp to 0 and calls Die.
bool BossBase::AttackBoss() {
  if (!CanBeAttack) return false;
  if (BossAnimator) BossAnimator->Play("Hit", std::nullopt, true);
  CanBeAttack = false;
  StartSequence(ReactiveCanBeAttack(), "ReactiveCanBeAttack");
  _hp -= 1;
  if (_hp > 0) return true;
  Die();
  return true;
}

void BossBase::Die() {
  // Without its collider nothing would hold the body up, so gravity must go as well.
  if (BossCollider) BossCollider->SetEnabled(false);
  // It hangs where it died.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetGravityScale(0);
  Active = false;
  if (BossAnimator) BossAnimator->Play("Die");
  StartSequence(ShowWin(), "ShowWin");
}

engine::Sequence BossBase::ReactiveCanBeAttack() {
  co_await engine::WaitSeconds{kInvulnerableSeconds};
  CanBeAttack = true;
}

engine::Sequence BossBase::ShowWin() {
  co_await engine::WaitSeconds{kWinDelaySeconds};
  // The hero and the page are looked up after the wait, since either may have gone by then.
  if (PlayerController* hero = PlayerController::Instance) hero->IsPlaying = false;
  ManagerController* hub = ManagerController::Instance;
  if (hub && hub->GamePage) hub->GamePage->ShowGameComplete();
}
