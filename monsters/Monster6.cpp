/*
 * Moves a floating monster up and down between two heights by setting its position directly, with
 * gravity off. SetPosition has to run after placement, since it derives both heights from the
 * current position; a stomp turns gravity back on so the body drops.
 */
#include "monsters/Monster6.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameConfig.h"

void Monster6::OnEnable() {
  ResetMonster();
  if (MonsterRigidbody) MonsterRigidbody->SetGravityScale(0);
}

void Monster6::Start() {
  Speed = GameConfig::Monster6Speed();
}

void Monster6::SetPosition() {
  placedPosition = transform().position();
  // Placed at y 3, the monster turns above 4 and below 2.
  _topPosition = placedPosition + engine::Vec3{0, kPatrolHalfHeight, 0};
  _bottomPosition = placedPosition - engine::Vec3{0, kPatrolHalfHeight, 0};
  _isMovingUp = true;
}

void Monster6::Update() {
  if (!IsLive || !IsActive) return;
  engine::Vec3 position = transform().position();
  float step = Speed * engine::Time::deltaTime();
  if (_isMovingUp) {
    position.y += step;
    // The turn comes after the limit is passed, so the patrol can overshoot by up to one frame's
    // step.
    if (position.y > _topPosition.y) _isMovingUp = false;
  } else {
    position.y -= step;
    if (position.y < _bottomPosition.y) _isMovingUp = true;
  }
  transform().SetPosition(position);
}

void Monster6::KillMonsterMode1() {
  if (MonsterRigidbody) MonsterRigidbody->SetGravityScale(1);
  if (_render) _render->flipY = true;
  if (MonsterAnimator) MonsterAnimator->Play("Die");
  MonsterBase::KillMonsterMode2();
}
