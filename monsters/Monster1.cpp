/*
 * Points `TransformMonster` at its own transform, and squashes itself to 0.3 height before handing
 * over to the walker's stomp kill.
 */
#include "monsters/Monster1.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/Transform.h"

void Monster1::Start() {
  TransformMonster = &transform();
}

void Monster1::KillMonsterMode1() {
  if (MonsterAnimator) MonsterAnimator->Play("Die");
  transform().SetLocalScale({1, kFlatScale, 0});
  MonsterMove1::KillMonsterMode1();
}
