/*
 * Adds hopping to the shared walk: Update sets an upward velocity when the ray below the feet
 * meets solid ground, then calls Walk whether or not it hopped. Both kills start the death
 * animation and leave the rest to the walker's own versions.
 */
#include "monsters/Monster7.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameConfig.h"
#include "player/PlayerController.h"

void Monster7::OnEnable() {
  ResetMonster();
  if (RigidMonster) RigidMonster->SetGravityScale(1);
  transform().SetLocalScale({-1, 1, 0});
}

void Monster7::Start() {
  Speed = GameConfig::Monster7Speed();
}

void Monster7::Update() {
  if (!IsLive || !IsActive) return;
  PlayerController* hero = PlayerController::Instance;
  // Falls back to the monster's own transform when the template sets no separate ray origin.
  engine::Transform* feet = MonsterTransform ? MonsterTransform : &transform();
  engine::RaycastHit ground = engine::Physics::Raycast(feet->position().xy(), {0, -1}, kGroundRay,
                                                       hero ? hero->GroundMask : 0);
  // Triggers are ruled out, so the monster does not hop off a collider that has no solid surface.
  if (ground && !ground.collider->isTrigger() && RigidMonster) {
    RigidMonster->SetVelocity({RigidMonster->velocity().x, kHopSpeed});
  }
  Walk();
}

void Monster7::KillMonsterMode1() {
  if (MonsterAnimator) MonsterAnimator->Play("Die");
  MonsterMove1::KillMonsterMode1();
}

void Monster7::KillMonsterMode2() {
  if (MonsterAnimator) MonsterAnimator->Play("Die");
  MonsterMove1::KillMonsterMode2();
}
