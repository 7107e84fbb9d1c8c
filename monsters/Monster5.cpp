/*
 * Steers a hopping body by writing its velocity from two ray tests, one at the foot and one ahead
 * along `Direct`. Hop and walk share that velocity, so each write replaces one axis and keeps the
 * other.
 */
#include "monsters/Monster5.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameConfig.h"
#include "player/PlayerController.h"

void Monster5::Start() {
  if (MonsterRigidbody) MonsterRigidbody->SetGravityScale(1);
  Speed = GameConfig::Monster5Speed();
}

void Monster5::Update() {
  if (!IsLive || !IsActive || !MonsterRigidbody || !MonsterTransform) return;
  PlayerController* hero = PlayerController::Instance;
  uint32_t groundMask = hero ? hero->GroundMask : 0;
  engine::Vec2 foot = MonsterTransform->position().xy();
  // A zero-length ray tests the foot point itself, so the hop speed is set again in each frame
  // that point is still inside ground.
  if (engine::Physics::Raycast(foot, {0, -1}, 0, groundMask)) {
    MonsterRigidbody->SetVelocity({MonsterRigidbody->velocity().x, kHopSpeed});
  }
  engine::Vec2 wallOrigin{foot.x, foot.y + kWallRayHeight};
  if (engine::Physics::Raycast(wallOrigin, Direct.xy(), kWallRay, groundMask)) {
    // Its art faces the other way from the base's: unflipped while it walks left.
    if (IsFacingRight) {
      Direct.x = -1;
      IsFacingRight = false;
      if (_render) _render->flipX = false;
    } else {
      Direct.x = 1;
      IsFacingRight = true;
      if (_render) _render->flipX = true;
    }
  }
  // Written after the wall test so that a turn takes effect in the same frame; keeping y preserves
  // the hop and the fall.
  MonsterRigidbody->SetVelocity({kWalkSpeed * Direct.x, MonsterRigidbody->velocity().y});
}

void Monster5::KillMonsterMode1() {
  if (_render) _render->flipY = true;
  if (MonsterAnimator) MonsterAnimator->Play("Die");
  MonsterBase::KillMonsterMode2();
}
