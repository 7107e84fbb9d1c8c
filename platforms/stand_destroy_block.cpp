/*
 * Adds up the frame times of Break calls and moves to the next picture whenever the sum passes
 * kStageSeconds, recycling the stand when the stages run out. OnEnable resets both counters for
 * reuse.
 */
#include "platforms/stand_destroy_block.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"

void stand_destroy_block::Init(engine::Vec3 position) {
  transform().SetPosition({position.x, position.y, 0});
}

void stand_destroy_block::OnEnable() {
  _countTime = 0;
  _indexSprite = 0;
  if (Render && !Sprites.empty()) Render->sprite = Sprites[0];
}

void stand_destroy_block::Break() {
  _countTime += engine::Time::deltaTime();
  if (_countTime <= kStageSeconds) return;
  _countTime = 0;
  _indexSprite += 1;
  // With four sprites, indices 1 and 2 are shown in turn and the third advance recycles the stand.
  if (_indexSprite < static_cast<int>(Sprites.size()) - 1) {
    if (Render) Render->sprite = Sprites[static_cast<size_t>(_indexSprite)];
  } else if (engine::ObjectPool* pool = engine::ObjectPool::Current()) {
    pool->Recycle(gameObject());
  }
}
