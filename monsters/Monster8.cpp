/*
 * Restores a fish at each activation; the reset sets gravity to 2, so 0.5 must follow it.
 */
#include "monsters/Monster8.h"

#include "engine/physics/Rigidbody.h"
#include "game/GameConfig.h"

void Monster8::OnEnable() {
  ResetMonster();
  if (RigidMonster) RigidMonster->SetGravityScale(kGravityScale);
  Speed = GameConfig::Monster8Speed();
}

void Monster8::OnTriggerEnter(engine::Collider& /*other*/) {}
