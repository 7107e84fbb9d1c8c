#include "monsters/MonsterBase.h"

#include <string>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ManagerController.h"
#include "game/Tags.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"
#include "ui/SoundController.h"

namespace {

constexpr const char* kRemoveMonster = "RemoveMonster";
// A squashed monster lies this long before it goes.
constexpr float kRemoveDelaySeconds = 1.0f;
// The probe reaches this far past the body's half width.
constexpr float kRadiusMargin = 0.01f;
constexpr float kGravityScale = 2.0f;
// A knocked-off monster is flung up and backwards, spinning.
constexpr engine::Vec2 kFlingVelocity{2.0f, 4.0f};
constexpr float kFlingTorque = 100.0f;

}  // namespace

MonsterBase::MonsterBase() {
  SetCallbacks(kUpdate);
  RegisterInvokable(kRemoveMonster, [this] { RemoveMonster(); });
}

void MonsterBase::Awake() {
  InitMonster();
}

void MonsterBase::InitMonster() {
  TransformMonster = &transform();
  RigidMonster = GetComponent<engine::Rigidbody>();
  if (_collider) Radius = _collider->bounds().size.x * 0.5f + kRadiusMargin;
}

void MonsterBase::OnEnable() {
  ResetMonster();
}

void MonsterBase::ResetMonster() {
  if (RigidMonster) RigidMonster->SetFreezeRotation(true);
  TransformMonster->SetLocalEulerAngles({});
  // Asleep: the first frame of the walk shows, unanimated, until the zone wakes it.
  if (MonsterAnimator) {
    MonsterAnimator->Play("Move", std::nullopt, true);
    MonsterAnimator->SetEnabled(false);
  }
  CanAttack = true;
  IsActive = false;
  transform().SetLocalScale({1, 1, 0});
  IsMoveLeft = true;
  IsLive = true;
  if (_render) {
    _render->flipX = true;
    _render->flipY = false;
  }
  if (_collider) _collider->SetEnabled(true);
  IsFacingRight = false;
  if (RigidMonster) {
    RigidMonster->SetGravityScale(kGravityScale);
    RigidMonster->SetVelocity({});
  }
}

void MonsterBase::OnDisable() {
  CancelInvoke(kRemoveMonster);
}

void MonsterBase::OnTriggerEnter(engine::Collider& other) {
  HandleZone(other);
}

void MonsterBase::HandleZone(engine::Collider& other) {
  const engine::GameObject& zone = other.gameObject();
  if (zone.CompareTag(Tags::kActive)) {
    if (!IsActive && MonsterAnimator) {
      MonsterAnimator->SetEnabled(true);
      MonsterAnimator->Play("Move");
    }
    IsActive = true;
  } else if (zone.CompareTag(Tags::kBottom)) {
    Recycle();
  }
}

void MonsterBase::KillMonsterMode1() {
  if (!IsLive) return;
  PlayerController* hero = PlayerController::Instance;
  uint32_t groundMask = hero ? hero->GroundMask : 0;
  engine::RaycastHit ground =
      engine::Physics::Raycast(TransformMonster->position().xy(), {0, -1}, Radius, groundMask);
  if (!ground) {
    KillMonsterMode2();
    return;
  }
  PayScore();
  IsLive = false;
  // Its velocity is kept: standing on ground, it stays where it was squashed.
  if (RigidMonster) RigidMonster->SetGravityScale(0);
  if (_collider) _collider->SetEnabled(false);
  Invoke(kRemoveMonster, kRemoveDelaySeconds);
  if (SoundController* sound = SoundController::Instance) sound->PlayerSound(sound->MonsterDie1);
}

void MonsterBase::KillMonsterMode2() {
  if (!IsLive) return;
  PayScore();
  bool facesLeft = _render && _render->flipX;
  if (RigidMonster) {
    RigidMonster->SetFreezeRotation(false);
    // The torque of one physics step, given now as its impulse while the body still has its
    // shape: without the collider it has no inertia to turn.
    float torque = facesLeft ? -kFlingTorque : kFlingTorque;
    RigidMonster->AddTorque(torque * engine::Time::fixedDeltaTime(), engine::ForceMode::kImpulse);
  }
  IsLive = false;
  if (_collider) _collider->SetEnabled(false);
  // Set once the shape is gone, which moves the body's centre and would skew a velocity set
  // before.
  if (RigidMonster) {
    RigidMonster->SetVelocity(facesLeft ? kFlingVelocity
                                        : engine::Vec2{-kFlingVelocity.x, kFlingVelocity.y});
  }
  if (SoundController* sound = SoundController::Instance) sound->PlayerSound(sound->MonsterDie2);
}

void MonsterBase::RemoveMonster() {
  Recycle();
}

void MonsterBase::PayScore() {
  engine::Vec3 position = TransformMonster->position();
  if (GameMap* map = GameMap::Instance)
    map->CreateScoreText(position.xy(), std::to_string(MonsterScore));
  if (ManagerController* hub = ManagerController::Instance) hub->AddScore(MonsterScore);
}

void MonsterBase::Recycle() {
  if (engine::ObjectPool* pool = engine::ObjectPool::Current()) pool->Recycle(gameObject());
}
