/*
 * Passes a knock-off on to the owning plant: the effect appears at this hit-box, but the object
 * recycled is the plant, not this part.
 */
#include "monsters/Monster4Detect.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "level/GameMap.h"
#include "monsters/Monster4.h"

void Monster4Detect::OnEnable() {}

void Monster4Detect::KillMonsterMode2() {
  if (GameMap* map = GameMap::Instance) {
    map->CreatePlayerBulletKillMonsterEffect(transform().position().xy());
  }
  engine::ObjectPool* pool = engine::ObjectPool::Current();
  if (pool && Monster) pool->Recycle(Monster->gameObject());
}
